/*
 * Checks that clip lengths are read from WAV, Ogg Vorbis and Opus files, and that unreadable files
 * give no value but an error text.
 */
#include "engine/audio/clip_length.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/audio_files.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(ClipLength, ReadsWavAndOggHeaders) {
  test::TempDir dir;
  test::WriteWav(dir / "one.wav", 1.0);
  test::WriteWav(dir / "listed.wav", 0.5, 22050, /*listChunk=*/true);
  // The header claims more data than the file holds; the length must follow the data present, 0.25
  // s.
  test::WriteWav(dir / "cut.wav", 0.25, 8000, false, /*declaredExtra=*/8000);
  test::WriteOgg(dir / "vorbis.ogg", /*opus=*/false, 44100, 88200);
  // Opus positions count at 48 kHz whatever the input rate, and the pre-skip is not heard: (48312
  // - 312) / 48000 = 1 s.
  test::WriteOgg(dir / "opus.opus", /*opus=*/true, 44100, 48000 + 312, /*preSkip=*/312);

  struct Case {
    const char* file;
    float seconds;
  };
  for (Case c : {Case{"one.wav", 1.0f}, Case{"listed.wav", 0.5f}, Case{"cut.wav", 0.25f}, Case{"vorbis.ogg", 2.0f},
                 Case{"opus.opus", 1.0f}}) {
    std::string error;
    auto length = ReadClipLength(dir / c.file, &error);
    ASSERT_TRUE(length.has_value()) << c.file << ": " << error;
    EXPECT_NEAR(*length, c.seconds, 1e-4) << c.file;
  }
}

TEST(ClipLength, RefusesWhatItCannotRead) {
  test::TempDir dir;
  test::WriteText(dir / "text.ogg", "hello, not audio");
  test::WriteText(dir / "short.ogg", "OggS");
  // A RIFF/WAVE header with no chunks after it.
  test::Bytes noData;
  test::Put(noData, "RIFF");
  test::Put(noData, 0, 4);
  test::Put(noData, "WAVE");
  test::Save(dir / "nodata.wav", noData);
  for (const char* name : {"text.ogg", "short.ogg", "nodata.wav", "absent.wav"}) {
    std::string error;
    EXPECT_FALSE(ReadClipLength(dir / name, &error).has_value()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace engine
