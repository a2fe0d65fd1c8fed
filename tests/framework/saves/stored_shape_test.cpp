/*
 * Pins the JSON that describes the stored shape of the sample records, asked for by type and by
 * save key.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/framework/saves/sample_save.h"

namespace Corvane::Saves {
namespace {

TEST(StoredShape, IsEveryMemberThatIsWrittenAndRead) {
  Json camp;
  DescribeStoredShape<Sample::Camp>(camp);
  // hasQuest is here because WriteDerived writes it, and quest is described by the type inside its
  // optional.
  EXPECT_EQ(camp.dump(), R"({"day":"int","isLit":"bool","weather":{"$enum":["Dry","Rain"]},"quest":"string",)"
                         R"("crates":[{"id":"string","weight":"float"}],"hasQuest":"bool"})");

  Json diary;
  Sample::Types().Find("Diary")->DescribeStored(diary);
  EXPECT_EQ(diary.dump(), R"({"day":"int","steps":"double","lastCrate":{"id":"string","weight":"float"}})");
}

}  // namespace
}  // namespace Corvane::Saves
