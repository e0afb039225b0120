/*
 * Packs a puzzle into bytes and writes them as text, and reads such text back. Encoding lays down
 * size, palette, name and bit-packed cells, then a checksum over them all; decoding walks the same
 * layout in the same order, so the two must change together. Decoding checks the outer form first,
 * then the checksum, then the contents, and each failure passes through one helper that empties
 * the puzzle.
 */
#include "game/workshop/share_code.h"

#include <array>
#include <cstdint>
#include <vector>

namespace workshop {
namespace {

constexpr std::string_view kPrefix = "RV";
constexpr char kVersion = '1';
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Takes a length so that the decoder can leave out the four stored checksum bytes at the end.
uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= bytes[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Bits must hold 0 for empty as well as every colour: three colours fit in 2 bits, four need 3.
int BitsPerCell(size_t colours) {
  int bits = 1;
  while ((1u << bits) <= colours) ++bits;
  return bits;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  std::string text;
  uint32_t acc = 0;
  int held = 0;
  for (uint8_t b : bytes) {
    acc = (acc << 8) | b;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += kAlphabet[(acc >> held) & 63];
    }
  }
  // The last bits are filled up with zeros and no padding sign is added. The single byte 0xFF
  // becomes "_w".
  if (held > 0) text += kAlphabet[(acc << (6 - held)) & 63];
  return text;
}

bool FromBase64(std::string_view text, std::vector<uint8_t>& bytes) {
  std::array<int8_t, 256> value;
  value.fill(-1);
  // The cast to uint8_t matters because char may be signed, and a negative value would index
  // outside the table.
  for (size_t i = 0; i < kAlphabet.size(); ++i) value[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  uint32_t acc = 0;
  int held = 0;
  for (char c : text) {
    const int v = value[static_cast<uint8_t>(c)];
    if (v < 0) return false;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<uint8_t>(acc >> held));
    }
  }
  // Up to seven bits may be left over and are dropped: "_w" carries 12 bits and gives one byte.
  return true;
}

bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c < 0x20 || c == 0x7f) return false;  // no control characters in a name
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character. The loop below tests the length before it reads each one.
    const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0) return false;
    for (int k = 1; k <= more; ++k)
      if (i + k >= s.size() || (static_cast<uint8_t>(s[i + k]) >> 6) != 2) return false;
    i += more + 1;
  }
  return true;
}

// Colours no cell uses are left out of the code; the cells are renumbered to match.
WorkshopPuzzle WithUsedColours(const WorkshopPuzzle& puzzle) {
  std::array<int, kMaxColors + 1> renumber{};
  WorkshopPuzzle used = puzzle;
  used.palette.clear();
  for (uint8_t& cell : used.cells) {
    if (cell == 0 || cell > puzzle.palette.size()) continue;
    // New numbers go out in order of first appearance: cells 0, 3, 1, 3 become 0, 1, 2, 1.
    if (!renumber[cell]) {
      used.palette.push_back(puzzle.palette[cell - 1]);
      renumber[cell] = static_cast<int>(used.palette.size());
    }
    cell = static_cast<uint8_t>(renumber[cell]);
  }
  // An empty drawing still sends one colour, since the decoder refuses a palette of none.
  if (used.palette.empty() && !puzzle.palette.empty()) used.palette.push_back(puzzle.palette.front());
  return used;
}

}  // namespace

std::string EncodeShareCode(const WorkshopPuzzle& original) {
  const WorkshopPuzzle puzzle = WithUsedColours(original);
  std::vector<uint8_t> bytes;
  bytes.push_back(static_cast<uint8_t>(puzzle.size));
  bytes.push_back(static_cast<uint8_t>(puzzle.palette.size()));
  for (const engine::Color32& c : puzzle.palette) bytes.insert(bytes.end(), {c.r, c.g, c.b});
  const std::string name = puzzle.name.substr(0, kMaxNameBytes);
  bytes.push_back(static_cast<uint8_t>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  const int bits = BitsPerCell(puzzle.palette.size());
  uint32_t acc = 0;
  int held = 0;
  for (uint8_t cell : puzzle.cells) {
    acc = (acc << bits) | cell;
    held += bits;
    while (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<uint8_t>(acc >> held));
    }
  }
  // Fills the last byte with zeros from the right. A 15 x 15 puzzle with three colours has 450
  // bits: 56 full bytes and one holding the last 2.
  if (held > 0) bytes.push_back(static_cast<uint8_t>(acc << (8 - held)));
  const uint32_t crc = Crc32(bytes, bytes.size());
  // Highest byte first, as the decoder puts it together again.
  for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  return std::string(kPrefix) + kVersion + "-" + Base64(bytes);
}

