#pragma once

#include "agents/colonist.h"
#include "core/tags.h"
#include "support/game_fixture.h"

namespace dustwell {

/// A colony with nobody in it but those whom the test brings.
class AgentsTest : public GameTest {
 protected:
  void EmptyColony(const std::function<void(ColonyState&)>& change = [](ColonyState&) {}) {
    PreparedColony([&](ColonyState& colony) {
      colony.nrOameni = 0;
      change(colony);
    });
    state().atacuriRandomLuna = 0;  // No attack or storm comes by itself.
  }

  om& Colonist(Vec2 where = {}) {
    manager().AddColonists(1, where);
    game.Steps(1);
    return *game.scene().FindAllWithTag(tags::kColonist).back()->Get<om>();
  }

  /// One tick at that second of the day, with nothing else happening. Gives the code of what it posted, or 0.
  float TickAt(om& colonist, float second) {
    state().inumaraSecunde = second;
    state().mesajeInJoc = 0;
    colonist.Tick();
    return state().mesajeInJoc;
  }

  const AgentTemplates& templates() { return *game.FindObject("AgentTemplates").Get<AgentTemplates>(); }
};

inline void PutWorkplace(ColonyState& state, int slot, BuildingType type, Vec2 position, float hired) {
  PutBuilding(state, slot, type, position);
  state.NumarAngajatiNecesari[slot] = hired;
}

}  // namespace dustwell
