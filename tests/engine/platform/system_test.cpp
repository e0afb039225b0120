#include "engine/platform/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

class LanguageTest : public testing::Test {
 protected:
  static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* name : kVars) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i)
      saved_[i] ? ::setenv(kVars[i], saved_[i]->c_str(), 1) : ::unsetenv(kVars[i]);
  }
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LanguageTest, FirstSetVariableDecides) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> env;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {{}, SystemLanguage::English},
      {{{"LANG", "ko_KR.UTF-8"}}, SystemLanguage::Korean},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ko_KR"}}, SystemLanguage::Korean},
      {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "en_GB"}}, SystemLanguage::English},
      {{{"LC_ALL", "en_GB"}, {"LANGUAGE", "ko:en"}}, SystemLanguage::Korean},
      {{{"LANGUAGE", ""}, {"LANG", "ko"}}, SystemLanguage::Korean},  // empty values are skipped
      {{{"LANG", "kok_IN"}}, SystemLanguage::English},               // Konkani
  };
  for (const Case& c : cases) {
    for (const char* name : kVars) ::unsetenv(name);
    std::string shown;
    for (auto [name, value] : c.env) {
      ::setenv(name, value, 1);
      shown += std::string(name) + "=" + value + " ";
    }
    EXPECT_EQ(Platform::Language(), c.expected) << shown;
  }
}

TEST(OpenURL, HandsOnlyWebAddressesToTheOpener) {
  std::vector<std::string> opened;
  Platform::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  LogCapture log;
  Platform::OpenURL("https://example.org/ravelune");
  Platform::OpenURL("HTTP://example.org/");
  for (const char* refused : {"file:///etc/passwd", "market://details?id=x", "--help", "javascript:alert(1)",
                              "https://example.org/a b", "https://example.org/\n--x", ""})
    Platform::OpenURL(refused);
  Platform::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/ravelune", "HTTP://example.org/"}));
  EXPECT_EQ(log.lines().size(), 7u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///etc/passwd"));
}

// The desktop opener, with a stand-in xdg-open on PATH that writes down what it was given.
TEST(OpenURL, TheDesktopOpenerSaysWhatItOpenedAndWhenItCannot) {
  test::TempDir dir;
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  const auto handed = dir / "handed.txt";
  LogCapture log;

  ::setenv("PATH", dir.path().c_str(), 1);  // nothing there yet
  Platform::OpenURL("https://example.org/none");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot open https://example.org/none: xdg-open is not installed"));

  test::WriteText(dir / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + handed.string() + ".part' && /bin/mv '" +
                                        handed.string() + ".part' '" + handed.string() + "'\n");
  ::chmod((dir / "xdg-open").c_str(), 0755);
  Platform::OpenURL("https://player:hunter2@play.example.org/store?id=com.ravelune.game");
  ::setenv("PATH", saved.c_str(), 1);
  for (int i = 0; i < 200 && !std::filesystem::exists(handed); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(test::ReadText(handed), "https://player:hunter2@play.example.org/store?id=com.ravelune.game");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Opened https://play.example.org/store?id=com.ravelune.game with xdg-open"));
  EXPECT_FALSE(log.Contains("hunter2")) << "the log never shows a password in an address";
}

}  // namespace
}  // namespace engine
