// Seeded mutations of what the workshop reads from outside: share codes (damaged text, and
// hostile bytes under a checksum that holds) and the puzzle files of the data folder. None may
// crash, hang or trip a sanitizer; what is accepted must be a sound puzzle.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "game/workshop/my_puzzles.h"
#include "game/workshop/share_code.h"
#include "tests/game/workshop/random_puzzle.h"
#include "tests/reliability/mutator.h"
#include "tests/support/temp_dir.h"

namespace {

using reliability::Mutator;
using workshop::WorkshopPuzzle;

WorkshopPuzzle Sample(std::mt19937& random, int size, int colours) {
  return workshop::test::RandomPuzzle(random, size, colours, "하트 heart");
}

void ExpectSound(const workshop::ShareCodeRead& read, const std::string& context) {
  if (read.error != workshop::ShareCodeError::None) {
    ASSERT_TRUE(read.puzzle.cells.empty()) << context;
    return;
  }
  ASSERT_EQ(read.puzzle.Problem(), "") << context;
  // What was accepted travels on unchanged.
  const workshop::ShareCodeRead again = workshop::DecodeShareCode(workshop::EncodeShareCode(read.puzzle));
  ASSERT_EQ(again.error, workshop::ShareCodeError::None) << context;
  ASSERT_EQ(again.puzzle.cells.size(), read.puzzle.cells.size()) << context;
}

// The code's own framing, written here independently so bytes of any kind can be wrapped.
std::string Wrap(std::vector<uint8_t> bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text = "RV1-";
  uint32_t acc = 0;
  int held = 0;
  for (uint8_t b : bytes) {
    acc = (acc << 8) | b;
    for (held += 8; held >= 6; held -= 6) text += kAlphabet[(acc >> (held - 6)) & 63];
  }
  if (held > 0) text += kAlphabet[(acc << (6 - held)) & 63];
  return text;
}

TEST(WorkshopFuzz, DamagedShareCodes) {
  std::mt19937 random(28);
  Mutator mutate(28);
  for (int round = 0; round < 4000; ++round) {
    const std::string code = workshop::EncodeShareCode(Sample(random, workshop::kSizes[round % 4], 1 + round % 6));
    ExpectSound(workshop::DecodeShareCode(mutate.Mutate(code)), "round " + std::to_string(round));
  }
}

TEST(WorkshopFuzz, HostileBytesUnderAGoodChecksum) {
  std::mt19937 random(29);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 4000; ++round) {
    std::vector<uint8_t> bytes;
    if (round % 2) {
      // Plausible heads (a size, a colour count) over random bodies of random length.
      bytes = {static_cast<uint8_t>(workshop::kSizes[round % 4]), static_cast<uint8_t>(round % 9)};
    }
    const int length = std::uniform_int_distribution<int>(0, 200)(random);
    for (int i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>(byte(random)));
    ExpectSound(workshop::DecodeShareCode(Wrap(bytes)), "round " + std::to_string(round));
  }
}

TEST(WorkshopFuzz, PuzzleFiles) {
  engine::test::TempDir dir;
  workshop::MyPuzzles store(dir / "puzzles");
  std::mt19937 random(30);
  Mutator mutate(30);
  for (int round = 0; round < 1500; ++round) {
    WorkshopPuzzle puzzle = Sample(random, workshop::kSizes[round % 4], 1 + round % 6);
    puzzle.id = "puzzle-0001";
    engine::test::WriteText(dir / "puzzles/puzzle-0001.json", mutate.Mutate(workshop::FormatPuzzleFile(puzzle)));
    engine::LogCapture log;
    for (const WorkshopPuzzle& loaded : store.LoadAll()) ASSERT_EQ(loaded.Problem(), "") << "round " << round;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "puzzles")) std::filesystem::remove(entry.path());
  }
}

}  // namespace
