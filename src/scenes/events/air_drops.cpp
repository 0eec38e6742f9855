/*
 * Registers the recipe for a falling crate, and prepares the recipe for the landed one that the
 * falling crate's DropCade is given. The landed template and the speed are captured once, at
 * registration, so a later change to crateSpeed doesn't reach crates made from this recipe.
 */
#include "scenes/events/air_drops.h"

#include "events/air_drop.h"
#include "platform/scene/tap_area.h"
#include "scenes/common/animations.h"
#include "scenes/events/smoke.h"

namespace dustwell {
namespace {

// Shared by both crates, so that the size doesn't jump at the landing.
constexpr Vec2 kCrateScale{1.4f, 1.4f};
constexpr Vec2 kFlare{0, 0.35f};
constexpr Color kFlareColor = Color::Hex(0xe2452c);
/// A crate may come down on a building, and must still be within reach.
constexpr int kCrateTapPriority = 2;

Template LandedCrate(GameManager& manager) {
  return {"obiect_drop_fum", {[&manager](Object& crate) {
            crate.scale = kCrateScale;
            crate.Add<SpriteRenderer>("effects/crate", DrawLayer::Air);
            crate.Add<TapArea>(Rect::Around({0.3f, 0.3f}, {2, 2}), kCrateTapPriority, TapArea::Reach::OverWindows);
            crate.Add<DropClick>(manager);
            AddSmoke(crate, kFlare, kFlareColor);
            // The glow sits at the same place as the smoke, and the Pulse works on it and not on
            // the crate's picture.
            SpriteRenderer& flare = AddGlow(crate, kFlare, 1.2f);
            flare.color = kFlareColor.WithAlpha(0.6f);
            crate.Add<Pulse>(flare, Pulse::Def{.swell = 0.2f});
          }}};
}

}  // namespace

void AddAirDrops(ColonyScene& colony) {
  colony.manager.templates.obiect_drop.Add(
      [landed = LandedCrate(colony.manager), speed = colony.values.map.crateSpeed](Object& crate) {
        crate.scale = kCrateScale;
        crate.Add<SpriteRenderer>("effects/crate_falling", DrawLayer::Air);
        crate.Add<DropCade>(landed, speed);
      });
}

}  // namespace dustwell
