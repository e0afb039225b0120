#pragma once
// Single-instance base for plain classes. The derived class keeps its constructors private and
// befriends Singleton<T>, so the only way to get one is Instance():
//
//   class GPGSMgr : public Singleton<GPGSMgr> {
//     friend class Singleton<GPGSMgr>;
//     GPGSMgr() = default;
//    ...
//   };
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

// The type's name without namespaces ("GPGSMgr"), for log lines and error messages.
std::string SingletonTypeName(const std::type_info& type);

// Raised when a singleton type can be built from outside its base.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

std::string SingletonCtorMessage(const std::string& typeName);

// True when nothing outside the class can make a T from nothing or from another T; public
// constructors taking other arguments cannot be seen here and are refused when they run.
template <class T>
concept SingletonWithoutPublicCtor =
    !std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T> && !std::is_move_constructible_v<T>;

template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::lock_guard lock(mutex_);
    if (!instance_) CreateInstance();
    return *instance_;
  }

  static void CreateInstance() {
    static_assert(SingletonWithoutPublicCtor<T>,
                  "singleton type has at least one accesible ctor making it impossible to enforce singleton behaviour");
    std::lock_guard lock(mutex_);
    if (instance_) return;
    creating_ = true;
    struct Reset {
      ~Reset() { creating_ = false; }
    } reset;
    instance_.reset(new T());
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // Any construction that does not come from CreateInstance went through a public constructor.
  Singleton() {
    if (!creating_) throw InvalidOperationError(SingletonCtorMessage(SingletonTypeName(typeid(T))));
  }
  ~Singleton() = default;

 private:
  static inline std::recursive_mutex mutex_;
  static inline std::unique_ptr<T> instance_;
  static inline thread_local bool creating_ = false;
};
