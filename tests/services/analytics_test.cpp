/*
 * Writes events through the JSON lines logger into a temporary folder and reads the file back,
 * line by line, to check the format. The failure cases give it paths it cannot or must not append
 * to, and look for the warning in the captured log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "services/json_lines_analytics.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(JsonLinesAnalytics, AppendsOneObjectPerEventAndSurvivesAFailingFile) {
  engine::LogCapture log;
  engine::test::TempDir temp;
  // The folder "deep" does not exist yet, so the logger has to create it before the first append.
  services::JsonLinesAnalytics analytics(temp.path() / "deep/analytics.jsonl");
  analytics.LogEvent("start_chapter", 4LL);
  // The byte 0xff is not valid UTF-8, which nlohmann's dump rejects by throwing unless told to
  // replace or ignore it.
  analytics.LogEvent("odd \"name\"\n", std::string("a\xff"));  // escaped, never a broken line
  std::istringstream lines(engine::test::ReadText(analytics.file()));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(nlohmann::json::parse(line)["value"], 4);
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(nlohmann::json::parse(line)["event"], "odd \"name\"\n");
  EXPECT_FALSE(std::getline(lines, line));

  // A regular file stands where the logger needs a folder, so both events below fail, yet only one
  // warning may be logged.
  std::ofstream(temp.path() / "file") << "x";
  services::JsonLinesAnalytics broken(temp.path() / "file/analytics.jsonl");
  broken.LogEvent("stage_clear", std::string("chapter=1;stage=1;split=0;"));
  broken.LogEvent("stage_clear", std::string("chapter=1;stage=2;split=0;"));
  int warnings = 0;
  for (const engine::LogLine& l : log.lines()) warnings += l.text.find("analytics: cannot append") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// Appended at the first clear: a FIFO would hang the game, a link would append to another file.
TEST(JsonLinesAnalytics, AppendsOnlyToARegularFileOfItsOwn) {
  engine::test::TempDir temp;
  const auto fifo = temp.path() / "fifo.jsonl", link = temp.path() / "link.jsonl", other = temp.path() / "other";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  engine::test::WriteText(other, "someone else's\n");
  std::filesystem::create_symlink(other, link);
  for (const auto& file : {fifo, link}) {
    engine::LogCapture log;
    services::JsonLinesAnalytics(file).LogEvent("stage_clear", 1LL);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "analytics: cannot append to " + file.string())) << file;
  }
  // The warning alone would not prove that nothing was written through the link, so the target is
  // read back too.
  EXPECT_EQ(engine::test::ReadText(other), "someone else's\n");
}

}  // namespace
