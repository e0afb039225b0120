#pragma once
// The values a graphic's items are made from, besides its place on the canvas and the groups'
// opacity, written out as bytes: when they read the same as last frame's, the kept draw list
// keeps the graphic's items instead of asking it for them again.
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class DrawState {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>, "plain values only");
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void Add(std::string_view text) {
    Add(text.size());
    bytes_.append(text);
  }
  void Add(const std::string& text) { Add(std::string_view(text)); }
  void Clear() { bytes_.clear(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
