/*
 * Creates the map's fixed objects from the map values and the deposit table, and gives each its
 * look and components. The well and the deposits are left in the colony scene as pointers, while
 * the manager receives the well's additions, a part for its grass template and the points for
 * exits and camps. PitchTent is a separate step because it runs the parts of the tent's template,
 * which have to be there by then.
 */
#include "scenes/colony/landmarks.h"

#include <fmt/core.h>

#include "core/deposits.h"
#include "core/tags.h"
#include "platform/scene/tap_area.h"
#include "scenes/colony/buildings.h"
#include "scenes/colony/layers.h"
#include "scenes/common/animations.h"
#include "scenes/common/theme.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

void AddWell(ColonyScene& colony) {
  Object& well = colony.scene.Create("GeneratorApa", kWaterGeneratorPosition);
  const float front =
      MakeStructure(well, "buildings/generator_0", tags::kBuilt, {1.1f, 0.55f}, 1.3f, layers::kStructure).front;
  colony.generator = &well;

  int level = 0;
  // The additions take the well's own `front`, so that they are sorted together with it. The level
  // is raised before use, so the first slot gets "imagApa1" with the picture generator_add_1.
  for (Switchable& imagApa : colony.manager.world.imagApa) {
    Object& addition = well.CreateChild(fmt::format("imagApa{}", ++level));
    addition.Add<SpriteRenderer>(fmt::format("buildings/generator_add_{}", level)).front = front;
    addition.Hide();
    imagApa = &addition;
  }
  colony.manager.templates.iarbaGeneratr.Add(
      [](Object& grass) { grass.Add<SpriteRenderer>("ground/grass", DrawLayer::Decal); });
}

void AddDeposits(ColonyScene& colony) {
  // Deposits count from 1, and the number is both the index in the two tables and part of the
  // picture's name. Entry 0 is passed over, and `deposits` needs room for index kDepositCount.
  for (int number = 1; number <= kDepositCount; ++number) {
    const DepositInfo& info = kDeposits[number];
    Object& deposit = colony.scene.Create(fmt::format("Deposit{}", number), info.walkPoint);
    MakeStructure(deposit, fmt::format("deposits/deposit_{}_full", number),
                  info.kind == Resource::Metal ? tags::kMetalDeposit : tags::kWoodDeposit, {1.15f, 0.7f}, 1.3f,
                  layers::kWorkplace);
    colony.deposits[number] = &deposit;
  }
}

void AddLamps(ColonyScene& colony) {
  constexpr Vec2 kUnderBulb{0.22f, 0.35f};
  for (const Vec2 position : colony.values.map.lamps) {
    Object& lamp = colony.scene.Create("Lamp", position);
    lamp.Add<SpriteRenderer>("buildings/lamp");
    SpriteRenderer& light = AddGlow(lamp, kUnderBulb, 2.8f);
    lamp.Add<LuminiNoaptea>(light, light.color, 1.0f, colony.manager.state);
  }
}

void AddPumpkin(ColonyScene& colony) {
  // The window is built before the pumpkin, whose Halloween component is given it on creation. The
  // figure shown is written from Halloween::kGift, so it follows that constant.
  Widget& giftPanel =
      Modal(Dialog(380, Title("gift.title"), Dismissing(IconButton("close"), "CloseGift"),
                   {Row({Picture("effects/pumpkin").Size(84), Text("gift.text").Grow()}).Gap(12),
                    Dismissing(ButtonOf({Quantity(Resource::Energy, Number(fmt::format("+{}", Halloween::kGift)))},
                                        Tone::Primary),
                               "CloseGift")}))
          .Hidden()
          .BuildIn(NewCanvas(colony.scene, "canvasHalloween", CanvasOrder::Dialogs));

  Object& pumpkin = colony.scene.Create("Pumpkin", colony.values.map.pumpkin);
  pumpkin.Add<Pulse>(pumpkin.Add<SpriteRenderer>("effects/pumpkin"), Pulse::Def{.swell = 0.05f});
  pumpkin.Add<TapArea>(Rect::Around({0, 0.2f}, {1.2f, 1.2f}), 1, TapArea::Reach::OverWindows);
  pumpkin.Add<Halloween>(colony.manager, BurstTemplate("PumpkinBurst", "effects/pumpkin_burst", 0.8f), giftPanel);
}

}  // namespace

void AddLandmarks(ColonyScene& colony) {
  AddWell(colony);
  AddDeposits(colony);
  AddLamps(colony);
  AddPumpkin(colony);
  colony.manager.world.randomPuncteIesitHarta = colony.values.map.exits;
  colony.manager.world.puncteRandomOameniInTreacat = colony.values.map.campSites;
}

void PitchTent(ColonyScene& colony) {
  // It is part of the map rather than a copy, so its name has no suffix.
  Object& tent = colony.scene.Create(InstanceName(BuildingType::Tent, 0), colony.values.map.tent);
  // Gives this object the parts that the template holds now; a part added to the template later
  // doesn't reach this tent.
  for (const Template::Part& part : colony.manager.BuildingTemplate(BuildingType::Tent).parts) part(tent);
}

}  // namespace dustwell
