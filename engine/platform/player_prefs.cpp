/*
 * Keeps named integers and strings in a JSON file and works out the folder for the game's data. A
 * store loads its file once, when constructed, then answers reads from two maps in memory and
 * rewrites the whole file after a change, or once at the end of a batch. A damaged file is copied
 * aside before anything replaces it, while a link or an unreadable file turns saving off. A key is
 * in at most one of the two maps, which both the loader and the setters see to. PlayerPrefs shares
 * one store across the process.
 */
#include "engine/platform/player_prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Creates the folder when missing, then writes the file atomically.
bool WriteAtomically(const fs::path& file, const std::string& text, std::string& error) {
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return CreateUserFolder(folder, &error) && WriteFileAtomically(file, text, &error);
}

// The whole text must be one number that fits an int. from_chars takes no leading plus, so it is
// removed first: "+12" gives 12, while "", "12a" and "3000000000" give nothing.
std::optional<int> DigitsAsInt(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Accepts a number or a string of digits. The unsigned case is tested first because
// is_number_integer is true for unsigned values too. 2147483648 is refused, -2147483648 is
// accepted, and fractions and booleans give nothing.
std::optional<int> AsInt(const json& value) {
  if (value.is_string()) return DigitsAsInt(value.get_ref<const std::string&>());
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v);
  } else if (value.is_number_integer()) {
    auto v = value.get<int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  }
  return std::nullopt;
}

// Keeps log lines short: of seven problems, five are written out, followed by "; and 2 more".
std::string Join(const std::vector<std::string>& problems) {
  constexpr size_t kShown = 5;
  std::string text;
  for (size_t i = 0; i < problems.size() && i < kShown; ++i) text += (i ? "; " : "") + problems[i];
  if (problems.size() > kShown) text += "; and " + std::to_string(problems.size() - kShown) + " more";
  return text;
}

}  // namespace

struct PrefStore::Impl {
  fs::path file;  // empty: the store lives in memory only
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> strings;
  // Also makes a setter save again when it is given the value already stored, so a failed write
  // gets another chance.
  bool lastWriteOk = true;
  // A damaged file that could not be copied aside yet; nothing is written over it until it is.
  bool damagedInPlace = false;
  // Unset for a file that was too large to read; the copy is then made from the file itself.
  std::optional<std::string> damagedText;  // its bytes, when they were read
  // Once set it stays set: Save returns at once, while reads and changes in memory go on working.
  bool savingDisabled = false;
  // Batches nest; only the end of the outermost one saves.
  int batchDepth = 0;
  bool batchChanged = false;
  struct Values {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
    bool lastWriteOk;
  };
  std::optional<Values> undo;  // what an undoable batch goes back to

  void Load();
  std::vector<std::string> ReadEntries(const std::string& text);
  bool CopyDamagedAside(fs::path& aside, std::string& error);
  void RecoverFromDamagedCopy();
  void Save();
  std::string Serialize() const;
};

// Adds every readable entry to the maps and returns one text for each problem, so one bad value
// does not cost the others. An empty result means the file needs no repair.
std::vector<std::string> PrefStore::Impl::ReadEntries(const std::string& text) {
  std::vector<std::string> problems;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // also a number beyond the range of a double
    problems.push_back(std::string("not valid JSON (") + e.what() + ")");
    return problems;
  }
  if (!doc.is_object()) {
    problems.push_back("the top level is not an object");
    return problems;
  }
  for (const auto& [section, entries] : doc.items()) {
    if (section != "int" && section != "string") {
      // An unknown member counts as damage: Serialize would not write it back, so the file is
      // copied aside before it is rewritten.
      problems.push_back("unexpected member \"" + section + "\"");
      continue;
    }
    if (!entries.is_object()) {
      problems.push_back("\"" + section + "\" is not an object");
      continue;
    }
    for (const auto& [key, value] : entries.items()) {
      if (section == "int") {
        if (auto v = AsInt(value))
          ints[key] = *v;
        else
          problems.push_back("\"" + key + "\" is not a 32-bit integer");
      } else {
        if (value.is_string())
          strings[key] = value.get<std::string>();
        else
          problems.push_back("\"" + key + "\" is not a string");
      }
    }
  }
  // Runs after both sections are read, so their order in the file does not matter. It restores the
  // rule that a key is in one map only.
  for (auto it = strings.begin(); it != strings.end();) {
    if (ints.count(it->first)) {
      problems.push_back("\"" + it->first + "\" is both an integer and a string (the integer is kept)");
      it = strings.erase(it);
    } else {
      ++it;
    }
  }
  return problems;
}

