// The way through the chapter map with the real program: the first start's story and help
// bubbles into the tutorial puzzle, and a puzzle solved from the stage list and revealed on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/e2e/ravelune_run.h"
#include "tests/support/temp_dir.h"

namespace {

using e2e::Colours;
using e2e::Outcome;
using e2e::Prefs;
using e2e::Ravelune;
using e2e::Shot;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

constexpr const char* kMap = "Screen/UIResolution/MainScreen/Content/";
constexpr const char* kList = "Screen/UIResolution/MainScreen/Content/ListView/BgList/";

// From launch to the title ready (logo 3 s, title 0.8 s after the main scene, ready 3.5 s later)
// and a tap on START.
const std::string kToMap = "wait 8\ntap 384 1012\n";

// Taps on every picture cell of a puzzle (piece 0 for a small stage), on the board as
// play_screen.json lays it out: its top-left corner 150 units left of the centre and 410 below the
// top, 480 units across.
std::string SolveByTaps(int chapter, int stage, int piece = 0) {
  const std::filesystem::path assets = std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets";
  char file[32];
  std::snprintf(file, sizeof file, "chapter%02d.json", chapter);
  nlohmann::json record = nlohmann::json::parse(ReadText(assets / "JsonFiles/Chapter" / file));
  const nlohmann::json& s = record["stages"][stage - 1];
  std::string error;
  engine::PicturePtr atlas = engine::SdlPictureLoader().Load(assets / "atlas.png", &error);
  EXPECT_TRUE(atlas) << error;
  if (!atlas) return "";
  int x0 = s["x"], y0 = s["y"], w = s["w"], h = s["h"];
  if (s.contains("splitInfos") && !s["splitInfos"].empty()) {
    const int columns = w / s["splitInfos"][0]["w"].get<int>();
    w = s["splitInfos"][piece]["w"];
    h = s["splitInfos"][piece]["h"];
    x0 += piece % columns * w;
    y0 += piece / columns * h;
  }
  const float cell = 480.0f / static_cast<float>(w);
  std::ostringstream taps;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      if (atlas->GetPixel(x0 + c, atlas->height() - 1 - (y0 + r)).a == 255)
        taps << "tap " << 234 + cell * (c + 0.5f) << " " << 410 + cell * (r + 0.5f) << "\n";
  return taps.str();
}

// The stored clear flags of all 280 slots: the first `slots` cleared but those in `open`.
std::string ClearInfo(int slots, std::initializer_list<int> open) {
  std::string clear;
  for (int k = 0; k < 280; ++k) {
    const bool cleared = k < slots && std::find(open.begin(), open.end(), k) == open.end();
    clear += std::string(k ? "," : "") + (cleared ? "1" : "0");
  }
  return clear;
}

// Stored progress of a returning player in chapter `chapter` with every slot cleared but `open`.
std::string ProgressFixture(int chapter, int slots, int open) {
  const std::string clear = ClearInfo(slots, {open});
  return R"({"int": {"iGameNum": 2, "iContentVersion": )" + std::to_string(e2e::ShippedContentVersion()) +
         R"(, "iChapter": )" + std::to_string(chapter) + R"(, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 0, "iPopHow2": 0, "iPopHow3": 0, "iCheckError": 0,
             "iAutoX": 1, "iBgm": 1, "iSound": 1}, "string": {"sClearInfo": ")" +
         clear + "\"}}";
}

bool Reddish(engine::Color32 c) { return c.r > 150 && c.g < 110 && c.b < 110; }

// Red pixels in the second item's place (upper right of a normal page), counted from the top.
int RedInSecondItem(const engine::Picture& shot) {
  int red = 0;
  for (int y = 110; y < 230; y += 4)
    for (int x = 260; x < 420; x += 4) red += Reddish(shot.GetPixel(x, shot.height() - 1 - y));
  return red;
}

TEST(BrowserRun, FirstStartTellsTheStoryAndLeadsIntoTheTutorialPuzzle) {
  TempDir dir;
  Outcome run = Ravelune(dir, kToMap +
                                  "wait 3\nshot intro_title\n"
                                  "wait 9.5\nshot intro_text\n"
                                  "tap Screen/UIResolution/IntroStory/Content/BtnExit\n"
                                  "wait 1.5\nshot help1\n"
                                  "tap Popup/UIResolution/PopupMainHelp/Content/Page_1/Ring\n"
                                  "wait 1.5\nshot help2\n"
                                  "tap Popup/UIResolution/PopupMainHelp/Content/Page_2/Button\n"
                                  "wait 3\nshot tutorial\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  for (const char* name : {"intro_title", "intro_text", "help1", "help2", "tutorial"})
    EXPECT_GT(Colours(*Shot(dir, name)), 8u) << name;
  nlohmann::json prefs = Prefs(dir);
  EXPECT_EQ(prefs["int"]["iPopIntro"], 1) << "stored when the story closed";
  EXPECT_EQ(prefs["int"]["iPopHowMain"], 1);
  EXPECT_EQ(prefs["int"]["iPopHow1"], 0);
  EXPECT_EQ(prefs["int"]["iPopHow2"], 0);
  // The tutorial's dark board, not the list, fills the middle.
  engine::Color32 board = Shot(dir, "tutorial")->GetPixel(300, 400);
  EXPECT_LT(board.r + board.g + board.b, 200);
}

TEST(BrowserRun, QuittingDuringTheStoryShowsItAgain) {
  TempDir dir;
  ASSERT_EQ(Ravelune(dir, kToMap + "wait 4\nquit\n").status, 0);
  EXPECT_EQ(Prefs(dir)["int"]["iPopIntro"], 0);
}

TEST(BrowserRun, APuzzleSolvedFromTheListIsRevealedThere) {
  TempDir dir;
  WriteText(dir / "data/prefs.json",
            R"({"int": {"iGameNum": 2, "iChapter": 1, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 0, "iPopHow2": 0,
                        "iPopHow3": 1, "iCheckError": 0, "iAutoX": 1, "iBgm": 1, "iSound": 1}, "string": {}})");
  std::string script = kToMap + "wait 2.5\nshot map\n" + "tap " + kMap +
                       "Ui2/BtnPuzzle\nwait 1\nshot list\n"
                       "tap " +
                       kList + "ListType_1/NormalStageBtn2\nwait 2\n" + SolveByTaps(1, 2) +
                       "wait 4\nshot clear\n"
                       "tap Screen/UIResolution/CompleteScreen/Content/PlayBtnExit\n"
                       "wait 1.2\nshot reveal\n"
                       "wait 2\nshot revealed\n"
                       "key back\nwait 0.5\nshot map_after\n"
                       "key back\nwait 0.5\nshot exit\n";
  // No interstitial between the clear screen and the list: this run is about the list.
  Outcome run = Ravelune(dir, script, "--ads none");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  nlohmann::json prefs = Prefs(dir);
  EXPECT_EQ(prefs["string"]["sClearInfo"].get<std::string>().substr(0, 4), "0,1,") << "stage 2 is slot 1";
  // The tulip is drawn in the second item's place once revealed.
  EXPECT_EQ(RedInSecondItem(*Shot(dir, "list")), 0);
  EXPECT_GT(RedInSecondItem(*Shot(dir, "revealed")), 100) << "the revealed picture shows";
  // Step 1's bar (8 slots) shows its first eighth in the bar's yellow once the list has closed.
  auto barStart = [&](const char* name) {
    engine::PicturePtr shot = Shot(dir, name);
    engine::Color32 c = shot->GetPixel(170, shot->height() - 1 - 592);
    return c.r > 230 && c.g > 190 && c.g < 230 && c.b < 140;
  };
  EXPECT_FALSE(barStart("map"));
  EXPECT_TRUE(barStart("map_after")) << "the map's bar moved";
  // Back closes the list, then opens the exit dialog over the map.
  EXPECT_NE(Shot(dir, "revealed")->GetPixel(240, 300).g, Shot(dir, "map_after")->GetPixel(240, 300).g);
  EXPECT_NE(Shot(dir, "map_after")->GetPixel(240, 400).g, Shot(dir, "exit")->GetPixel(240, 400).g);
}

