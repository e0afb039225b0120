/*
 * Checks that PrefStore keeps integers and strings in a JSON file through reopening, damaged
 * content and failing writes, and that DataDir picks the right folder. Most checks open a second
 * store on the same path, which shows what reached the disk and not just what the first one holds
 * in memory. LogCapture counts the reports, since a problem should be logged once and normal use
 * not at all. The tests that change permissions or environment variables put them back.
 */
#include "engine/platform/player_prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using test::WriteText;

// The copies carry a suffix that the test cannot predict, so they are found by prefix. rfind with
// position 0 can match at the start of the name alone, which makes it a prefix test.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().rfind(file.filename().string() + ".damaged-", 0) == 0)
      found.push_back(entry.path());
  return found;
}

// Covers a store's normal life: reading defaults before any file exists, writing, deleting, and
// reading the result back through new stores.
TEST(PrefStore, TypesAbsentKeysAndPersistence) {
  TempDir dir;
  fs::path file = dir / "nested/folder/prefs.json";  // the folder does not exist yet
  LogCapture log;
  {
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("iChapter"), 0);
    EXPECT_EQ(store.GetInt("iChapter", 7), 7);
    EXPECT_EQ(store.GetString("sClearInfo"), "");
    EXPECT_FALSE(store.HasKey("iChapter"));

    store.SetInt("iChapter", 3);
    store.SetString("sClearInfo", "1,1,0");
    store.SetInt("iGameNum", -5);
    store.SetString("iGameNum", "replaced");  // a key holds one type: the string replaces the int
    store.SetInt("gone", 1);
    store.DeleteKey("gone");

    EXPECT_EQ(store.GetString("iChapter", "fallback"), "fallback");  // wrong type reads as absent
    EXPECT_EQ(store.GetInt("iGameNum", 9), 9);
    EXPECT_EQ(store.GetString("iGameNum"), "replaced");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.lastWriteOk());
  }
  auto doc = nlohmann::json::parse(ReadText(file));
  // The whole document is compared, so a leftover "gone" or a second "iGameNum" in the int section
  // would fail here.
  EXPECT_EQ(doc, nlohmann::json::parse(R"({"int": {"iChapter": 3},
                                           "string": {"sClearInfo": "1,1,0", "iGameNum": "replaced"}})"));
  // A leftover temporary file would mean that a write was not carried through.
  EXPECT_FALSE(fs::exists(dir / "nested/folder/prefs.json.tmp"));

  PrefStore reopened(file);
  EXPECT_EQ(reopened.GetInt("iChapter"), 3);
  EXPECT_EQ(reopened.GetString("sClearInfo"), "1,1,0");
  EXPECT_EQ(reopened.GetString("iGameNum"), "replaced");
  reopened.DeleteAll();
  EXPECT_FALSE(reopened.HasKey("iChapter"));
  // A new store on the same path shows that DeleteAll reached the file and not just the memory of
  // the store that did it.
  EXPECT_FALSE(PrefStore(file).HasKey("sClearInfo"));
  EXPECT_TRUE(log.lines().empty());
}

// One damaged file and what must be left of it. An empty optional means that the key has to read
// as absent.
struct DamageCase {
  const char* what;
  const char* text;
  const char* reported;                   // fragment of the log line
  std::optional<int> keptInt;             // "a" when readable
  std::optional<std::string> keptString;  // "s" when readable
};

class PrefStoreDamage : public testing::TestWithParam<DamageCase> {};

// Opens the damaged file twice. The first store has to save what is readable, set the original
// aside and log one error; the second has to find a healthy file.
TEST_P(PrefStoreDamage, KeepsFileAsideReportsOnceAndKeepsReadableEntries) {
  const DamageCase& c = GetParam();
  TempDir dir;
  fs::path file = dir / "prefs.json";
  WriteText(file, c.text);

  LogCapture log;
  {
    PrefStore store(file);
    EXPECT_EQ(store.HasKey("a"), c.keptInt.has_value());
    EXPECT_EQ(store.GetInt("a"), c.keptInt.value_or(0));
    EXPECT_EQ(store.HasKey("s"), c.keptString.has_value());
    EXPECT_EQ(store.GetString("s"), c.keptString.value_or(""));
  }
  // One line per file, however many entries are bad: the BadValueTypes case has six of them.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(file.string()));
  EXPECT_TRUE(log.Contains(c.reported)) << log.lines()[0].text;

  auto aside = DamagedCopies(file);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadText(aside[0]), c.text);  // the original bytes, untouched

  // The store rewrote a healthy file with what it kept: opening again reports nothing.
  log.Clear();
  PrefStore again(file);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(again.HasKey("a"), c.keptInt.has_value());
  EXPECT_EQ(again.HasKey("s"), c.keptString.has_value());
  // Still one copy, so the second opening did not set the file aside again.
  EXPECT_EQ(DamagedCopies(file).size(), 1u);
}