// The damaged file stays in place until its copy is stored, so a kill at any moment of the repair
// leaves the progress in prefs.json or in the copy.
bool PrefStore::Impl::CopyDamagedAside(fs::path& aside, std::string& error) {
  std::string base = DamagedCopyName(file);
  aside = base;
  std::error_code ec;
  // The stamp in the name is only exact to the second, so a taken name gets "-1", then "-2".
  // symlink_status does not follow links, so even a link that leads nowhere counts as taken.
  for (int n = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
    aside = base + "-" + std::to_string(n);
  if (damagedText) {
    if (!WriteFileAtomically(aside, *damagedText, &error)) return false;
  } else if (!fs::copy_file(file, aside, ec)) {
    error = ec.message();
    return false;
  }
  // Reached only once the copy is stored. From here on Save may write over the original.
  damagedInPlace = false;
  damagedText.reset();
  return true;
}

// A missing store next to a damaged copy: a kill during an older game's repair, or a store
// removed by hand. The newest copy gives back what can be read of it.
void PrefStore::Impl::RecoverFromDamagedCopy() {
  const std::string prefix = file.filename().string() + std::string(kDamagedCopyMark);
  fs::path newest;
  fs::file_time_type newestTime;
  std::error_code ec;
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Links are skipped here as they are refused when reading. The prefix also matches copies
    // whose names got a number at the end.
    if (it->path().filename().string().rfind(prefix, 0) != 0 || !it->is_regular_file(ec) || it->is_symlink(ec))
      continue;
    fs::file_time_type time = it->last_write_time(ec);
    // Goes by the time of the last write, not by the stamp in the name.
    if (!ec && (newest.empty() || time > newestTime)) newest = it->path(), newestTime = time;
  }
  if (newest.empty()) return;
  FileRead read = ReadRegularFile(newest, kMaxFileBytes, LinkPolicy::Refuse);
  if (read.status != FileRead::Status::Ok) return;
  std::vector<std::string> problems = ReadEntries(read.text);
  // With nothing recovered no store is written, so the file stays missing and the next start
  // searches again.
  if (ints.empty() && strings.empty()) return;
  Log::Warning("Preference file " + file.string() + " is missing; recovered " +
               std::to_string(ints.size() + strings.size()) + " entries from the damaged copy " + newest.string() +
               (problems.empty() ? std::string() : " (" + Join(problems) + ")") + ".");
  // damagedInPlace is false on this path, so Save writes the store directly and the damaged copy
  // stays where it is.
  Save();
}

