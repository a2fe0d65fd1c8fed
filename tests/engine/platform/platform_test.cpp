/*
 * Checks what the platform keeps between runs and which links it agrees to open. The game runs
 * without a window here, so HeadlessDevice records the addresses in `openedUrls` where the tests
 * can read them. A restart stands for quitting and starting the same install again.
 */
#include "engine/platform/platform.h"

#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using PlatformTest = EngineTest;

TEST_F(PlatformTest, TheDeviceIdLastsAsLongAsTheInstall) {
  // A copy, since the platform it came from is gone after the restart.
  const std::string id = Platform::Current().DeviceId();
  Restart();
  EXPECT_EQ(Platform::Current().DeviceId(), id);

  // Removed while no game runs, which would write it again on quitting.
  engine.reset();
  std::filesystem::remove(data.Path() / "preferences.json");
  Restart();
  EXPECT_NE(Platform::Current().DeviceId(), id);
}

TEST_F(PlatformTest, OnlyAddressesAndShippedPagesAreOpened) {
  assets.Write("Pages/our terms.html", "");
  for (const char* link : {"https://example.org/a?b=c", "Pages/our terms.html"})
    Platform::Current().OpenUrl(link);
  for (const char* link :
       {"", "--help", "/etc/passwd", "../../etc/passwd", "file:///etc/passwd", "Pages/none"}) {
    Platform::Current().OpenUrl(link);
    // Each refused link must log exactly one error. That none was opened shows below, where just
    // the two good links are listed.
    EXPECT_EQ(log.TakeErrors().size(), 1u) << link;
  }
  // A shipped page is opened as a full file address, with its space written as %20.
  EXPECT_THAT(engine->Get<HeadlessDevice>().openedUrls,
              ElementsAre("https://example.org/a?b=c", MatchesRegex("file:///.*/Pages/our%20terms.html")));
}

TEST_F(PlatformTest, AWindowlessGameKeepsOnlyTheNewestAddresses) {
  auto& device = engine->Get<HeadlessDevice>();
  // `<=` sends one address more than are kept, so number 0 drops out and 1 becomes the oldest.
  for (size_t i = 0; i <= HeadlessDevice::kUrlsKept; ++i)
    device.Browse(fmt::format("https://example.org/{}", i));
  ASSERT_EQ(device.openedUrls.size(), HeadlessDevice::kUrlsKept);
  EXPECT_EQ(device.openedUrls.front(), "https://example.org/1");
  EXPECT_EQ(device.openedUrls.back(), fmt::format("https://example.org/{}", HeadlessDevice::kUrlsKept));
}

}  // namespace
}  // namespace Corvane
