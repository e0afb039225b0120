#pragma once
// The values a graphic's items are made from, besides its place on the canvas and the groups'
// opacity, written out as bytes: when they read the same as last frame's, the kept draw list
// keeps the graphic's items instead of asking it for them again.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class DrawState {
 public:
  // A plain value, or a struct of them without padding (its padding bytes would read as a change
  // on every frame), copied in one go.
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "plain values only");
    Put(&value, sizeof value);
  }
  void Add(std::string_view text) {
    Add(text.size());
    Put(text.data(), text.size());
  }
  void Add(const std::string& text) { Add(std::string_view(text)); }
  void Clear() { size_ = 0; }
  std::string_view bytes() const { return {bytes_.data(), size_}; }

 private:
  // The buffer is kept from graphic to graphic, so a write is a bounds check and a copy.
  void Put(const void* data, size_t size) {
    if (size > bytes_.size() - size_) bytes_.resize(std::max(2 * bytes_.size(), size_ + size + 256));
    std::memcpy(bytes_.data() + size_, data, size);
    size_ += size;
  }

  std::vector<char> bytes_;
  size_t size_ = 0;
};

}  // namespace engine
