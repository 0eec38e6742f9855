#pragma once

namespace dustwell {

/// Whatever brings the enemies when the colony's schedule calls for an attack.
class AttackSpawner {
 public:
  virtual ~AttackSpawner() = default;

  /// Attacks the colony: creates the enemies at the passers-by point and sets `suntAtacati`.
  virtual void AtacaColonia() = 0;
};

}  // namespace dustwell
