#pragma once
// Persistent key-value store of integers and strings: one JSON file in the user's data folder,
// rewritten atomically (temporary file, flush, rename) at every change. A damaged file is kept
// aside under another name, reported once in the log, and the store starts with what could be
// read. Absent keys read as 0 or "".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
 public:
  // An empty path gives a store that lives in memory only.
  explicit PrefStore(std::filesystem::path file);
  ~PrefStore();
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // False when the last write to disk failed (the values stay in memory and are written
  // again with the next change).
  bool lastWriteOk() const;
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The game's store, reached statically as the game code expects.
class PlayerPrefs {
 public:
  static void Open(std::filesystem::path file);  // replaces the store in use
  static PrefStore& Store();                     // opens an in-memory-only store if none
  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return Store().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
};

// $XDG_DATA_HOME/ravelune, or ~/.local/share/ravelune; overridden by SetDataDir (--data-dir),
// an empty path restores the default.
std::filesystem::path DataDir();
void SetDataDir(std::filesystem::path dir);

}  // namespace engine
