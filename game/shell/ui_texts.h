#pragma once
// The game's interface texts in English and Korean: every file of assets/texts/ holds an object
// of keys, each {"en": "...", "ko": "..."}; files are read once, in name order, the first time a
// text is asked for (again after the asset folder changes). Screens own a file each so their
// texts stay together.
#include <string>
#include <string_view>
#include <vector>

namespace UiTexts {

// The text of key in the player's language (Utility::GetLanguage). A missing key is logged once
// and reads as the key itself, so the gap shows on screen instead of an empty label.
const std::string& Get(std::string_view key);
// The text of key in language 0 (English) or 1 (Korean).
const std::string& Get(std::string_view key, int language);
bool Has(std::string_view key);

struct Problem {
  std::string file;
  std::string message;
};
// Malformed files, entries without both languages, keys defined twice.
std::vector<Problem> Check();

}  // namespace UiTexts
