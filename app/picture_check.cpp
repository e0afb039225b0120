/*
 * Collects the picture files below a folder by their extension, then loads and decodes them one by
 * one, gathering a line of text for each that fails. An empty result means that no problem was
 * met.
 */
#include "app/picture_check.h"

#include <algorithm>

#include "engine/sdl/sdl_picture_loader.h"

namespace app {

namespace {
bool IsPictureFile(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Extensions are compared in lower case, so Logo.PNG is checked too. The lambda takes unsigned
  // char because std::tolower is not defined for negative characters.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}
}  // namespace

std::vector<std::string> CheckPictureFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (IsPictureFile(it->path())) files.push_back(it->path());
  // Directory iteration has no specified order; sorting keeps the report in the same order from
  // run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> problems;
  engine::SdlPictureLoader loader;
  for (const std::filesystem::path& file : files) {
    std::error_code typeEc;
    if (!std::filesystem::is_regular_file(file, typeEc)) {  // a FIFO would hang the decoder
      problems.push_back(file.string() + ": is not a regular file");
      continue;
    }
    std::string why;
    engine::PicturePtr picture = loader.Load(file, &why);
    if (!picture || !picture->DecodeNow(&why)) problems.push_back(file.string() + ": cannot be decoded (" + why + ")");
  }
  return problems;
}

}  // namespace app