ShareCodeRead DecodeShareCode(std::string_view text) {
  ShareCodeRead read;
  auto fail = [&read](ShareCodeError error) {
    read.error = error;
    read.puzzle = {};
    return read;
  };
  // Bounds the raw text before it is copied, with room for the spaces and breaks removed below.
  if (text.size() > 4 * kMaxShareCodeChars) return fail(ShareCodeError::TooLarge);
  std::string code;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') code += c;
  if (code.size() > kMaxShareCodeChars) return fail(ShareCodeError::TooLarge);
  if (code.substr(0, kPrefix.size()) != kPrefix) return fail(ShareCodeError::NotACode);
  // The first dash ends the version; later ones are ordinary characters of the base64 alphabet.
  const size_t dash = code.find('-');
  if (dash == std::string::npos || dash == kPrefix.size()) return fail(ShareCodeError::Damaged);
  if (code.substr(kPrefix.size(), dash - kPrefix.size()) != std::string(1, kVersion)) {
    // Any other run of digits, as in "RV2-", counts as a newer version; anything else, as in
    // "RVx-", is damage.
    const bool digits = code.find_first_not_of("0123456789", kPrefix.size()) == dash;
    return fail(digits ? ShareCodeError::NewerVersion : ShareCodeError::Damaged);
  }
  std::vector<uint8_t> bytes;
  // The minimum length also keeps the subtraction for body from wrapping below zero.
  if (!FromBase64(std::string_view(code).substr(dash + 1), bytes) || bytes.size() < 8)
    return fail(ShareCodeError::Damaged);
  const size_t body = bytes.size() - 4;
  uint32_t stored = 0;
  for (size_t i = body; i < bytes.size(); ++i) stored = (stored << 8) | bytes[i];
  if (stored != Crc32(bytes, body)) return fail(ShareCodeError::Damaged);

  size_t at = 0;
  // Stops at body, so the checksum is not read as contents.
  auto next = [&](uint8_t& out) {
    if (at >= body) return false;
    out = bytes[at++];
    return true;
  };
  WorkshopPuzzle& p = read.puzzle;
  uint8_t size = 0, colours = 0, name_bytes = 0;
  if (!next(size) || !next(colours) || !IsPuzzleSize(size) || colours < 1 || colours > kMaxColors)
    return fail(ShareCodeError::Invalid);
  p.size = size;
  for (int i = 0; i < colours; ++i) {
    engine::Color32 c{0, 0, 0, 255};
    if (!next(c.r) || !next(c.g) || !next(c.b)) return fail(ShareCodeError::Invalid);
    p.palette.push_back(c);
  }
  if (!next(name_bytes) || name_bytes > kMaxNameBytes || at + name_bytes > body)
    return fail(ShareCodeError::Invalid);
  p.name.assign(reinterpret_cast<const char*>(bytes.data() + at), name_bytes);
  at += name_bytes;
  if (!ValidUtf8(p.name)) return fail(ShareCodeError::Invalid);
  const int bits = BitsPerCell(colours);
  const size_t cell_count = static_cast<size_t>(size) * size;
  // The length must match exactly, which rejects extra bytes and lets the loop below read
  // bytes[at++] without a test of its own.
  if (body - at != (cell_count * bits + 7) / 8) return fail(ShareCodeError::Invalid);
  uint32_t acc = 0;
  int held = 0;
  while (p.cells.size() < cell_count) {
    // One more byte is always enough, as a cell takes at most 8 bits.
    if (held < bits) {
      acc = (acc << 8) | bytes[at++];
      held += 8;
    }
    held -= bits;
    const uint8_t cell = static_cast<uint8_t>((acc >> held) & ((1u << bits) - 1));
    // The bits can hold more than the palette has: with two colours, 2 bits can still say 3.
    if (cell > colours) return fail(ShareCodeError::Invalid);
    p.cells.push_back(cell);
  }
  return read;
}

}  // namespace workshop
