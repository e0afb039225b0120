#pragma once
// A list of listeners called in the order they were added (a button's onClick, ...).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Listeners may add or remove listeners while being called; the call uses the list as it was.
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& listener : snapshot)
      if (listener) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
