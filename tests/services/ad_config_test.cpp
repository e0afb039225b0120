// The ad keys and unit ids of services.json: each is checked for the form its client expects; a
// malformed one is named in the log with the file and stays empty.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/log.h"
#include "services/service_config.h"
#include "tests/support/temp_dir.h"

namespace {

using services::AdsConfig;

// Each case writes a services.json with a single ads key, loads it, and checks both sides of the
// rule: a kept value comes back unchanged without a warning, and a refused one comes back empty
// with a warning.
TEST(AdConfig, EachValueIsCheckedForItsForm) {
  struct Case {
    const char* key;
    std::string value;
    // A pointer to member lets one loop read whichever field the case is about.
    std::string AdsConfig::*member;
    bool kept;
  };
  // Dropping one character of this key gives 85, a wrong length. Adding "/" brings it back to 86,
  // so in that case only the character itself can be the reason for refusal.
  const std::string key86(86, 'a');
  const Case cases[] = {
      {"sdkKey", key86, &AdsConfig::sdkKey, true},
      {"sdkKey", key86.substr(1), &AdsConfig::sdkKey, false},
      {"sdkKey", key86.substr(1) + "/", &AdsConfig::sdkKey, false},
      {"bannerAdUnitId", "0123456789abcdef", &AdsConfig::bannerAdUnitId, true},
      {"InterstiAdUnitId", "0123456789ABCDEF", &AdsConfig::InterstiAdUnitId, false},
      {"rewardAdUnitId", "0123456789abcde", &AdsConfig::rewardAdUnitId, false},
      {"unitId_reward", "ca-app-pub-1234567890123456/1234567890", &AdsConfig::unitId_reward, true},
      {"unitId_banner", "ca-app-pub-1234567890123456-1234567890", &AdsConfig::unitId_banner, false},
      {"testDeviceId", "0123456789ABCDEF0123456789abcdef", &AdsConfig::testDeviceId, true},
      {"testDeviceId", "0123456789ABCDEF0123456789abcdeg", &AdsConfig::testDeviceId, false},
  };
  engine::test::TempDir temp;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    const auto file = temp.path() / "services.json";
    engine::test::WriteText(file, std::string(R"({"ads": {")") + c.key + R"(": ")" + c.value + R"("}})");
    // A capture for each case, so a warning from an earlier value cannot satisfy a later one.
    engine::LogCapture log;
    AdsConfig ads = services::LoadServiceConfig(file).ads;
    EXPECT_EQ(ads.*c.member, c.kept ? c.value : "");
    // The comparison with !c.kept works both ways: a missing warning for a bad value fails, and so
    // does a warning for a good one.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, file.string() + ": ads." + c.key + " must be"), !c.kept);
  }
}

// Neither a file that is no configuration nor a value far too long stops the game: both are
// reported and the defaults stand.
TEST(AdConfig, AFileOrAValueBeyondReasonLeavesTheDefaults) {
  engine::test::TempDir temp;
  const auto folder = temp.path() / "folder.json", fifo = temp.path() / "fifo.json", large = temp.path() / "large.json";
  std::filesystem::create_directory(folder);
  // Nothing ever writes to this FIFO, so a loader that simply opened it for reading would block
  // and the test would hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Valid JSON followed by spaces, two bytes over kMostConfigBytes, so size is the only ground for
  // refusing it.
  engine::test::WriteText(large, "{}" + std::string(services::kMostConfigBytes, ' '));
  for (const auto& file : {folder, fifo, large}) {
    engine::LogCapture log;
    services::LoadServiceConfig(file);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": cannot read the service configuration"));
  }
  const auto file = temp.path() / "services.json";
  const std::string longest(50000, 'a');
  // The file comes to a little over 150,000 bytes and must stay within kMostConfigBytes. Otherwise
  // it would be refused as a whole, and the warning about REVIEW_URL expected below would not
  // appear.
  engine::test::WriteText(file, R"({"review": {"REVIEW_URL": "https://)" + longest + R"("}, "ads": {"sdkKey": ")" +
                                    longest + R"(", "unitId_reward": "ca-app-pub-)" + longest + R"("}})");
  engine::LogCapture log;
  services::ServiceConfig config = services::LoadServiceConfig(file);
  EXPECT_EQ(config.review.REVIEW_URL, "");
  EXPECT_EQ(config.ads.sdkKey, "");
  EXPECT_EQ(config.ads.unitId_reward, "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "review.REVIEW_URL must be an https address"));
}

TEST(AdConfig, TheShippedFileGivesEveryValue) {
  engine::LogCapture log;
  AdsConfig ads = services::LoadServiceConfig(RAVELUNE_SOURCE_DIR "/assets/config/services.json").ads;
  // The list is written out by hand, so a new field of AdsConfig is covered only once it is added
  // here.
  for (const std::string* value : {&ads.sdkKey, &ads.bannerAdUnitId, &ads.InterstiAdUnitId, &ads.rewardAdUnitId,
                                   &ads.unitId_banner, &ads.unitId_intertial, &ads.unitId_reward, &ads.testDeviceId})
    EXPECT_FALSE(value->empty());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
