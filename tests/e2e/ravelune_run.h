#pragma once
// Runs the real program headless on a script, with its data, cloud and screenshot folders in a
// temporary folder, and reads back its outcome, its progress and its screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/sdl_picture_loader.h"
#include "tests/support/temp_dir.h"

namespace e2e {

struct Outcome {
  int status = -1;
  std::string log;
};

inline Outcome Ravelune(const engine::test::TempDir& dir, const std::string& script, const std::string& extra = "") {
  engine::test::WriteText(dir / "run.txt", script);
  std::string command = std::string("'") + RAVELUNE_BINARY + "' --headless --data-dir '" + (dir / "data").string() +
                        "' --cloud-dir '" + (dir / "cloud").string() + "' --script '" + (dir / "run.txt").string() +
                        "' --screenshot-dir '" + (dir / "shots").string() + "' " + extra + " 2>'" +
                        (dir / "log.txt").string() + "'";
  int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.log = engine::test::ReadText(dir / "log.txt");
  return run;
}

inline engine::PicturePtr Shot(const engine::test::TempDir& dir, const std::string& name) {
  std::string error;
  auto picture = engine::SdlPictureLoader().Load(dir / "shots" / (name + ".png"), &error);
  EXPECT_TRUE(picture) << name << ": " << error;
  return picture;
}

// The layouts of every shipped content version, oldest first (by file name).
inline std::vector<nlohmann::json> ShippedContentVersions() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets/JsonFiles/ContentVersions"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<nlohmann::json> versions;
  for (const auto& file : files)
    versions.push_back(nlohmann::json::parse(engine::test::ReadText(file), nullptr, true, true));
  return versions;
}

// The version of the shipped content (its latest file in JsonFiles/ContentVersions). Stored
// progress without it counts the slots of the first content and is carried over at start.
inline int ShippedContentVersion() {
  int latest = 0;
  for (const nlohmann::json& version : ShippedContentVersions()) latest = std::max(latest, version["version"].get<int>());
  return latest;
}

// The progress the run left in its data folder.
inline nlohmann::json Prefs(const engine::test::TempDir& dir) {
  return nlohmann::json::parse(engine::test::ReadText(dir / "data/prefs.json"));
}

// How many distinct colours a coarse grid of samples finds: a drawn screen has many, a blank
// or single-colour one has one or two.
inline size_t Colours(const engine::Picture& shot) {
  std::set<uint32_t> seen;
  for (int y = 0; y < shot.height(); y += 24)
    for (int x = 0; x < shot.width(); x += 24) {
      engine::Color32 c = shot.GetPixel(x, y);
      seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    }
  return seen.size();
}

}  // namespace e2e
