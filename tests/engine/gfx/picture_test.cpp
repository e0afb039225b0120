/*
 * Checks the pixel storage of Picture and the cache behind Pictures. The pixel tests fill a small
 * picture with colours that tell their position, then read and write blocks that reach over its
 * edges. The cache test swaps in a loader that notes each file it is asked for, so a repeated Load
 * can be told apart from a cache hit. Loader and asset root are shared by the process, so they are
 * put back at the end.
 */
#include "engine/gfx/picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine {
namespace {

// Pixel (x, y) gets a colour that encodes its position, so misplaced reads show which pixel came.
Color32 At(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255}; }
constexpr Color32 kClear{};

// Width and height must stay within 256, because At keeps each coordinate in one byte.
Picture Numbered(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, At(x, y));
  return p;
}

TEST(Picture, BlockReadsStartBottomLeftAndAreTransparentOutside) {
  Picture p = Numbered(4, 3);
  EXPECT_EQ(Picture(2, 2).GetPixel(1, 1), kClear);
  EXPECT_EQ(p.pixels()[1 * 4 + 2], At(2, 1));  // row 0 of the storage is the bottom row

  auto block = p.GetPixels(1, 1, 2, 2);
  EXPECT_EQ(block, (std::vector<Color32>{At(1, 1), At(2, 1), At(1, 2), At(2, 2)}));

  auto overlapping = p.GetPixels(3, 2, 2, 2);  // only (3, 2) is inside
  // The block covers x 3 to 4 and y 2 to 3 of a 4 by 3 picture; pixels outside still take their
  // place in the result, so its size is that of the request.
  EXPECT_EQ(overlapping, (std::vector<Color32>{At(3, 2), kClear, kClear, kClear}));
  auto below = p.GetPixels(-1, -1, 2, 1);
  EXPECT_EQ(below, (std::vector<Color32>{kClear, kClear}));
  EXPECT_EQ(p.GetPixel(4, 0), kClear);
  EXPECT_EQ(p.GetPixel(0, -1), kClear);
  EXPECT_TRUE(p.GetPixels(0, 0, 0, 3).empty());
}

TEST(Picture, WritesOutsideAreIgnoredAndApplyBumpsVersion) {
  Picture p(3, 3);
  p.SetPixel(3, 0, At(9, 9));
  p.SetPixel(-1, 2, At(9, 9));
  p.SetPixels(2, 2, 2, 2, {At(0, 0), At(1, 0), At(0, 1), At(1, 1)});
  EXPECT_EQ(p.GetPixel(2, 2), At(0, 0));
  // Of the 2 by 2 block at (2, 2) one pixel lands inside, so 8 of the 9 stay clear.
  EXPECT_EQ(std::count(p.pixels().begin(), p.pixels().end(), kClear), 8);

  LogCapture log;
  p.SetPixels(0, 0, 2, 2, {At(5, 5)});  // too few pixels: refused, not read past the end
  EXPECT_EQ(p.GetPixel(0, 0), kClear);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetPixels"));

  p.Fill(At(1, 2));
  EXPECT_EQ(p.GetPixel(2, 2), At(1, 2));
  uint64_t before = p.version();
  p.Apply();
  EXPECT_GT(p.version(), before);
}

class CountingLoader : public PictureLoader {
 public:
  explicit CountingLoader(std::vector<std::string>* calls) : calls_(calls) {}
  PicturePtr Load(const std::filesystem::path& file, std::string* error) override {
    calls_->push_back(file.string());
    if (file.filename() == "missing.png") {
      *error = "no such file";
      return nullptr;
    }
    return std::make_shared<Picture>(2, 2);
  }

 private:
  // Not owned: the vector has to outlive the loader, which Pictures holds until SetLoader replaces
  // it.
  std::vector<std::string>* calls_;
};

TEST(Pictures, LoadsFromTheAssetRootOnceAndWarnsOnFailure) {
  auto previousRoot = AssetRoot();
  SetAssetRoot("/content");
  std::vector<std::string> calls;
  Pictures::SetLoader(std::make_unique<CountingLoader>(&calls));
  LogCapture log;

  PicturePtr atlas = Pictures::Load("atlas/atlas.png");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(Pictures::Load("atlas/atlas.png"), atlas);
  EXPECT_EQ(calls, std::vector<std::string>{"/content/atlas/atlas.png"});
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(Pictures::Load("art/missing.png"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/content/art/missing.png"));
  EXPECT_TRUE(log.Contains("no such file"));

  // The same relative name under another root is another file, so the cached picture must not
  // answer for it.
  SetAssetRoot("/other");
  EXPECT_NE(Pictures::Load("atlas/atlas.png"), atlas);
  SetAssetRoot("/content");
  Pictures::ClearCache();
  // The old picture is still held by atlas, so a new one cannot happen to get the same address.
  EXPECT_NE(Pictures::Load("atlas/atlas.png"), atlas);

  // Nothing holds the picture any more: it is freed, and loaded afresh when wanted again.
  std::weak_ptr<Picture> held = atlas;
  atlas.reset();
  // The cache does not keep a picture alive by itself; the last PicturePtr outside it does.
  EXPECT_TRUE(held.expired());
  calls.clear();
  EXPECT_NE(Pictures::Load("atlas/atlas.png"), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"/content/atlas/atlas.png"});

  Pictures::SetLoader(nullptr);
  log.Clear();
  EXPECT_EQ(Pictures::Load("atlas/other.png"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no picture loader"));
  SetAssetRoot(previousRoot);
}

}  // namespace
}  // namespace engine
