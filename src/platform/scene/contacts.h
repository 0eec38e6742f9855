#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace dustwell {

/// Colliders touch only when `Contacts::Connect` has joined their layers.
using ContactLayer = std::uint8_t;
inline constexpr std::size_t kContactLayerCount = 16;

struct ColliderDef {
  ContactLayer layer = 0;
  float radius = 0;  ///< World units at an x scale of 1.
  Vec2 halfSize{};   ///< Zero for a circle. Otherwise a box, with corners rounded by `radius`; it ignores the scale.
  bool trigger = false;
};

/// A shape centred on its object that reports overlaps, from its first frame on. Nothing is pushed or blocked.
/// Disabling it takes it out of all contacts.
class Collider final : public Component {
 public:
  explicit Collider(const ColliderDef& def) : radius(def.radius), def_(def) {}

  float radius;

  const std::string& tag() const { return object().tag(); }
  bool trigger() const { return def_.trigger; }

  /// From now on the two pass through each other unnoticed.
  void Ignore(Collider& other);
  /// Undoes every `Ignore` with this collider, and lets the overlaps it is in now enter again.
  void ForgetContacts();
  /// The colliders of connected layers that overlap this one at this very moment.
  std::vector<Collider*> Overlapping();

  void Start() override;
  void OnRemove() override;

 private:
  friend class Contacts;

  ColliderDef def_;
  std::uint32_t id_ = 0;  ///< Rises with age; 0 until the first frame.
};

/// Finds the overlaps between a scene's colliders on each step and tells both sides.
class Contacts {
 public:
  /// Lets two different layers touch.
  void Connect(ContactLayer a, ContactLayer b);

 private:
  friend class Collider;
  friend class Engine;

  /// A collider where it stands in this step.
  struct Shape {
    Vec2 center;
    Vec2 halfSize;
    float radius;
    Collider* collider;

    Vec2 Extent() const { return halfSize + Vec2{radius, radius}; }
  };
  struct Pair {
    std::uint64_t key;
    Collider* first;
    Collider* second;
    bool entered = false;  ///< It was touching in the step before.

    bool trigger() const { return first->trigger() || second->trigger(); }
  };
  struct Layer {
    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;
    bool placed = false;  ///< `shapes` belongs to this step.
  };

  static Shape ShapeOf(Collider& collider);
  static bool Overlap(const Shape& a, const Shape& b);
  static std::uint64_t KeyOf(const Collider& a, const Collider& b);
  static void Tell(const Pair& pair, void (Component::*step)(Collider&));
  /// Tells the sides that have something to do of a step more in the trigger.
  static void TellStay(const Pair& pair);

  void Step();
  const std::vector<Shape>& Place(ContactLayer index);
  void FindPairs(const std::vector<Shape>& few, const std::vector<Shape>& many);
  void Report();

  std::array<Layer, kContactLayerCount> layers_;
  std::vector<std::pair<ContactLayer, ContactLayer>> connections_;
  std::vector<Pair> touching_;  ///< Sorted by key, as are the next three.
  std::vector<Pair> found_;
  std::vector<Pair> before_;
  std::vector<std::uint64_t> ignored_;
  std::uint32_t nextId_ = 1;
};

}  // namespace dustwell
