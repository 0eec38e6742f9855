#pragma once

#include <optional>

#include "core/colony_state.h"

namespace dustwell {

/// Which totals the head-up display warns of.
struct Shortages {
  bool housing = false;  ///< More colonists than homes for them.
  bool water = false;    ///< Less water than colonists.
  bool food = false;     ///< Less raw food and meals together than colonists.
  bool energy = false;   ///< Little energy left.
  bool jobs = false;     ///< More jobs than colonists.
};

/// What the colony's rules show, without their knowing how: the colony scene draws it with the theme, and the core's
/// tests record it. The core makes each call at the moment that its rule decides, and the display shows what it was
/// last told.
class ColonyDisplay {
 public:
  virtual ~ColonyDisplay() = default;

  /// On every frame: the stocks, the colonists against their homes, and the happiness.
  virtual void ShowStocks(const ColonyState& state) = 0;
  /// On every frame, after the stocks: what to warn of, as the colony is in that frame.
  virtual void ShowShortages(const Shortages& shortages) = 0;
  /// On every frame: the jobs on offer, as the building slots and the deposits hold them in that frame.
  virtual void ShowJobs(float jobs) = 0;
  /// On every frame: the time of day, in game seconds from 0 to `kDaySeconds`.
  virtual void ShowClock(float second) = 0;
  /// The wait for the next air drop, in game seconds from 0 to `kAirDropSeconds`.
  virtual void ShowAirDropWait(float seconds) = 0;
  /// Each morning and on the first frame: the year, the temperature in degrees, and the month, when it is one of the
  /// twelve.
  virtual void ShowDate(float year, float temperature, std::optional<int> month) = 0;
  /// How dark the night is, from 0 by day to 1.
  virtual void ShowNight(float darkness) = 0;
  /// How strongly the air shimmers in the heat; 0 is not at all.
  virtual void ShowShimmer(float magnitude) = 0;
};

}  // namespace dustwell
