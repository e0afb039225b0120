// ravelune-check-puzzles [ASSETS_DIR]: checks every chapter record and puzzle of the content,
// prints the per-chapter table and exits non-zero on any problem.
#include <iostream>

#include "tools/puzzle/content_check.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
    std::cerr << "usage: ravelune-check-puzzles [ASSETS_DIR]\n";
    return 2;
  }
  const std::filesystem::path assets = argc == 2 ? argv[1] : RAVELUNE_SOURCE_ASSETS;
  const puzzle::ContentReport report = puzzle::CheckContent(puzzle::LoadContent(assets));
  puzzle::PrintContentReport(report, std::cout);
  return report.ok() ? 0 : 1;
}