// Fills the empty maps and decides what may happen to the file: a missing one is looked for among
// damaged copies, one with problems is copied aside and rewritten, and one that is a link or
// cannot be read stays untouched with saving off.
void PrefStore::Impl::Load() {
  FileRead read = ReadRegularFile(file, kMaxFileBytes, LinkPolicy::Refuse);
  std::vector<std::string> problems;
  switch (read.status) {
    case FileRead::Status::Missing:
      RemoveStaleTemporaries(file);
      RecoverFromDamagedCopy();
      return;
    case FileRead::Status::Ok:
      problems = ReadEntries(read.text);
      if (!problems.empty()) damagedText = std::move(read.text);
      break;
    case FileRead::Status::TooLarge:
      // No entry was read, so the store starts empty, and the file goes through the same repair as
      // a damaged one.
      problems.push_back(read.error);
      break;
    case FileRead::Status::Link:
      // Written through, it would change whatever file the link names.
      savingDisabled = true;
      Log::Error("Preference file " + file.string() +
                 " is a symbolic link. It is left where it is and nothing is saved in this run.");
      return;
    case FileRead::Status::Unreadable:
    case FileRead::Status::NotRegular:
      // Nothing says the progress in it is lost: leave it for the player to mend.
      savingDisabled = true;
      Log::Error("Preference file " + file.string() + " cannot be read (" + read.error +
                 "). It is left where it is and nothing is saved in this run.");
      return;
  }
  RemoveStaleTemporaries(file);
  if (problems.empty()) return;

  // Set before the attempt: if copying fails the flag remains, and each later Save tries the copy
  // again before it writes.
  damagedInPlace = true;
  fs::path aside;
  std::string asideError;
  std::string kept = std::to_string(ints.size() + strings.size());
  if (CopyDamagedAside(aside, asideError)) {
    Log::Error("Preference file " + file.string() + " is damaged: " + Join(problems) + ". Kept a copy as " +
               aside.string() + " and started with the " + kept + " entries that could be read.");
    // Replaces the damaged file with the readable entries alone, so the next start finds no
    // problems in it.
    Save();
  } else {
    Log::Error("Preference file " + file.string() + " is damaged: " + Join(problems) +
               ". It could not be copied aside (" + asideError + "), so it is left untouched; started with the " +
               kept + " entries that could be read.");
  }
}

// Both sections are written even when empty. The maps are sorted by key, so equal contents give
// equal text.
std::string PrefStore::Impl::Serialize() const {
  json doc = {{"int", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : ints) doc["int"][key] = value;
  for (const auto& [key, value] : strings) doc["string"][key] = value;
  return doc.dump(1) + "\n";
}

// A store without a file, or with saving off, returns before lastWriteOk is touched, so skipping
// the write does not count as a failure. Inside a batch the change is only noted for EndBatch.
void PrefStore::Impl::Save() {
  if (file.empty() || savingDisabled) return;
  if (batchDepth > 0) {
    batchChanged = true;
    return;
  }
  std::string error;
  fs::path aside;
  bool ok = false;
  if (damagedInPlace && !CopyDamagedAside(aside, error)) {
    error = "the damaged file cannot be copied aside (" + error + ")";
  } else {
    // aside is filled only when this call made the copy.
    if (!aside.empty())
      Log::Info("Kept a copy of the damaged preference file " + file.string() + " as " + aside.string());
    ok = WriteAtomically(file, Serialize(), error);
  }
  // Logs only when the outcome changes: three failed saves in a row give one error line, and the
  // next success gives one info line.
  if (!ok && lastWriteOk)
    Log::Error("Could not save preferences to " + file.string() + ": " + error +
               ". The values stay in memory and are written again with the next change.");
  if (ok && !lastWriteOk) Log::Info("Preferences saved to " + file.string() + " again.");
  lastWriteOk = ok;
}

PrefStore::PrefStore(fs::path file) : impl_(std::make_unique<Impl>()) {
  impl_->file = std::move(file);
  if (!impl_->file.empty()) impl_->Load();
}

PrefStore::~PrefStore() = default;

// A string of digits is converted, so "12" set as a string reads as 12; other text gives the
// fallback.
int PrefStore::GetInt(std::string_view key, int fallback) const {
  if (auto it = impl_->ints.find(key); it != impl_->ints.end()) return it->second;
  if (auto s = impl_->strings.find(key); s != impl_->strings.end()) return DigitsAsInt(s->second).value_or(fallback);
  return fallback;
}

// Integers are not converted the other way: a key set with SetInt gives the fallback here.
std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = impl_->strings.find(key);
  return it == impl_->strings.end() ? std::string(fallback) : it->second;
}

void PrefStore::SetInt(std::string_view key, int value) {
  auto it = impl_->ints.find(key);
  if (it != impl_->ints.end() && it->second == value && impl_->lastWriteOk) return;
  // Without this the key would be in both maps, and the next load would treat the saved file as
  // damaged.
  if (auto s = impl_->strings.find(key); s != impl_->strings.end()) impl_->strings.erase(s);
  impl_->ints.insert_or_assign(std::string(key), value);
  impl_->Save();
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  auto it = impl_->strings.find(key);
  if (it != impl_->strings.end() && it->second == value && impl_->lastWriteOk) return;
  // GetInt looks at the integers first, so an old one left here would hide the new string from it.
  if (auto i = impl_->ints.find(key); i != impl_->ints.end()) impl_->ints.erase(i);
  impl_->strings.insert_or_assign(std::string(key), std::string(value));
  impl_->Save();
}

