// The ads in the real program, headless: a lost life-mode piece continued after the rewarded ad,
// the clear screens that follow and their paced interstitials, and the fail screen when no ad
// comes (--ads none, --ads failing).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/ravelune_run.h"

namespace {

using e2e::Ravelune;
using e2e::Shot;
using engine::test::ReadText;
using engine::test::TempDir;

// The snail of chapter 1 (stage 9): a big stage of four 10 x 10 pieces.
constexpr int kStage = 9;

struct Piece {
  std::vector<std::string> rows;  // '1' where the picture is
};

// Piece k (0-based, row-major) of stage kStage, read from the shipped record and atlas.
Piece ReadPiece(int k) {
  const std::string root = RAVELUNE_SOURCE_DIR "/assets/";
  nlohmann::json stage =
      nlohmann::json::parse(ReadText(root + "JsonFiles/Chapter/chapter01.json"))["stages"][kStage - 1];
  std::string error;
  engine::PicturePtr atlas = engine::SdlPictureLoader().Load(root + "atlas.png", &error);
  EXPECT_TRUE(atlas) << error;
  const int w = stage["splitInfos"][k]["w"], h = stage["splitInfos"][k]["h"];
  const int x0 = stage["x"].get<int>() + (k % 2) * w, y0 = stage["y"].get<int>() + (k / 2) * h;
  Piece piece;
  for (int r = 0; r < h; ++r) {
    std::string row;
    // The record counts rows from the atlas's top edge, the picture from its bottom.
    for (int c = 0; c < w; ++c)
      row += atlas && atlas->GetPixel(x0 + c, atlas->height() - 1 - (y0 + r)).a == 255 ? '1' : '0';
    piece.rows.push_back(row);
  }
  return piece;
}

// A tap on a cell of the 10 x 10 board: its top-left corner sits at (233, 408), cells are 48 wide.
std::string Tap(int row, int column) {
  return "tap " + std::to_string(257 + 48 * column) + " " + std::to_string(432 + 48 * row) + "\n";
}

std::string Solve(const Piece& piece) {
  std::string script;
  for (int r = 0; r < static_cast<int>(piece.rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(piece.rows[r].size()); ++c)
      if (piece.rows[r][c] == '1') script += Tap(r, c);
  return script;
}

// Three taps on cells outside the picture of lines that have a clue: the three lives go.
std::string Lose(const Piece& piece) {
  std::string script;
  int wrong = 0;
  for (int r = 0; r < 10 && wrong < 3; ++r) {
    if (piece.rows[r].find('1') == std::string::npos) continue;
    for (int c = 0; c < 10 && wrong < 3; ++c) {
      bool columnHasClue = false;
      for (const std::string& row : piece.rows) columnHasClue |= row[c] == '1';
      if (piece.rows[r][c] == '0' && columnHasClue) {
        script += Tap(r, c) + "wait 0.3\n";
        ++wrong;
        break;  // one per row, so no row is left complete by accident
      }
    }
  }
  EXPECT_EQ(wrong, 3);
  return script;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

engine::Color32 CardCorner(const TempDir& dir, const char* shot) {
  engine::PicturePtr picture = Shot(dir, shot);
  // The lower left corner of the ad's card, clear of its picture and words.
  return picture ? picture->GetPixel(64, 620) : engine::Color32{};
}

const std::string kFail = "Screen/UIResolution/FailScreen/Content/";
const std::string kNext = "tap Screen/UIResolution/CompleteScreen/Content/Btns1/NextBtn\n";
const std::string kCloseAd = "tap HouseAds/FullScreen/BtnClose\n";

TEST(AdsRun, RewardedContinueThenClearsWithPacedInterstitials) {
  TempDir dir;
  const Piece first = ReadPiece(0), second = ReadPiece(1), third = ReadPiece(2);
  std::string script = "wait 6\n" + Lose(first) +
                       "wait 2.5\n"
                       "shot fail\n"
                       "tap " +
                       kFail +
                       "BtnAd\n"
                       "wait 5\n"
                       "shot rewarded\n"
                       "wait 11.5\n"
                       "shot continued\n" +
                       Solve(first) +
                       // the clear screen is up 1.1 s after the last touch, its ad 2 s later
                       "wait 3.4\n"
                       "shot first_clear_ad\n"
                       "wait 5.2\n" +
                       kCloseAd + "wait 0.3\nshot first_clear\n" + kNext + "wait 2\n" + Solve(second) +
                       "wait 3.4\n"
                       "shot second_clear\n" +
                       kNext + "wait 300\n" + Solve(third) +
                       "wait 3.4\n"
                       "shot third_clear_ad\n";
  auto run = Ravelune(dir, script, "--play 1:9:1 --ads house");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("ads: house ads, mode house"), std::string::npos);
  EXPECT_NE(run.log.find("shown for 15 s"), std::string::npos);
  EXPECT_NE(run.log.find("ran to its end; reward granted"), std::string::npos);
  EXPECT_NE(run.log.find("Reward Close action = reward"), std::string::npos);
  // The first clear shows one at once, the second (within 300 s) none, the third (after) one.
  EXPECT_EQ(Count(run.log, "interstitial 68a29a0d347301ef shown"), 2u) << run.log;

  // The ad's cream card covers the window; the fail screen is dark there.
  const engine::Color32 card = CardCorner(dir, "rewarded");
  EXPECT_GT(card.r, 200);
  EXPECT_GT(card.g, 200);
  EXPECT_LT(CardCorner(dir, "fail").r, 100);
  EXPECT_EQ(CardCorner(dir, "first_clear_ad").r, card.r);
  EXPECT_EQ(CardCorner(dir, "third_clear_ad").r, card.r);
  // Three pieces recorded as cleared.
  const std::string prefs = ReadText(dir / "data/prefs.json");
  const std::string clears = nlohmann::json::parse(prefs)["string"]["sClearInfo"];
  EXPECT_EQ(Count(clears, "1"), 3u) << clears;
}

// The back key is the keyboard's way out of an interstitial: held back while the countdown runs,
// it closes the ad once the close button shows, and the clear screen under it stays.
TEST(AdsRun, TheBackKeyClosesAnInterstitialOnceItCanBeClosed) {
  TempDir dir;
  std::string script = "wait 6\n" + Solve(ReadPiece(0)) +
                       "wait 3.4\nkey back\nwait 0.5\nshot held\n"
                       "wait 5\nkey back\nwait 0.5\nshot closed\n" +
                       kNext + "wait 2\n";
  auto run = Ravelune(dir, script, "--play 1:9:1 --ads house");
  ASSERT_EQ(run.status, 0) << "NEXT is there: the back key left the clear screen alone\n" << run.log;
  EXPECT_EQ(Count(run.log, "interstitial 68a29a0d347301ef closed"), 1u) << run.log;
  EXPECT_GT(CardCorner(dir, "held").r, 200) << "the ad is still up during its countdown";
  EXPECT_LT(CardCorner(dir, "closed").r, 100);
}

// By default only the rewarded ad fills: the continue works, while the interstitial after a clear
// and the banner under the board get no fill, as from a network without inventory.
TEST(AdsRun, ByDefaultOnlyTheRewardedAdFills) {
  TempDir dir;
  const Piece first = ReadPiece(0);
  std::string script = "wait 6\nshot board\n" + Lose(first) + "wait 2.5\ntap " + kFail +
                       "BtnAd\nwait 17\n" + Solve(first) + "wait 6\nshot clear\n";
  auto run = Ravelune(dir, script, "--play 1:9:1");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("ads: house ads, mode rewarded"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("ran to its end; reward granted"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("interstitial 68a29a0d347301ef failed to load (mode rewarded)"), std::string::npos);
  EXPECT_NE(run.log.find("has no ad to show (mode rewarded)"), std::string::npos);
  EXPECT_EQ(Count(run.log, "interstitial 68a29a0d347301ef shown"), 0u) << run.log;
  EXPECT_EQ(run.log.find("ads: banner shown"), std::string::npos);
  EXPECT_LT(CardCorner(dir, "clear").r, 100) << "the clear screen, no ad over it";
  const std::string clears = nlohmann::json::parse(ReadText(dir / "data/prefs.json"))["string"]["sClearInfo"];
  EXPECT_EQ(Count(clears, "1"), 1u) << clears;
}

TEST(AdsRun, WithoutAnAdTheFailScreenSaysSoAndStays) {
  const Piece first = ReadPiece(0);
  for (const char* mode : {"none", "failing"}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    std::string script = "wait 6\n" + Lose(first) + "wait 2.5\ntap " + kFail +
                         "BtnAd\n"
                         "wait 0.4\n"
                         "shot notice\n"
                         "wait 70\n"
                         "shot still_failed\n"
                         "tap " +
                         kFail + "BtnExit\nwait 1\n";
    auto run = Ravelune(dir, script, std::string("--play 1:9:1 --ads ") + mode);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("shown for"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("ads: no rewarded ad ready"), std::string::npos) << run.log;
    if (std::string(mode) == "failing") {
      for (int delay : {2, 4, 8, 16, 32})
        EXPECT_NE(run.log.find("next try in " + std::to_string(delay) + " s"), std::string::npos) << delay;
    } else {
      EXPECT_NE(run.log.find("no ad will ever be ready"), std::string::npos);
    }
    // The notice is a dark pill with light words over the AD button's upper edge.
    EXPECT_TRUE(Shot(dir, "notice"));
    EXPECT_TRUE(Shot(dir, "still_failed"));
  }
}

}  // namespace
