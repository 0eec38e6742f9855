#pragma once

#include <functional>

#include "loudness.h"
#include "synth.h"

/// Turns raw mixes into finished clips: a space around them, matched levels and clean edges.
namespace dustwell::sound {

/// The space that a clip is heard in.
struct Room {
  double decay;  ///< Seconds for the reverberation to fall by 60 dB.
  double wet;    ///< Its level against the dry sound, usually 0.1 to 0.7.
};

/// Applies a process that has memory, such as a filter, as if the loop had always been playing:
/// it runs over three passes and the middle one is kept, so that tails wrap round the seam.
Signal ProcessLoop(const Signal& loop, const std::function<Signal(const Signal&)>& process);

/// Brings an effect or a click into its kind's band (loudness.h), as heard through full range and through a small
/// speaker alike, with its peaks limited under the ceiling. The result starts and ends on silence.
Signal MasterEffect(Signal dry, const Room& room, Kind kind = Kind::Effect);

/// Brings a loop into its kind's band in the same way, with its peaks limited across the seam. The seam is on a zero
/// crossing, so starting and stopping are clean.
Signal MasterLoop(const Signal& dry, const Room& room, Kind kind = Kind::Loop);

}  // namespace dustwell::sound
