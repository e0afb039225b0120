#pragma once
// Small audio files written byte by byte, so the tests know exactly what the headers say.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

using Bytes = std::vector<uint8_t>;

inline void Put(Bytes& b, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) b.push_back(i < 8 ? static_cast<uint8_t>(value >> (8 * i)) : 0);
}
inline void Put(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

inline void Save(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// 16-bit mono PCM of the given length. An odd-sized "LIST" chunk before the data checks that
// chunk padding is followed; declaredExtra claims more data than the file holds.
inline void WriteWav(const std::filesystem::path& file, double seconds, int rate = 8000, bool listChunk = false,
                     uint32_t declaredExtra = 0) {
  uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
  Bytes b;
  Put(b, "RIFF");
  Put(b, 0, 4);  // nobody checks the RIFF size
  Put(b, "WAVEfmt ");
  Put(b, 16, 4);
  Put(b, 1, 2);  // PCM
  Put(b, 1, 2);  // mono
  Put(b, rate, 4);
  Put(b, rate * 2, 4);  // bytes per second
  Put(b, 2, 2);
  Put(b, 16, 2);
  if (listChunk) {
    Put(b, "LIST");
    Put(b, 3, 4);
    Put(b, "abc");
    b.push_back(0);  // pad byte
  }
  Put(b, "data");
  Put(b, data + declaredExtra, 4);
  b.resize(b.size() + data, 0);
  Save(file, b);
}

inline Bytes OggPage(uint64_t granule, uint32_t serial, uint32_t sequence, const Bytes& packet) {
  Bytes b;
  Put(b, "OggS");
  b.push_back(0);
  b.push_back(sequence == 0 ? 2 : 0);
  Put(b, granule, 8);
  Put(b, serial, 4);
  Put(b, sequence, 4);
  Put(b, 0, 4);  // checksum, not checked by the length reader
  b.push_back(1);
  b.push_back(static_cast<uint8_t>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
  return b;
}

// An Ogg stream of a Vorbis or Opus identification page, a filler page and a last page whose
// position is lastGranule, followed by a page of another stream that must not be taken for it.
inline void WriteOgg(const std::filesystem::path& file, bool opus, uint32_t rate, uint64_t lastGranule,
                     uint16_t preSkip = 0) {
  Bytes id;
  if (opus) {
    Put(id, "OpusHead");
    id.push_back(1);
    id.push_back(2);
    Put(id, preSkip, 2);
    Put(id, rate, 4);  // the input rate, which the length does not depend on
    Put(id, 0, 3);
  } else {
    id.push_back(1);
    Put(id, "vorbis");
    Put(id, 0, 4);
    id.push_back(2);
    Put(id, rate, 4);
    Put(id, 0, 13);
  }
  Bytes b = OggPage(0, 77, 0, id);
  Bytes filler = OggPage(lastGranule / 2, 77, 1, Bytes(200, 0x4f));
  Bytes last = OggPage(lastGranule, 77, 2, Bytes(50, 1));
  Bytes foreign = OggPage(lastGranule * 10, 99, 0, Bytes(10, 1));
  b.insert(b.end(), filler.begin(), filler.end());
  b.insert(b.end(), last.begin(), last.end());
  b.insert(b.end(), foreign.begin(), foreign.end());
  Save(file, b);
}

}  // namespace engine::test
