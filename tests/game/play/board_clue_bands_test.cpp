// The clue bands fit the clues each puzzle has. For the most crowded clues a board of each size
// can have, every number is drawn at least 12 px tall in the 480 x 780 window, apart from the
// numbers beside it, above and below it, and the board stays on the screen between the hearts
// and the buttons; a puzzle with ordinary clues keeps the usual board.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "board_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/sdl/sdl_fonts.h"
#include "tests/support/real_fonts.h"

using namespace boardtest;

namespace {

constexpr float kPixelsPerUnit = 0.625f;  // the 480 x 780 window
constexpr float kGap = 4;                 // units between numbers side by side (2.5 px)
constexpr float kLineGap = 2;             // units between the digits of numbers one above another
constexpr float kRowGap = 1.5f;           // and of neighbouring rows (a pixel's row of band between)

// How many pixel rows the window's clue font inks for digits at a font size in units.
class DrawnDigits {
 public:
  explicit DrawnDigits(engine::SdlFonts& fonts) : fonts_(fonts) {}
  int Rows(float size) {
    const int px = static_cast<int>(std::lround(size * kPixelsPerUnit));
    if (auto it = rows_.find(px); it != rows_.end()) return it->second;
    int rows = 0;
    if (TTF_Font* face = fonts_.Get("", px, true, false))
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(face, "0123456789", SDL_Color{255, 255, 255, 255})) {
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
          const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
          rows += std::any_of(line, line + s->w, [&](Uint32 p) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            return a > 127;
          });
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
      }
    return rows_[px] = rows;
  }

 private:
  engine::SdlFonts& fonts_;
  std::map<int, int> rows_;
};

// The numbers of a label as drawn: their advance boxes across, their digits' ink up and down.
std::vector<NumberBox> Numbers(engine::Text* label, DrawnDigits& digits) {
  return NumberBoxes(label, [&](float size) { return digits.Rows(size) / kPixelsPerUnit; });
}

bool Overlap(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

std::vector<std::string> Picture(int n, const std::function<bool(int, int)>& filled) {
  std::vector<std::string> rows(n, std::string(n, '0'));
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (filled(r, c)) rows[r][c] = '1';
  return rows;
}

bool EveryOther(int r, int c) { return r % 2 == 0 && c % 2 == 0; }

engine::Rect CanvasRect(engine::GameObject* object) {
  engine::Vec2 corners[4];
  object->rectTransform().GetCanvasCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

struct Crowded {
  const char* what;
  int size;
  std::function<bool(int, int)> filled;
};

}  // namespace

TEST_F(BoardTest, CrowdedCluesGetTheRoomTheyNeed) {
  engine::test::RealFonts fonts;
  DrawnDigits digits(fonts.fonts());
  const Crowded cases[] = {
      {"5 x 5, three numbers a line", 5, EveryOther},
      {"10 x 10, five numbers a line", 10, EveryOther},
      {"15 x 15, eight numbers a line", 15, EveryOther},
      {"20 x 20, ten numbers a line", 20, EveryOther},
      {"20 x 20, ten numbers a row, 20 over every other column", 20, [](int, int c) { return c % 2 == 0; }},
      {"20 x 20, ten numbers over five columns, runs of ten beside them", 20,
       [](int r, int c) { return c < 10 ? EveryOther(r, c) : true; }},
      {"20 x 20, rows of ten numbers one under another", 20, [](int r, int c) { return (r + c) % 2 == 0; }},
  };
  for (const Crowded& crowded : cases) {
    SCOPED_TRACE(crowded.what);
    Open(Picture(crowded.size, crowded.filled), {.autoX = 0});
    world.Step(kFrame);
    const int n = crowded.size;
    std::vector<std::vector<NumberBox>> columns, rows;
    for (int i = 0; i < n; ++i) {
      columns.push_back(Numbers(board->upText[i], digits));
      rows.push_back(Numbers(board->leftText[i], digits));
    }
    for (const auto* lines : {&columns, &rows})
      for (const auto& line : *lines)
        for (const NumberBox& number : line) EXPECT_GE(digits.Rows(number.size), 12);
    for (int i = 0; i < n; ++i) {
      for (std::size_t k = 0; k + 1 < rows[i].size(); ++k)
        EXPECT_GE(rows[i][k + 1].left - rows[i][k].right, kGap) << "row " << i << ", numbers " << k << ", " << k + 1;
      for (std::size_t k = 0; k + 1 < columns[i].size(); ++k)
        EXPECT_GE(columns[i][k].bottom - columns[i][k + 1].top, kLineGap) << "column " << i << ", numbers " << k;
      if (i + 1 == n) continue;
      for (const NumberBox& a : columns[i])
        for (const NumberBox& b : columns[i + 1])
          if (Overlap(a.bottom, a.top, b.bottom, b.top)) {
            EXPECT_GE(b.left - a.right, kGap) << "columns " << i << ", " << i + 1;
          }
      for (const NumberBox& a : rows[i])
        for (const NumberBox& b : rows[i + 1])
          if (Overlap(a.left, a.right, b.left, b.right)) {
            EXPECT_GE(a.bottom - b.top, kRowGap) << "rows " << i << ", " << i + 1;
          }
    }
    // On the screen, under the hearts, over the buttons; the hearts start at the grid's edge.
    const engine::Rect design = engine::Canvas::DesignArea(), grid = CanvasRect(board->goBoardPos);
    const engine::Rect hearts = CanvasRect(board->goLife->GetChild(0)), buttons = CanvasRect(Object("PlayBtns"));
    for (const auto& line : rows) ASSERT_FALSE(line.empty());
    for (const auto& line : rows) EXPECT_GE(line.front().left, design.x + 16);
    for (const auto& line : columns) EXPECT_LE(line.front().top, hearts.y);
    EXPECT_LE(grid.xMax(), design.xMax() - 16);
    EXPECT_GE(grid.y, buttons.yMax());
    EXPECT_NEAR(hearts.x, grid.x, 0.5f);
  }
}

TEST_F(BoardTest, OrdinaryCluesKeepTheUsualBoard) {
  engine::test::RealFonts fonts;
  const int cells[] = {96, 48, 32, 24};
  for (int k = 0; k < 4; ++k) {
    const int n = 5 * (k + 1);
    SCOPED_TRACE(n);
    Open(Picture(n, [n](int r, int c) { return std::abs(r - n / 2) + std::abs(c - n / 2) <= n / 2; }));
    EXPECT_EQ(board->iCellSize, cells[k]);
    EXPECT_EQ(board->goBoard->rectTransform().anchoredPosition, (engine::Vec2{-150, -410}));
    EXPECT_EQ(Object("Board/Leftnums")->rectTransform().sizeDelta, (engine::Vec2{174, 480}));
    EXPECT_EQ(Object("Board/Topnums")->rectTransform().sizeDelta, (engine::Vec2{480, 224}));
  }
}