bool PrefStore::HasKey(std::string_view key) const {
  return impl_->ints.count(key) > 0 || impl_->strings.count(key) > 0;
}

void PrefStore::DeleteKey(std::string_view key) {
  bool erased = false;
  if (auto i = impl_->ints.find(key); i != impl_->ints.end()) impl_->ints.erase(i), erased = true;
  if (auto s = impl_->strings.find(key); s != impl_->strings.end()) impl_->strings.erase(s), erased = true;
  // Deleting a key that does not exist writes nothing, unless an earlier write failed and is still
  // owed.
  if (erased || !impl_->lastWriteOk) impl_->Save();
}

void PrefStore::DeleteAll() {
  impl_->ints.clear();
  impl_->strings.clear();
  impl_->Save();
}

bool PrefStore::lastWriteOk() const { return impl_->lastWriteOk; }
bool PrefStore::savingDisabled() const { return impl_->savingDisabled; }
void PrefStore::DisableSaving() { impl_->savingDisabled = true; }

void PrefStore::BeginBatch(bool undoable) {
  // The values are copied only when the outermost batch begins. An undoable batch inside one that
  // is not undoable therefore cannot be undone.
  if (impl_->batchDepth++ == 0 && undoable) impl_->undo = Impl::Values{impl_->ints, impl_->strings, impl_->lastWriteOk};
}

bool PrefStore::EndBatch() {
  // An inner end returns true because nothing has been written yet: with two begins the depth goes
  // 1, 2, 1, 0, and only the last step saves. An end without a begin changes nothing.
  if (impl_->batchDepth == 0 || --impl_->batchDepth > 0) return true;
  // Taken out before the early return below, so a batch without changes leaves no old values
  // behind.
  std::optional<Impl::Values> undo = std::move(impl_->undo);
  impl_->undo.reset();
  if (!impl_->batchChanged) return true;
  impl_->batchChanged = false;
  // The depth is 0 by now, so Save writes instead of noting the change again.
  impl_->Save();
  if (impl_->lastWriteOk) return true;
  // The failed save left the old file in place, so the maps go back to what they held before the
  // batch, and lastWriteOk with them. Without undo the new values stay in memory and the next
  // change tries to write them.
  if (undo) {
    impl_->ints = std::move(undo->ints);
    impl_->strings = std::move(undo->strings);
    impl_->lastWriteOk = undo->lastWriteOk;
  }
  return false;
}
const fs::path& PrefStore::file() const { return impl_->file; }

namespace {
std::unique_ptr<PrefStore>& GameStore() {
  static std::unique_ptr<PrefStore> store;
  return store;
}
std::optional<fs::path>& DataDirOverride() {
  static std::optional<fs::path> dir;
  return dir;
}
}  // namespace

// Replaces the current store without carrying its values over; references obtained from Store()
// before this call are no longer valid.
void PlayerPrefs::Open(fs::path file) { GameStore() = std::make_unique<PrefStore>(std::move(file)); }

PrefStore& PlayerPrefs::Store() {
  // Before Open there is a store with no file, so values can be set and read but are gone when the
  // process ends.
  if (!GameStore()) GameStore() = std::make_unique<PrefStore>(fs::path());
  return *GameStore();
}

// The first that applies wins: the override, XDG_DATA_HOME, HOME, the home folder in the user
// database, the current folder. With HOME=/home/me the result is /home/me/.local/share/ravelune.
// The folder is not created here.
fs::path DataDir() {
  if (DataDirOverride()) return *DataDirOverride();
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "ravelune";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local" / "share" / "ravelune";
}

// An empty path removes the override. A store that is already open keeps its file.
void SetDataDir(fs::path dir) {
  if (dir.empty())
    DataDirOverride().reset();
  else
    DataDirOverride() = std::move(dir);
}

}  // namespace engine
