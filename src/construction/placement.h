#pragma once

#include "core/game_manager.h"
#include "platform/scene/contacts.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {

/// Whether an object with that tag leaves no room to build on it: any building, site or deposit does.
bool BlocksPlacement(std::string_view tag);

/// Where the interface lies over the map, as the screen lays it out: placement asks, to keep a building in sight, and
/// the scene answers.
class CoveredMap {
 public:
  virtual ~CoveredMap() = default;

  /// The pixels of the screen that the interface hides of the map. `lasting` leaves out what comes and goes by itself
  /// and lets a finger through meanwhile, as a notice does.
  virtual std::vector<Rect> CoveredAreas(bool lasting) const = 0;
};

/// Puts the likeness of a chosen building on the map, for the player to drag into place.
class BuildingsManager final : public Component {
 public:
  explicit BuildingsManager(GameManager& manager) : manager_(manager) {}

  /// It must give its copies the tag `tags::kPlacement` and a `PreBuild`.
  Template& PlacementTemplate(BuildingType type) { return templates_[IndexOf(type)]; }

  /// Creates the type's placement object, in place of any that is already there.
  void Creaza(BuildingType type);

 private:
  GameManager& manager_;
  std::array<Template, kBuildingTypeCount> templates_;
};

/// The placement object: it follows the pointer, and shows and reports whether the ground under it is free.
class PreBuild final : public Component {
 public:
  /// Where the drag handle is, beside the building, so that a finger on it doesn't hide the building.
  static constexpr Vec2 kOffsetFromPointer{-2, 2};

  struct Look {
    SpriteRenderer& sr;                     ///< Marks the ground.
    Sprite verde;                           ///< Green: the spot is free.
    Sprite rosu;                            ///< Red: it is taken.
    Switchable blockedNotice;               ///< Says why it can't be built here.
    std::function<void(bool)> offerAccept;  ///< Lets Accept take a tap, or not, as the spot is free or taken.
    Rect reach;  ///< What must be seen and held of it, around its position: the mark, the picture and the handle.
  };

  PreBuild(GameManager& manager, const CoveredMap& interface, Collider& footprint, Look look)
      : manager_(manager), interface_(interface), footprint_(footprint), look_(std::move(look)) {}

  /// Nothing is in the way at this very moment.
  bool SpotIsFree() const;

  void Start() override;
  void OnDrag() override;
  void LateUpdate(float dt) override;

 private:
  void MoveTo(Vec2 spot);
  /// Moves it to the spot nearest to `wanted` where all of it is in view and clear of the interface, and the ground is
  /// free; where the interface leaves no such spot in view, to the one where the least of it is hidden.
  void MoveToStart(Vec2 wanted);
  /// Where a drag has left part of it off the screen or under the interface, moves it as `MoveToStart` would, from
  /// where it was left.
  void Settle();
  /// Moves it there, and tells whether nothing is in the way.
  bool MoveAndSeeIfFree(Vec2 spot);

  GameManager& manager_;
  const CoveredMap& interface_;
  Collider& footprint_;
  Look look_;
  bool misiuneCladire_ = false;     ///< It has been dragged.
  Vec2 grip_ = kOffsetFromPointer;  ///< From the pointer to it, as the pointer last took hold.
  bool heldThisStep_ = false;       ///< A finger has it in this step.
  bool held_ = false;               ///< A finger had it in the step before.
  /// The camera as it was at the step before.
  struct View {
    Vec2 position;
    float size = 0;
    Vec2 viewport;
    bool operator==(const View&) const = default;
  } view_;
};

}  // namespace dustwell
