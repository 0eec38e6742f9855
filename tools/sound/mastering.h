#pragma once

#include <functional>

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

/// Effects play at full volume, so they are mastered gently: the loudest 200 ms at -26 dBFS RMS,
/// or lower if the peak would pass -10 dBFS. The result starts and ends on silence.
Signal MasterEffect(Signal dry, const Room& room);

/// The colony's loops play at one sixteenth of full volume, so they are mastered hot: -13 dBFS RMS,
/// with peaks limited to -1 dBFS. The seam is on a zero crossing, so starting and stopping are clean.
Signal MasterLoop(const Signal& dry, const Room& room);

}  // namespace dustwell::sound
