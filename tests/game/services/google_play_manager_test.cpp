// The store link and the review prompt's manager: the configured address, the URL opener and a
// request that lands after its manager is gone.
#include "game/services/google_play_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/system.h"
#include "services/logged_review.h"
#include "services/service_config.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// Checks the way a store address takes from the configuration file to the platform's URL opener,
// and what becomes of a review request whose manager is destroyed. The configuration tests write a
// small JSON file into the temporary folder, load it and compare the result with the expected
// address, where an empty string means there is none. The manager tests need a live world before
// they create their object.
TEST(StoreLink, OnlyAnHttpsAddressIsTakenFromTheConfiguration) {
  shell_test::Services svc;
  struct Case {
    const char* value;
    const char* taken;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.ravelune.game",
       "https://play.google.com/store/apps/details?id=com.ravelune.game"},
      {"http://play.google.com/store", ""},
      {"market://details?id=com.ravelune.game", ""},
      {"https://example.com/a b", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    auto file = svc.temp / "services.json";
    // The raw string ends just after the value's opening quote and the last piece closes it.
    // Values go in unescaped, so a case must not contain a quote or a backslash.
    engine::test::WriteText(file, std::string(R"({"review": {"REVIEW_URL": ")") + c.value + "\"}}");
    EXPECT_EQ(services::LoadServiceConfig(file).review.REVIEW_URL, c.taken) << c.value;
  }
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "must be an https address"));
  const std::string shipped = services::LoadServiceConfig(engine::AssetPath("config/services.json")).review.REVIEW_URL;
  // rfind with position 0 can only match at the start, which makes this a prefix test.
  EXPECT_EQ(shipped.rfind("https://", 0), 0u) << shipped;
}

// Each platform has its own store page; the phone's address is no page for a desktop or the web.
TEST(StoreLink, TheStorePageIsChosenByPlatform) {
  shell_test::Services svc;
  auto file = svc.temp / "services.json";
  engine::test::WriteText(file, R"({"review": {"REVIEW_URL": "https://play.example/app",
      "storePages": {"web": "https://store.example/web", "desktop": "", "linux": "ftp://x", "mac": 3}}})");
  const services::ReviewConfig review = services::LoadServiceConfig(file).review;
  // The android page comes from REVIEW_URL, as storePages has no entry for it.
  EXPECT_EQ(review.StorePage("android"), "https://play.example/app");
  EXPECT_EQ(review.StorePage("web"), "https://store.example/web");
  EXPECT_EQ(review.StorePage("desktop"), "");
  EXPECT_EQ(review.StorePage("linux"), "") << "not an https address";
  // The entry is the number 3, not a string; it reads as empty and is warned about like a bad
  // address.
  EXPECT_EQ(review.StorePage("mac"), "");
  EXPECT_EQ(review.StorePage("other"), "") << "a platform not listed has none";
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "review.storePages.linux must be an https address"));
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "review.storePages.mac must be an https address"));
  const services::ReviewConfig shipped = services::LoadServiceConfig(engine::AssetPath("config/services.json")).review;
  EXPECT_EQ(shipped.StorePage("desktop"), "") << "the desktop build has no store page yet";
}

TEST(StoreLink, OpenUrlGoesThroughThePlatformsOpener) {
  shell_test::Services svc;
  engine::World world;
  std::vector<std::string> opened;
  // The opener keeps a reference to the local vector, so it has to be taken out again before the
  // test returns.
  engine::Platform::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  auto* manager = engine::GameObject::Create("GooglePlayManager")->AddComponent<GooglePlayManager>();
  ASSERT_EQ(GooglePlayManager::Instance(), manager);
  manager->REVIEW_URL = "https://play.google.com/store/apps/details?id=com.ravelune.game";
  manager->OpenUrl();
  manager->REVIEW_URL = "";
  manager->OpenUrl();
  engine::Platform::SetUrlOpener(nullptr);
  // Two calls but one opening: the empty address never reached the opener. This is an ASSERT
  // because the next line indexes the vector.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://play.google.com/", 0), 0u);
}

TEST(ReviewPrompt, AnAnswerAfterTheManagerIsGoneIsDropped) {
  shell_test::Services svc;
  engine::World world;
  auto* object = engine::GameObject::Create("GooglePlayManager");
  object->AddComponent<GooglePlayManager>()->LaunchReview();
  // Destroyed before the world has taken a single step, so the answer can only come during the
  // frames below.
  engine::GameObject::Destroy(object);
  for (int i = 0; i < 30; ++i) world.Step(shell_test::kFrame);
  EXPECT_EQ(GooglePlayManager::Instance(), nullptr);
  // Shows that the request really went out; without it, the missing prompt below could just mean
  // nothing was asked.
  EXPECT_TRUE(svc.log.Contains("review: a review flow is requested"));
  EXPECT_FALSE(svc.log.Contains("review: the rating prompt is shown"));
}

}  // namespace
