#pragma once
// One PNG showing every stage picture large, with its pieces outlined and its number and name,
// to judge at a glance whether the pictures read well.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pictures/cell_picture.h"

namespace pictures {

struct SheetEntry {
  const CellPicture* picture;
  int piece;  // side of a piece, for the outlines
  std::string label;
};

bool WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& file, std::string* error);

}  // namespace pictures