// Text that does not parse loses everything, even entries before the fault: a number such as 1e309
// costs the intact "s" too. Once it parses, the loss is per entry or section. In BadValueTypes "a"
// and "s" stay, while 99999999999 is above the 32-bit maximum of 2147483647. In KeyOfBothTypes the
// integer wins, so "a" reads as 2. The lambda turns each name into part of the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreDamage,
    testing::Values(
        DamageCase{"Empty", "", "not valid JSON", {}, {}},
        DamageCase{"Truncated", R"({"int": {"a": 1}, "string": {"s": "x)", "not valid JSON", {}, {}},
        DamageCase{"NotAnObject", "[1, 2, 3]", "top level is not an object", {}, {}},
        // Beyond the range of a double: the reader refuses the number itself.
        DamageCase{"NumberBeyondDouble", R"({"int": {"a": 1e309}, "string": {"s": "x"}})", "number overflow", {}, {}},
        DamageCase{"NegativeBeyondDouble",
                   R"({"int": {"a": 1}, "string": {"s": "x"}, "n": -1e400})",
                   "number overflow",
                   {},
                   {}},
        DamageCase{
            "SectionNotObject", R"({"int": 5, "string": {"s": "kept"}})", "\"int\" is not an object", {}, "kept"},
        DamageCase{"BadValueTypes",
                   R"({"int": {"a": 1, "b": "2", "c": 1.5, "d": 99999999999, "e": true},
                       "string": {"s": "kept", "t": 3, "u": null}})",
                   "\"d\" is not a 32-bit integer", 1, "kept"},
        DamageCase{"UnknownSection", R"({"int": {"a": 4}, "float": {"f": 1.5}})", "unexpected member \"float\"", 4, {}},
        DamageCase{"KeyOfBothTypes",
                   R"({"int": {"a": 2}, "string": {"a": "x"}})",
                   "\"a\" is both an integer and a string",
                   2,
                   {}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.what; });

// A failed write must cost nothing but the write: the values stay readable in memory, and the next
// write that works brings the file up to date.
TEST(PrefStore, FailingDiskKeepsValuesInMemoryAndRecovers) {
  TempDir dir;
  fs::path folder = dir / "data";
  fs::path file = folder / "prefs.json";
  LogCapture log;
  PrefStore store(file);
  store.SetInt("before", 1);
  ASSERT_TRUE(store.lastWriteOk());

  // The data folder turns into a plain file: nothing can be written below it (this works for
  // root as well, unlike a read-only folder).
  fs::remove_all(folder);
  WriteText(folder, "not a folder");
  store.SetInt("iChapter", 2);
  store.SetString("sClearInfo", "1");
  EXPECT_FALSE(store.lastWriteOk());
  EXPECT_EQ(store.GetInt("iChapter"), 2);
  EXPECT_EQ(store.GetString("sClearInfo"), "1");
  // Two changes failed, but the second belongs to the same stretch and stays silent.
  ASSERT_EQ(log.lines().size(), 1u) << "one report per failing stretch, not one per change";
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(file.string()));

  fs::remove(folder);
  // This one change writes the complete contents again, folder included. That is why "before",
  // lost with the folder, and "sClearInfo", set while the disk was failing, are both found by the
  // new store.
  store.SetInt("iChapter", 3);
  EXPECT_TRUE(store.lastWriteOk());
  PrefStore reread(file);
  EXPECT_EQ(reread.GetInt("before"), 1);
  EXPECT_EQ(reread.GetInt("iChapter"), 3);
  EXPECT_EQ(reread.GetString("sClearInfo"), "1");
}

TEST(PrefStore, ReadOnlyFolderIsReportedAsFailure) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  fs::path file = dir / "prefs.json";
  PrefStore store(file);
  store.SetInt("a", 1);
  // Takes away write permission on the folder alone; the file keeps its own. The write still has
  // to fail, so saving depends on creating or replacing entries in the folder.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  LogCapture log;
  store.SetInt("a", 2);
  EXPECT_FALSE(store.lastWriteOk());
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
  // Has to come before TempDir is destroyed, since files cannot be removed from a folder without
  // write permission.
  fs::permissions(dir.path(), fs::perms::owner_all);
  // The file still holds the value from before the failed write, intact.
  EXPECT_EQ(PrefStore(file).GetInt("a"), 1);
}

TEST(DataDir, FollowsXdgHomeAndOverride) {
  // Remembers a variable and restores it on destruction, telling unset apart from empty: a
  // variable that was not there is removed again. Both objects are made before the first setenv,
  // so they hold the real values.
  struct SavedEnv {
    const char* name;
    std::optional<std::string> value;
    explicit SavedEnv(const char* n) : name(n) {
      if (const char* v = std::getenv(n)) value = v;
    }
    ~SavedEnv() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
  } xdg("XDG_DATA_HOME"), home("HOME");

  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(DataDir(), fs::path("/data/xdg/ravelune"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative XDG_DATA_HOME counts as unset, so the folder under HOME is used.
  EXPECT_EQ(DataDir(), fs::path("/home/player/.local/share/ravelune"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataDir(), fs::path("/home/player/.local/share/ravelune"));
  SetDataDir("/custom");
  // The override wins over both variables and is taken as it is, without a subfolder added.
  EXPECT_EQ(DataDir(), fs::path("/custom"));
  SetDataDir({});
}

}  // namespace
}  // namespace engine
