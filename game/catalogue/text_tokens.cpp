/*
 * Splits and parses text without copying it: the tokens are views, so the caller's text must
 * outlive them.
 */
#include "game/catalogue/text_tokens.h"

#include <charconv>

std::vector<std::string_view> SplitTokens(std::string_view text, char separator) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    // Empty text gives one empty token, and so does the end after a trailing separator.
    if (end == std::string_view::npos) {
      tokens.push_back(text.substr(start));
      return tokens;
    }
    tokens.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  if (text.empty() || text.front() == '+') return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so "12a" ends early and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
