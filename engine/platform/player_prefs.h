#pragma once
// Persistent key-value store of integers and strings: one JSON file in the user's data folder,
// rewritten atomically (temporary file, flush, rename) at every change, or once for a batch of
// changes that belong together. A damaged file is copied aside under another name before the
// repaired store replaces it, reported once in the log, and the store starts with what could be
// read; a missing file next to such a copy is recovered from it. A file that cannot be read at all
// (permissions, not a regular file, a symbolic link) is left where it is and nothing is written
// over it. Absent keys read as 0 or "".
#include <cstddef>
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
  // Larger files are not read: the store of a finished game is well below a megabyte.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;
  // An integer written as a string of digits (a hand-edited file) reads as its number.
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
  // True when the file could not be read and is left untouched: changes stay in memory only.
  bool savingDisabled() const;
  // From now on nothing is written (the game refused to start on this data).
  void DisableSaving();
  // Changes between Begin and End reach the disk as one atomic replace of the file. Nests.
  // An undoable outermost batch whose write fails takes its changes back, so memory keeps
  // agreeing with the disk. EndBatch is false when the outermost batch's changes did not reach
  // the disk.
  void BeginBatch(bool undoable = false);
  bool EndBatch();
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

// The changes made while it lives are written together, so a crash leaves all or none of them.
class PrefsBatch {
 public:
  explicit PrefsBatch(PrefStore& store = PlayerPrefs::Store()) : store_(store) { store_.BeginBatch(); }
  ~PrefsBatch() { store_.EndBatch(); }
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

 private:
  PrefStore& store_;
};

// All or nothing, in memory too: the changes made while it lives are written together, and when
// that write fails they are taken back. Commit says which; leaving without it commits.
class PrefsTransaction {
 public:
  explicit PrefsTransaction(PrefStore& store = PlayerPrefs::Store()) : store_(store) { store_.BeginBatch(true); }
  ~PrefsTransaction() {
    if (!committed_) store_.EndBatch();
  }
  bool Commit() {
    committed_ = true;
    return store_.EndBatch();
  }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  PrefStore& store_;
  bool committed_ = false;
};

// $XDG_DATA_HOME/ravelune, or ~/.local/share/ravelune; overridden by SetDataDir (--data-dir),
// an empty path restores the default.
std::filesystem::path DataDir();
void SetDataDir(std::filesystem::path dir);

}  // namespace engine