TEST(BrowserRun, TheLastPuzzleOfAChapterLeadsIntoTheNextChaptersStory) {
  TempDir dir;
  WriteText(dir / "data/prefs.json", ProgressFixture(1, 24, 1));  // only stage 2 (slot 1) is left
  std::string script = kToMap + "wait 2.5\ntap " + kMap + "Ui2/BtnPuzzle\nwait 1\ntap " + kList +
                       "ListType_1/NormalStageBtn2\nwait 2\n" + SolveByTaps(1, 2) +
                       "wait 4\ntap Screen/UIResolution/CompleteScreen/Content/PlayBtnExit\n"
                       "wait 5.5\nshot dialog\n"
                       "key back\nwait 0.2\n"  // too early: the dialog closes from 2.7 s on
                       "wait 2\ntap Popup/UIResolution/PopupOpenChapter/Content/BtnClose\n"
                       "wait 0.8\nkey back\n"  // swallowed while the story takes over
                       "wait 12.5\nshot story\n"
                       "tap Screen/UIResolution/IntroStory/Content/BtnExit\nwait 1.5\nshot map\n";
  Outcome run = Ravelune(dir, script, "--ads none");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  nlohmann::json prefs = Prefs(dir);
  EXPECT_EQ(prefs["int"]["iChapter"], 2);
  for (const char* name : {"dialog", "story", "map"}) EXPECT_GT(Colours(*Shot(dir, name)), 8u) << name;
  // The map of chapter 2 (a forest) is up, with no exit dialog over it: neither back key reached
  // the map (the first came before the dialog could close, the second during the hand-over).
  engine::PicturePtr map = Shot(dir, "map");
  engine::Color32 middle = map->GetPixel(240, 390);
  EXPECT_GT(middle.g, middle.r) << "the forest's greens";
}

