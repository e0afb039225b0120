// Filled cells stand out: the picture tool lifts dark colours clear of every ground, the board and
// screens paint no ground lighter than the check knows, and the fixed fill colours of the settings
// clear the bar as well. (The shipped pictures themselves are checked with the rest of the content.)
#include "tools/puzzle/cell_contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/scene_files.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "game/browser/list_view.h"
#include "game/progress/game_manager.h"
#include "tests/support/temp_dir.h"

namespace puzzle {
namespace {

Rgba Hex(unsigned v) { return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255}; }

std::string HexText(Rgba c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

TEST(CellContrast, LiftingClearsEveryGroundKeepsHueAndOrderAndLeavesPassingColoursAlone) {
  // Dark shades of the drawings, among them #292F33, the one that vanished worst on the navy grounds.
  const unsigned dark[] = {0x000000, 0x14171A, 0x292F33, 0x3B2314, 0x662113, 0x1E3C8C, 0x31373D, 0x4B3621};
  for (unsigned a : dark) {
    const Rgba before = Hex(a), after = LiftToGroundContrast(before);
    EXPECT_GE(LowestGroundContrast(after).ratio, kMinCellContrast) << HexText(before) << " -> " << HexText(after);
    // The strongest channel of a coloured shade stays the strongest.
    if (before.r > before.g + 20 && before.r > before.b + 20) {
      EXPECT_GT(after.r, std::max(after.g, after.b));
    }
    if (before.b > before.r + 20 && before.b > before.g + 20) {
      EXPECT_GT(after.b, std::max(after.r, after.g));
    }
    for (unsigned b : dark) {  // a darker shade stays darker, give or take rounding to 8 bits
      if (RelativeLuminance(Hex(b)) > RelativeLuminance(before)) {
        EXPECT_LT(RelativeLuminance(after), RelativeLuminance(LiftToGroundContrast(Hex(b))) + 0.001)
            << HexText(before) << " and " << HexText(Hex(b));
      }
    }
  }
  for (unsigned v : {0xDD2E44U, 0x3B88C3U, 0xFFCC4DU, 0xFFFFFFU, 0x77B255U}) {
    ASSERT_GE(LowestGroundContrast(Hex(v)).ratio, kMinCellContrast) << HexText(Hex(v));
    EXPECT_EQ(LiftToGroundContrast(Hex(v)), Hex(v)) << HexText(Hex(v));
  }
}

TEST(CellContrast, RatiosMatchTheKnownValues) {
  EXPECT_NEAR(ContrastRatio(Hex(0x000000), Hex(0xFFFFFF)), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Hex(0x777777), Hex(0xFFFFFF)), 4.48, 0.01);
  EXPECT_NEAR(ContrastRatio(Hex(0x292F33), Hex(0x22324A)), 1.05, 0.02);
}

// What a scene paints behind filled cells: the Image colour of the object at path, times the
// middle of its sprite when it has one (a tinted card), alpha left aside.
std::string PaintedColour(const char* scene_file, std::initializer_list<const char*> path, Rgba& out) {
  const auto folder = std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets";
  const engine::SceneFiles scene = engine::ReadSceneFiles(folder / "scenes" / scene_file);
  if (!scene.Root().ok) return scene.Root().error;
  const nlohmann::json* node = &scene.Root().doc;
  for (const char* name : path) {
    const nlohmann::json* next = nullptr;
    if (node->contains("children"))
      for (const auto& child : node->at("children"))
        if (child.value("name", "") == name) next = &child;
    if (!next) return std::string("no ") + name;
    node = next;
  }
  for (const auto& c : node->at("components")) {
    if (c.value("type", "") != "Image") continue;
    const std::string hex = c.value("color", "");
    if (hex.size() != 7 && hex.size() != 9) return "colour " + hex;
    out = Hex(std::stoul(hex.substr(1, 6), nullptr, 16));
    if (c.contains("sprite")) {
      std::string error;
      const auto sprite = ReadPng(folder / c["sprite"].get<std::string>(), &error);
      if (!sprite) return error;
      const Rgba middle = sprite->at(sprite->width / 2, sprite->height / 2);
      out = {uint8_t(out.r * middle.r / 255), uint8_t(out.g * middle.g / 255), uint8_t(out.b * middle.b / 255), 255};
    }
    return "";
  }
  return "no Image";
}

// Fills are lifted to clear the lightest ground of the check, so every colour a screen really
// shows them on must be at most that light.
TEST(CellContrast, EveryScreenShowsFilledCellsOnAGroundTheCheckCovers) {
  double lightest = 0;
  for (const CellGround& g : kCellGrounds) lightest = std::max(lightest, RelativeLuminance(g.colour));
  const struct {
    const char* scene;
    std::initializer_list<const char*> path;
  } painted[] = {
      {"play_screen.json", {"Board", "BgColor"}},    // empty cells around every fill
      {"play_screen.json", {"Board", "Frame"}},      // the board's edge
      {"play_screen.json", {"Bg"}},                  // the screen
      {"complete_screen.json", {"Dim"}},             // the clear screen
      {"complete_screen.json", {"Content", "Box"}},  // the card behind the solved picture
  };
  // The stage list's backing of a cleared picture, over the white of its item at worst.
  const ListView list;
  const engine::Color navy = list.colorW[1];
  const float a = list.fbWhiteAlphaEnd;
  auto over_white = [a](float c) { return uint8_t(std::lround((c * a + (1 - a)) * 255)); };
  const Rgba backing{over_white(navy.r), over_white(navy.g), over_white(navy.b), 255};
  EXPECT_LE(RelativeLuminance(backing), lightest + 1e-9) << "the stage list's backing " << HexText(backing);
  for (const auto& p : painted) {
    Rgba colour;
    const std::string problem = PaintedColour(p.scene, p.path, colour);
    ASSERT_EQ(problem, "") << p.scene;
    std::string where = p.scene;
    for (const char* name : p.path) where += std::string("/") + name;
    EXPECT_LE(RelativeLuminance(colour), lightest + 1e-9)
        << where << ": " << HexText(colour) << " is lighter than every ground of the check";
  }
}

TEST(CellContrast, EveryFixedFillColourOfTheSettingsStandsOut) {
  engine::test::TempDir temp;
  engine::PlayerPrefs::Open(temp.path() / "prefs.json");
  engine::World world;
  const GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  ASSERT_EQ(gm->blockColors.size(), 6u);
  for (size_t setting = 1; setting < gm->blockColors.size(); ++setting) {
    const engine::Color32 c = engine::ToColor32(gm->blockColors[setting]);
    const GroundContrast lowest = LowestGroundContrast({c.r, c.g, c.b, 255});
    EXPECT_GE(lowest.ratio, kMinCellContrast) << "setting " << setting << " on " << lowest.ground->where;
  }
}

}  // namespace
}  // namespace puzzle
