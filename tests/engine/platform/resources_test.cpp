#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = AssetRoot();
    SetAssetRoot(dir_.path());
  }
  void TearDown() override { SetAssetRoot(previousRoot_); }
  test::TempDir dir_;
  fs::path previousRoot_;
};

TEST_F(ResourcesTest, LoadsTextFilesOfTheFolderSortedByName) {
  fs::path chapters = dir_ / "JsonFiles/Chapter";
  test::WriteText(chapters / "Chapter10.json", "{\"n\": 10}");
  test::WriteText(chapters / "Chapter02.json", "{\"n\": 2}");
  test::WriteText(chapters / "notes.txt", "plain");
  test::WriteText(chapters / "atlas.png", "not text");
  test::WriteText(chapters / "deeper/Chapter01.json", "{}");  // only the folder itself counts
  fs::create_symlink(chapters / "missing.json", chapters / "dangling.json");

  LogCapture log;
  auto assets = Resources::LoadAll("JsonFiles/Chapter");
  ASSERT_EQ(assets.size(), 3u);
  EXPECT_EQ(assets[0].name, "Chapter02");
  EXPECT_EQ(assets[0].text, "{\"n\": 2}");
  EXPECT_EQ(assets[0].path, (chapters / "Chapter02.json").string());
  EXPECT_EQ(assets[1].name, "Chapter10");
  EXPECT_EQ(assets[2].name, "notes");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, (chapters / "dangling.json").string()));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ResourcesTest, MissingFolderWarnsAndGivesNothing) {
  LogCapture log;
  EXPECT_TRUE(Resources::LoadAll("NoSuchFolder").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFolder"));
}

TEST(ParseJson, AllowsCommentsAndReportsErrors) {
  std::string error;
  auto doc = Resources::ParseJson("// chapter one\n{\"a\": 1, /* inline */ \"b\": [2]}", &error);
  ASSERT_TRUE(doc.is_object());
  EXPECT_EQ(doc["a"], 1);
  EXPECT_TRUE(error.empty());

  auto bad = Resources::ParseJson("{\"a\": }", &error);
  EXPECT_TRUE(bad.is_discarded());
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  EXPECT_TRUE(Resources::ParseJson("[", nullptr).is_discarded());
}

}  // namespace
}  // namespace engine
