/*
 * Works out a clip's duration from container headers. ReadClipLength picks the parser by the
 * leading tags: WAV divides the data size by the byte rate, while Ogg divides the last sample
 * position by the sample rate. Both read small ranges through ReadRange, so the sound data is
 * never decoded, and failures leave through Fail with a reason.
 */
#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian, whatever the host: the bytes 44 AC (hex) give 0xAC44, or 44100.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint64_t U64(const uint8_t* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }
// The caller must make sure that tag.size() bytes are readable at p.
bool Tag(const uint8_t* p, std::string_view tag) { return std::memcmp(p, tag.data(), tag.size()) == 0; }

std::optional<float> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Returns fewer bytes than asked at the end of the file, so callers check the size. The buffer is
// allocated before reading, so count must be bounded by the caller.
Bytes ReadRange(std::ifstream& in, uint64_t offset, uint64_t count) {
  Bytes bytes(count);
  // An earlier short read leaves the stream failed, and reads would keep failing without this.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return bytes;
}

std::optional<float> WavLength(std::ifstream& in, uint64_t fileSize, std::string* error) {
  uint32_t byteRate = 0;
  // Chunks start after "RIFF", a four-byte size and "WAVE".
  uint64_t pos = 12;
  while (pos + 8 <= fileSize) {
    Bytes chunk = ReadRange(in, pos, 8);
    if (chunk.size() < 8) break;
    uint64_t size = U32(&chunk[4]);
    if (Tag(&chunk[0], "fmt ")) {
      Bytes fmt = ReadRange(in, pos + 8, std::min<uint64_t>(size, 16));
      if (fmt.size() < 16) return Fail(error, "WAV format chunk is too short");
      byteRate = U32(&fmt[8]);
    } else if (Tag(&chunk[0], "data")) {
      if (byteRate == 0) return Fail(error, "WAV data comes before a valid format chunk");
      // A writer killed mid-recording can leave a size past the end; count what is there.
      uint64_t present = std::min<uint64_t>(size, fileSize - (pos + 8));
      // For example, 352800 bytes at 176400 bytes per second (44.1 kHz, stereo, 16 bit) last 2 s.
      return static_cast<float>(static_cast<double>(present) / byteRate);
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes. The
    // 64-bit position cannot wrap on a 32-bit size.
    pos += 8 + size + (size & 1);
  }
  return Fail(error, "WAV file has no data chunk");
}

struct OggStream {
  uint32_t serial = 0;
  double rate = 0;
  uint64_t skip = 0;  // samples to drop at the start (Opus pre-skip)
};

std::optional<float> OggLength(std::ifstream& in, uint64_t fileSize, std::string* error) {
  Bytes head = ReadRange(in, 0, std::min<uint64_t>(fileSize, 4096));
  if (head.size() < 28) return Fail(error, "Ogg file is too short");
  // Byte 26 counts the segment table entries that follow the 27-byte page header; with one entry
  // the first packet starts at 28.
  size_t packet = 27 + head[26];
  // The 19 bytes cover every read through id below.
  if (head.size() < packet + 19) return Fail(error, "Ogg first page is too short");
  OggStream stream;
  stream.serial = U32(&head[14]);
  const uint8_t* id = &head[packet];
  if (id[0] == 1 && Tag(id + 1, "vorbis")) {
    stream.rate = U32(id + 12);
  } else if (Tag(id, "OpusHead")) {
    stream.rate = 48000;  // Opus positions always count 48 kHz samples
    stream.skip = U16(id + 10);
  } else {
    return Fail(error, "Ogg stream is neither Vorbis nor Opus");
  }
  if (stream.rate <= 0) return Fail(error, "Ogg stream has no sample rate");

  // The last page of the stream carries the position of its last sample. Pages are at most
  // 65307 bytes, so the last one starts within the final 64 KiB.
  uint64_t tailStart = fileSize > 65536 + 27 ? fileSize - 65536 - 27 : 0;
  Bytes tail = ReadRange(in, tailStart, fileSize - tailStart);
  // Searches backwards from the last place a whole page header fits. The index is unsigned, so the
  // loop leaves at 0 before the decrement could wrap.
  for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
    if (tail.size() >= 27 && Tag(&tail[i], "OggS") && U32(&tail[i + 14]) == stream.serial) {
      uint64_t granule = U64(&tail[i + 6]);
      // All ones marks a page on which no packet ends, so an earlier page is tried.
      if (granule != ~uint64_t{0}) {
        // With a skip of 312, position 96312 leaves 96000 samples, or 2 s at 48 kHz. A position
        // within the skip gives 0 instead of wrapping.
        uint64_t samples = granule > stream.skip ? granule - stream.skip : 0;
        return static_cast<float>(static_cast<double>(samples) / stream.rate);
      }
    }
    if (i == 0) break;
  }
  return Fail(error, "Ogg file has no page with a sample position");
}

}  // namespace

std::optional<float> ReadClipLength(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, "cannot open the file");
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which becomes size 0.
  auto size = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));
  Bytes magic = ReadRange(in, 0, 12);
  if (magic.size() >= 12 && Tag(&magic[0], "RIFF") && Tag(&magic[8], "WAVE")) return WavLength(in, size, error);
  if (magic.size() >= 4 && Tag(&magic[0], "OggS")) return OggLength(in, size, error);
  return Fail(error, "unknown audio format (WAV and Ogg are read)");
}

}  // namespace engine
