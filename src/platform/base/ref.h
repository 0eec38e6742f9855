#pragma once

#include <memory>

namespace dustwell {

/// Base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() = default;

 private:
  template <typename T>
  friend class Ref;

  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// A handle to an object or component that may be removed: from then on it reads as empty.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {  // NOLINT(google-explicit-constructor): stands in for a pointer
    if (target) lifetime_ = static_cast<const Tracked*>(target)->lifetime_;
  }

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace dustwell
