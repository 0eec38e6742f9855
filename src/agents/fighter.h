#pragma once

#include "agents/agent_templates.h"
#include "core/game_manager.h"
#include "platform/scene/contacts.h"

namespace dustwell {

/// What colonists, dogs and enemies have in common: a body that can be wounded, and that stays behind as a corpse.
class Fighter : public Component {
 public:
  struct Def {
    GameManager& manager;
    const AgentTemplates& templates;
    Collider& body;
  };

  /// Health.
  float viata() const { return viata_; }
  /// Dead.
  bool mort() const { return mort_; }
  /// At blows with the other side. The flag outlives the attack in which it was set, until this fighter's own next
  /// attack step clears it.
  bool aAtinsInamic() const { return aAtinsInamic_; }
  /// At blows in the attack under way: what its picture shows. Once the attack is over nobody strikes out.
  bool Striking() const { return aAtinsInamic_ && colony().suntAtacati; }

 protected:
  /// How a corpse lies, and for how long.
  struct Remains {
    int greatestTurn;  ///< Degrees.
    float seconds;
  };

  explicit Fighter(const Def& def) : manager_(def.manager), templates_(def.templates), body_(def.body) {}

  ColonyState& colony() const { return manager_.state; }

  /// Lowers the health, and says whether the wound is fatal.
  bool Wound(int least, int most);
  /// A defender's side of a clash: it slips past this enemy from now on, or is wounded. Says whether fatally.
  bool ClashWith(Collider& enemy);
  void Die(Remains remains);

  /// A clash draws a roll from 1 up for each side, and wounds that side on anything lower than this.
  static constexpr int kFirstHarmlessRoll = 6;
  /// The pace to which a clash brings a defender.
  static constexpr float kClashPace = 0.0008f;

  GameManager& manager_;
  const AgentTemplates& templates_;
  Collider& body_;
  float viata_ = 100;
  bool aAtinsInamic_ = false;

 private:
  bool mort_ = false;
};

}  // namespace dustwell
