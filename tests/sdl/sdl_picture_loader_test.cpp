#include "engine/sdl/sdl_picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Writes a 3 x 2 PNG in the given surface format: top row red, green, blue; bottom row white,
// black, and a half-transparent grey where the format has alpha.
std::filesystem::path WritePng(const std::filesystem::path& file, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
  if (!s) return {};
  const Uint8 rgba[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                               {{255, 255, 255, 255}, {0, 0, 0, 255}, {128, 128, 128, 128}}};
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 3; ++x) {
      const Uint8* c = rgba[row][x];
      auto* line = static_cast<Uint8*>(s->pixels) + row * s->pitch;
      reinterpret_cast<Uint32*>(line)[x] = SDL_MapRGBA(s->format, c[0], c[1], c[2], c[3]);
    }
  int rc = IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return rc == 0 ? file : std::filesystem::path();
}

TEST(SdlPictureLoader, ReadsPngWithBottomRowFirstInAnySourceFormat) {
  test::TempDir dir;
  struct Case {
    const char* name;
    Uint32 format;
    uint8_t greyAlpha;
  };
  for (Case c : {Case{"rgba", SDL_PIXELFORMAT_RGBA32, 128}, Case{"argb", SDL_PIXELFORMAT_ARGB8888, 128},
                 Case{"rgb", SDL_PIXELFORMAT_RGB888, 255}}) {
    SCOPED_TRACE(c.name);
    auto file = WritePng(dir / (std::string(c.name) + ".png"), c.format);
    ASSERT_FALSE(file.empty()) << IMG_GetError();
    std::string error;
    PicturePtr p = SdlPictureLoader().Load(file, &error);
    ASSERT_NE(p, nullptr) << error;
    ASSERT_EQ(p->width(), 3);
    ASSERT_EQ(p->height(), 2);
    EXPECT_EQ(p->GetPixel(0, 1), (Color32{255, 0, 0, 255}));  // top-left of the image
    EXPECT_EQ(p->GetPixel(2, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(p->GetPixel(0, 0), (Color32{255, 255, 255, 255}));  // bottom-left
    EXPECT_EQ(p->GetPixel(1, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(p->GetPixel(2, 0), (Color32{128, 128, 128, c.greyAlpha}));
  }
}

TEST(SdlPictureLoader, UnreadableFileGivesNullAndReason) {
  test::TempDir dir;
  test::WriteText(dir / "broken.png", "not a png");
  for (const char* name : {"broken.png", "absent.png"}) {
    std::string error;
    EXPECT_EQ(SdlPictureLoader().Load(dir / name, &error), nullptr) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

// A few megabytes of PNG can claim 30,000 x 30,000 pixels, 3.6 GB once decoded: refused from the
// header, saying why.
TEST(SdlPictureLoader, APictureTooLargeToHoldIsRefusedUnread) {
  test::TempDir dir;
  auto header = [](uint32_t w, uint32_t h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
    return png + std::string(64, '\0');
  };
  // A JPEG's size stands in its frame header, after any other segments.
  auto jpeg = [](int w, int h) {
    std::string file = "\xff\xd8\xff\xe0";
    file += std::string("\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 16);
    file += "\xff\xc0";
    file += std::string("\0\x11\x08", 3);
    for (int v : {h, w}) file += {static_cast<char>(v >> 8), static_cast<char>(v & 0xff)};
    return file + std::string(64, '\0');
  };
  test::WriteText(dir / "huge.png", header(30000, 30000));
  test::WriteText(dir / "wide.png", header(1u << 24, 2));
  test::WriteText(dir / "huge.jpg", jpeg(30000, 30000));
  for (const char* name : {"huge.png", "wide.png", "huge.jpg"}) {
    std::string error;
    EXPECT_EQ(SdlPictureLoader().Load(dir / name, &error), nullptr) << name;
    EXPECT_NE(error.find("pictures of up to 16777216 pixels"), std::string::npos) << error;
  }
}

// A PNG is only decoded when its pixels are first wanted: a damaged body shows then, as a
// transparent picture and a warning naming the file, or as a reason from DecodeNow.
TEST(SdlPictureLoader, PngPixelsAreDecodedOnFirstUse) {
  test::TempDir dir;
  auto file = WritePng(dir / "cut.png", SDL_PIXELFORMAT_RGBA32);
  ASSERT_FALSE(file.empty()) << IMG_GetError();
  std::string error;
  PicturePtr sound = SdlPictureLoader().Load(file, &error);
  ASSERT_NE(sound, nullptr) << error;
  EXPECT_FALSE(sound->decoded());
  EXPECT_EQ(sound->GetPixel(1, 0), (Color32{0, 0, 0, 255}));
  EXPECT_TRUE(sound->decoded());

  std::filesystem::resize_file(file, 40);  // the header stays, the pixels go
  PicturePtr cut = SdlPictureLoader().Load(file, &error);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->width(), 3);
  EXPECT_FALSE(cut->DecodeNow(&error));
  EXPECT_FALSE(error.empty());
  LogCapture log;
  PicturePtr drawn = SdlPictureLoader().Load(file, &error);
  EXPECT_EQ(drawn->GetPixel(1, 0), Color32{});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
}

}  // namespace
}  // namespace engine
