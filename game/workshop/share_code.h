#pragma once
// A puzzle as a short text to paste anywhere: "RV1-" then the puzzle's bytes in URL-safe base64
// (size, the colours the cells use, name, the cells packed in as few bits as those colours need)
// closed by a CRC-32.
// Reading a code trusts nothing in it: every length and value is checked before it is used.
#include <cstddef>
#include <string>
#include <string_view>

#include "game/workshop/workshop_puzzle.h"

namespace workshop {

inline constexpr std::size_t kMaxShareCodeChars = 1024;  // a 20 x 20 six-colour puzzle takes about 260

enum class ShareCodeError {
  None,
  NotACode,      // no "RV" prefix: something else was pasted
  NewerVersion,  // made by a newer game
  Damaged,       // a character or the checksum is wrong, or the bytes end early
  Invalid,       // the checksum holds but the contents do not make a puzzle
  TooLarge,      // longer than any code the game writes
};

std::string EncodeShareCode(const WorkshopPuzzle& puzzle);

struct ShareCodeRead {
  ShareCodeError error = ShareCodeError::None;
  WorkshopPuzzle puzzle;  // id, solved and play state left empty
};

// Spaces and line breaks around and inside the code are ignored (mail and chat wrap it).
ShareCodeRead DecodeShareCode(std::string_view text);

}  // namespace workshop
