#pragma once
// Numbers in interface texts: a text of the texts table holds "{n}" where its number goes.
#include <string>
#include <string_view>

namespace engine {

// The text with every "{n}" replaced by value.
inline std::string FillNumber(std::string_view text, long long value) {
  std::string out(text);
  const std::string number = std::to_string(value);
  for (size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at + number.size()))
    out.replace(at, 3, number);
  return out;
}

}  // namespace engine
