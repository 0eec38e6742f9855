/*
 * Turns one worker's tick into a change of the stocks, driven by a table. Produce finds the recipe
 * by its activity code and compares the inputs with the stocks, and the stored total with the
 * capacity. It then either posts one complaint or pays and receives, so a refused tick leaves the
 * stocks as they were.
 */
#include "agents/recipes.h"

#include <algorithm>

#include "agents/needs.h"
#include "core/deposits.h"

namespace dustwell {
namespace {

using enum BuildingType;
using enum Resource;

// The deposit's number is its activity code, in the same table as the workplaces' codes. The codes
// must not overlap: FindRecipe returns the first match.
constexpr Recipe AtDeposit(int number) { return {static_cast<float>(number), {{kDeposits[number].kind, 0.3f}}}; }

constexpr Recipe kRecipes[] = {
    {CodeOf(WoodOutpost), {{Wood, 0.6f}}},
    {CodeOf(FoodOutpost), {{RawFood, 0.3f}}},
    {CodeOf(MetalOutpost), {{Metal, 0.6f}}},
    {CodeOf(SandPit), {{Sand, 0.6f}}},
    {.activity = CodeOf(Canteen),
     .gives = {{Meals, 0.6f}},
     .takes = {{RawFood, 0.3f}},
     .needs = {{RawFood, 0.6f}},
     .shortage = Message::NoRawFood,
     .exactIsEnough = true,
     .storageFirst = true},
    {.activity = CodeOf(Toolsmaker),
     .gives = {{Tools, 1}},
     .takes = {{Metal, 5}, {Wood, 3}},
     .needs = {{Metal, 5}, {Wood, 3}},
     .shortage = Message::NoToolMaterials},
    {.activity = CodeOf(Carpentry),
     .gives = {{Planks, 1}},
     .takes = {{Tools, 1}, {Wood, 3}, {Sand, 1}},
     .needs = {{Tools, 1}, {Wood, 3}, {Sand, 1}},
     .shortage = Message::NoPlankMaterials},
    {.activity = CodeOf(WeaponsWorkshop),
     .gives = {{Weapons, 0.2f}},
     .takes = {{Tools, 0.5f}, {Planks, 0.5f}, {Metal, 0.7f}},
     .needs = {{Tools, 5}, {Planks, 5}, {Metal, 7}},
     .shortage = Message::NoWeaponMaterials},
    AtDeposit(1),
    AtDeposit(2),
    AtDeposit(3),
    AtDeposit(4),
    AtDeposit(5),
    AtDeposit(6),
    AtDeposit(7),
    AtDeposit(8),
};

bool HasInputs(const ColonyState& state, const Recipe& recipe) {
  // A recipe without needs, such as an outpost's or a deposit's, counts as supplied. With exactly
  // 5 metal the toolsmaker is refused, while exactly 0.6 raw food is enough for the canteen.
  return std::all_of(recipe.needs.begin(), recipe.needs.end(), [&](Amount need) {
    const float stock = Stock(state, need.resource);
    return recipe.exactIsEnough ? stock >= need.quantity : stock > need.quantity;
  });
}

}  // namespace

const Recipe* FindRecipe(float activity) {
  const Recipe* found = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                     [&](const Recipe& recipe) { return recipe.activity == activity; });
  return found == std::end(kRecipes) ? nullptr : found;
}

void Produce(GameManager& manager, float activity) {
  const Recipe* recipe = FindRecipe(activity);
  if (!recipe) return;

  ColonyState& state = manager.state;
  const bool supplied = HasInputs(state, *recipe);
  const bool full = state.totalResurse >= state.spatiuDepozit;
  // Full storage and short inputs can occur together. The canteen then blames the storage, and the
  // other recipes fall through to their own shortage message.
  if (full && (supplied || recipe->storageFirst)) {
    Complain(manager, Message::StorageFull);
  } else if (!supplied) {
    Complain(manager, recipe->shortage);
  } else {
    Pay(state, recipe->takes);
    Receive(state, recipe->gives);
  }
}

}  // namespace dustwell
