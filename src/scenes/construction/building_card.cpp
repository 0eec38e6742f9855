/*
 * Lays a picture beside a column of lines, and fills that layout for a building from its InfoOf
 * entry.
 */
#include "scenes/construction/building_card.h"

#include <fmt/core.h>

#include "scenes/colony/buildings.h"
#include "scenes/common/price_tag.h"
#include "scenes/common/theme.h"

namespace dustwell {

Node CardFace(Node picture, Nodes lines) {
  return Row({std::move(picture), Column(std::move(lines)).Gap(2).Grow()}).Gap(6);
}

Node BuildingSummary(BuildingType type, const ColonyState& state) {
  const BuildingInfo& info = InfoOf(type);
  // One slug picks both texts: "well" would need "building.well" and "build.about.well".
  return CardFace(Picture(PictureOf(type)).Size(kCardPictureWidth, 80),
                  {Heading(fmt::format("building.{}", info.slug)), Caption(fmt::format("build.about.{}", info.slug)),
                   FixedPrice(state, info.cost, info.threshold).Gap(4)});
}

}  // namespace dustwell
