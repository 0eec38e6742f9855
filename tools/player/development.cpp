/*
 * Decides what the automatic player works on next, housing first and then a fixed plan. Develop
 * keeps no progress of its own: each call walks the plan from the start, judges each goal by the
 * colony's present state and stops at the first one not reached. Resources are thus raised for one
 * goal at a time, and a building that is lost becomes a goal again.
 */
#include <algorithm>
#include <variant>

#include "construction/buildables.h"
#include "core/deposits.h"
#include "facilities/generator_levels.h"
#include "player/strategy.h"

namespace dustwell {
namespace {

using enum BuildingType;

/// For the next month's newcomers.
constexpr float kSpareBeds = 2;
constexpr Vec2 kByTheGrove = kDeposits[8].walkPoint;
constexpr Vec2 kByTheFreighter = kDeposits[2].walkPoint;

struct Learn {
  std::string_view slug;
};

// The count is a total, not an addition: a later entry of 2 is met by one more building if the
// first still stands.
struct Have {
  BuildingType type;
  int count = 1;
  Vec2 near = {};
};

struct Pump {
  int level;
};

using Goal = std::variant<Learn, Have, Pump>;

/// Each goal waits for those before it. A column of research opens only when the one before is complete.
constexpr Goal kPlan[] = {
    Learn{"food_outpost"},
    Learn{"graveyard"},
    Learn{"wood_outpost"},
    Have{.type = WoodOutpost, .near = kByTheGrove},
    Have{FoodOutpost},
    Learn{"metal_outpost"},
    Have{.type = MetalOutpost, .near = kByTheFreighter},
    Learn{"generator"},
    Pump{1},
    Have{Graveyard},
    Learn{"sand_pit"},
    Have{SandPit},
    Have{WoodOutpost, 2, kByTheGrove},
    Pump{2},
    Learn{"canteen"},
    Have{Canteen},
    Have{FoodOutpost, 2},
    Learn{"toolsmaker"},
    Learn{"carpentry"},
    Learn{"market"},
    Have{Market},
    Have{Canteen, 2},
    Have{FoodOutpost, 3},
    Have{Canteen, 3},
    Learn{"house2"},
    Learn{"storage"},
    Learn{"lighting"},
    Learn{"lookout_post"},
    Have{LookoutPost},
};

/// Finished or not.
int CountOf(BuildingType type, const ColonyState& colony) {
  // These two types are also recognised by a flag, which adds one to what the lists hold.
  const bool onlyOne = (type == Market && colony.existaMarket) || (type == LookoutPost && colony.existaLookoutPost);
  return static_cast<int>(std::ranges::count(colony.NumeCladire, CodeOf(type)) +
                          std::ranges::count(colony.cladireNeterminata, CodeOf(type)) + (onlyOne ? 1 : 0));
}

// Each `Pursue` works towards its goal, and says whether that is reached.

bool Pursue(Hands& hands, Learn goal) {
  // The result is used unchecked, so every slug in the plan must be in kTechnologies.
  const Technology& technology = *std::ranges::find(kTechnologies, goal.slug, &Technology::slug);
  // A reference, so the value returned below includes any change Research has just made.
  const bool& known = hands.colony().*technology.flag;
  if (!known && Raise(hands, {{Resource::Energy, technology.cost}})) hands.Research(technology);
  return known;
}

bool Pursue(Hands& hands, Have goal) {
  const auto reached = [&] { return CountOf(goal.type, hands.colony()) >= goal.count; };
  // Unfinished buildings count, so one already under way is not ordered again.
  if (!reached() && Raise(hands, InfoOf(goal.type).cost)) hands.Build(goal.type, goal.near);
  return reached();
}

bool Pursue(Hands& hands, Pump goal) {
  const auto reached = [&] { return HeadCount(hands.colony().nivelCladireApa) >= goal.level; };
  // The level is also the index of its price, and the plan asks for 1 before 2, so no level is
  // skipped.
  if (!reached() && Raise(hands, kGeneratorLevels[goal.level].price)) hands.BuildGenerator(goal.level);
  return reached();
}

// Rounds up so that nobody is left without a bed: if a shack housed 4, 9 colonists would need 3.
int ShacksFor(float colonists) { return static_cast<int>(std::ceil(colonists / InfoOf(House1).housing)); }

}  // namespace

void Develop(Hands& hands) {
  const ColonyState& colony = hands.colony();
  // Spare beds can wait until there are outposts to pay for them.
  const float spareBeds = CountOf(MetalOutpost, colony) > 0 ? kSpareBeds : 0;
  // Checked on every call, so a colony that outgrows its beds suspends the plan until the shacks
  // are ordered.
  if (!Pursue(hands, Have{House1, ShacksFor(colony.nrOameni + spareBeds)})) return;

  for (const Goal& goal : kPlan) {
    if (!std::visit([&](auto next) { return Pursue(hands, next); }, goal)) return;
  }
}

}  // namespace dustwell
