#pragma once
// Splitting and strict number parsing for the game's small text formats (stage names, clear
// lists, cloud texts).
#include <optional>
#include <string_view>
#include <vector>

// Every piece between separators, empty pieces included ("a,,b" gives three).
std::vector<std::string_view> SplitTokens(std::string_view text, char separator);

// A decimal int made of digits only (an optional leading '-'); nothing else, no overflow.
std::optional<int> ParseDecimal(std::string_view text);
