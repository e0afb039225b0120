#include "engine/core/split_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EmptyText;
using engine::SplitText;
using Pieces = std::vector<std::string>;

TEST(SplitText, KeepsEveryPieceBetweenSeparators) {
  struct Case {
    const char* text;
    char sep;
    EmptyText empty;
    Pieces pieces;
  };
  const Case cases[] = {
      {"", ',', EmptyText::OnePiece, {""}},  // a stored record: one empty field, not a missing one
      {"", ',', EmptyText::NoPieces, {}},    // a layout: nothing to lay out
      {"7", ',', EmptyText::NoPieces, {"7"}},
      {"1,2,3", ',', EmptyText::OnePiece, {"1", "2", "3"}},
      {"1,,3", ',', EmptyText::NoPieces, {"1", "", "3"}},
      {",", ',', EmptyText::NoPieces, {"", ""}},
      {"a|b|", '|', EmptyText::OnePiece, {"a", "b", ""}},  // a trailing separator leaves an empty last piece
  };
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, c.sep, c.empty), c.pieces) << '"' << c.text << '"';
}

}  // namespace
