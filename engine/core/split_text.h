#pragma once
// Cutting a text into the pieces between separators, for the small joined lists the game stores
// and lays out ("1,2_3" style). Header-only so the content tools can use it without the engine.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an empty text splits into. Stored records want one empty piece, so a record of the wrong
// shape is counted as such; layouts want nothing, so an empty layout has no entries.
enum class EmptyText { OnePiece, NoPieces };

// The pieces of text between each sep, in order; "a,,b" gives "a", "", "b" and "a," gives "a", "".
inline std::vector<std::string> SplitText(std::string_view text, char sep, EmptyText empty = EmptyText::OnePiece) {
  std::vector<std::string> pieces;
  if (text.empty() && empty == EmptyText::NoPieces) return pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(sep, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace engine
