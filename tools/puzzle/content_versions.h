#pragma once
// The content's versions: one layout of clear slots per version (puzzle/content_layout.h), kept
// so the game can carry old progress over. A new version is written whenever the picture tool
// makes content whose slots hold other stages or other pictures than the latest version's.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "puzzle/content_layout.h"
#include "tools/puzzle/content_check.h"

namespace puzzle {

// The slots of the content as it is now (version 0: not numbered yet).
ContentLayout LayoutOfContent(const Content& content);

// Every version file below assets, oldest first; unreadable files go to errors.
std::vector<ContentLayout> ReadContentVersions(const std::filesystem::path& assets, std::vector<std::string>& errors);

// Errors when the versions are not numbered 1, 2, ... or the latest does not describe the content.
std::vector<std::string> CheckContentVersions(const Content& content, const std::filesystem::path& assets);

// Former English names of stages, by chapter and current name.
using FormerNames = std::map<std::pair<int, std::string>, std::vector<std::string>>;

// Writes version N+1 when the content's slots differ from version N (or version 1 when there is
// none), naming each stage's former names. False, with the reason in error, when a file cannot be
// read or written.
bool RecordContentVersion(const std::filesystem::path& assets, const FormerNames& formerly, std::string* error,
                          int* version = nullptr);

}  // namespace puzzle
