#pragma once

#include "platform/scene/object.h"

namespace dustwell {

/// Something that the rules only show and hide: an object, or the object of a component. It must last as long as the
/// scene. Until one is assigned, showing and hiding do nothing.
class Switchable {
 public:
  Switchable() = default;
  // NOLINTBEGIN(google-explicit-constructor): stands in for a pointer
  Switchable(Object* object) : object_(object) {}
  Switchable(const Component* part) : object_(&part->object()) {}
  // NOLINTEND(google-explicit-constructor)

  Object* object() const { return object_; }
  bool active() const { return object_ && object_->active(); }

  void SetActive(bool active) const {
    if (object_) object_->SetActive(active);
  }
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }

 private:
  Object* object_ = nullptr;
};

}  // namespace dustwell
