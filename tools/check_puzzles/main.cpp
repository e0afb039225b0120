// ravelune-check-puzzles [--bands FILE] [--puzzles] [ASSETS_DIR]: checks every chapter record and
// puzzle of the content and its difficulty against the chapters' bands, prints the per-chapter
// tables (and with --puzzles every puzzle's difficulty) and exits non-zero on any problem.
#include <iostream>

#include "tools/puzzle/content_check.h"
#include "tools/puzzle/content_versions.h"
#include "tools/puzzle/difficulty_report.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = RAVELUNE_SOURCE_ASSETS;
  std::filesystem::path bands_file = RAVELUNE_SOURCE_BANDS;
  bool per_puzzle = false, assets_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--bands" && i + 1 < argc) {
      bands_file = argv[++i];
    } else if (arg == "--puzzles") {
      per_puzzle = true;
    } else if (!arg.starts_with("-") && !assets_given) {
      assets = arg, assets_given = true;
    } else {
      std::cerr << "usage: ravelune-check-puzzles [--bands FILE] [--puzzles] [ASSETS_DIR]\n";
      return 2;
    }
  }
  const puzzle::Content content = puzzle::LoadContent(assets);
  puzzle::ContentReport report = puzzle::CheckContent(content);
  for (std::string& error : puzzle::CheckContentVersions(content, assets)) report.errors.push_back(std::move(error));
  std::string error;
  if (const auto bands = puzzle::ReadDifficultyBands(bands_file, &error))
    puzzle::CheckDifficultyBands(*bands, report);
  else
    report.errors.push_back(error);
  if (per_puzzle) puzzle::PrintPuzzleDifficulties(report, std::cout);
  puzzle::PrintDifficultyTable(report, std::cout);
  puzzle::PrintContentReport(report, std::cout);
  return report.ok() ? 0 : 1;
}