// NEXT leaves the completion flags to the map: the chapter still completes when its last piece
// is reached from the clear screen of the one before.
TEST(BrowserRun, TheLastPieceReachedThroughNextCompletesTheChapter) {
  TempDir dir;
  const std::string clear = ClearInfo(24, {22, 23});
  WriteText(dir / "data/prefs.json", R"({"int": {"iGameNum": 2, "iChapter": 1, "iPopIntro": 1, "iPopHowMain": 1,
      "iPopHow1": 0, "iPopHow2": 0, "iPopHow3": 0, "iCheckError": 0, "iContentVersion": )" +
                                         std::to_string(e2e::ShippedContentVersion()) + R"(}, "string": {"sClearInfo": ")" +
                                         clear + "\"}}");
  // Stage 12 (slots 20 to 23) is alone on the list's last page, where the list opens; its
  // pieces 3 and 4 are left.
  std::string script =
      kToMap + "wait 2.5\ntap " + kMap + "Ui2/BtnPuzzle\nwait 1.5\ntap 333 510\nwait 2\n" + SolveByTaps(1, 12, 2) +
      "wait 4.5\ntap Screen/UIResolution/CompleteScreen/Content/Btns1/NextBtn\n" + "wait 2\n" + SolveByTaps(1, 12, 3) +
      "wait 4.5\ntap Screen/UIResolution/CompleteScreen/Content/PlayBtnExit\n"
      "wait 7.5\nshot dialog\ntap Popup/UIResolution/PopupOpenChapter/Content/BtnClose\nwait 1\n";
  Outcome run = Ravelune(dir, script, "--ads none");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  nlohmann::json prefs = Prefs(dir);
  EXPECT_EQ(prefs["int"]["iChapter"], 2);
  EXPECT_GT(Colours(*Shot(dir, "dialog")), 8u);
}

TEST(BrowserRun, TheLastPuzzleOfChapterTenLeadsToTheEnding) {
  TempDir dir;
  WriteText(dir / "data/prefs.json", ProgressFixture(10, 68, 0));  // stage 1's first piece is left
  std::string script = "wait 5\n" + SolveByTaps(10, 1, 0) +
                       "wait 4\ntap Screen/UIResolution/CompleteScreen/Content/PlayBtnExit\n"
                       "wait 8\ntap Popup/UIResolution/PopupOpenChapter/Content/BtnClose\n"
                       "wait 7\nshot ending\n"
                       "tap Screen/UIResolution/IntroStory/Content10/Bg/BtnOk\nwait 1.5\nshot after\n";
  Outcome run = Ravelune(dir, script, "--ads none --play 10:1:1");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  EXPECT_EQ(Prefs(dir)["int"]["iChapter"], 11);
  EXPECT_GT(Colours(*Shot(dir, "ending")), 8u);
  std::string events = ReadText(dir / "data/analytics.jsonl");
  EXPECT_EQ(events.find("start_chapter"), std::string::npos) << "the ending starts no chapter: " << events;
}

}  // namespace
