#include "app/app.h"
#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_data.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

/// The game's types and assets, with nothing read yet.
class FreshResources {
 public:
  FreshResources() { RegisterAppTypes(Resources::Current().Types()); }

  Resources* operator->() { return &engine.Get<Resources>(); }

  /// What is wrong with the file; empty when it loads.
  std::string Load(const std::string& path) {
    Resources& resources = engine.Get<Resources>();
    try {
      if (resources.IsAsset(path)) {
        resources.LoadAny(path);
      } else if (path.starts_with("Scenes/")) {
        resources.FindTemplateData(path)->Build(TemplateData::Use::Scene);
      } else {
        resources.LoadTemplate(path);
      }
      return {};
    } catch (const std::exception& problem) {
      return problem.what();
    }
  }

 private:
  TempFolder data;
  Engine engine{{.assetFolders = ShippedAssetFolders(), .dataFolder = data.Path()}};
};

// A template may refer to objects that only its host has. It then counts as loaded when a file that is sound
// has brought it in.
TEST(ShippedAssets, EveryFileLoadsAloneOrThroughAnother) {
  const LogCapture log;
  std::vector<std::string> sound;
  std::map<std::string, std::string> problems;
  {
    FreshResources resources;
    for (const std::string& path : resources->List("")) {
      if (const std::string problem = resources.Load(path); problem.empty()) {
        sound.push_back(path);
      } else {
        problems[path] = problem;
      }
    }
  }
  ASSERT_THAT(sound, testing::Not(testing::IsEmpty()));

  FreshResources resources;
  for (const std::string& path : sound) EXPECT_EQ(resources.Load(path), "");
  for (const auto& [path, problem] : problems) {
    EXPECT_TRUE(resources->WasRead(path) && !resources->IsAsset(path)) << path << ": " << problem;
  }
}

}  // namespace
}  // namespace Corvane
