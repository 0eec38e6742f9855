// The start of every attack, whether the colony's schedule or an encounter calls for it.

#include "events/encounter_dialog.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace dustwell {
namespace {

constexpr int kMonsterDestination = 4;  // Monsters come once an expedition has been there.
constexpr float kRaidersPerColonist = 0.5f;
constexpr float kMonstersPerColonist = 0.25f;
constexpr int kMostEnemies = 30;

int DrawEnemyCount(float colonists, float enemiesPerColonist, Random& random) {
  const int count = HeadCount(RoundHalfEven(colonists * enemiesPerColonist));
  return count > kMostEnemies ? random.Between(17, 19) : count;
}

/// Keeps the enemies from standing on exactly the same spot.
Vec2 DrawScatter(Random& random) { return {random.Real(0.01f, 0.05f), random.Real(0.01f, 0.05f)}; }

}  // namespace

void CanvasOameniInTreacat::AtacaColonia() {
  ColonyState& state = manager_.state;
  const bool monsters = random().Between(0, 9) >= 5 && state.misiuneCompleta[kMonsterDestination];
  const Template& enemy = monsters ? inamiciAnimaleSeAlatura_ : inamiciSeAlatura_;
  const int count = DrawEnemyCount(state.nrOameni, monsters ? kMonstersPerColonist : kRaidersPerColonist, random());
  for (int i = 0; i < count; ++i) scene().Instantiate(enemy, state.punctRandomOameniInTreacat - DrawScatter(random()));

  state.nrOameniMergLaAtac += static_cast<float>(count);
  state.suntAtacati = true;
  Conclude({.picture = "encounters/attack", .text = "attack"});
}

}  // namespace dustwell
