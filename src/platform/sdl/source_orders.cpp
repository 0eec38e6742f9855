/*
 * Builds one order for each source, in the sequence given, and remembers the ids from call to
 * call.
 */
#include "platform/sdl/source_orders.h"

#include <algorithm>

namespace dustwell {

// The result points into `orders_`, so it holds only until the next call.
std::span<const Mixer::Order> SourceOrders::Of(std::span<AudioSource* const> sources, bool held) {
  std::erase_if(heard_, [](const Heard& heard) { return !heard.source; });
  orders_.clear();
  for (AudioSource* source : sources) {
    // A source with a play count of 0 gets empty samples, which puts off loading its clip.
    orders_.push_back({.source = IdOf(source),
                       .playCount = source->playCount(),
                       .clip = source->playCount() == 0 ? Mixer::Samples() : load_(source->clip()),
                       .volume = held ? 0 : source->volume,
                       .loop = source->loop});
  }
  return orders_;
}

Mixer::SourceId SourceOrders::IdOf(AudioSource* source) {
  const auto found =
      std::find_if(heard_.begin(), heard_.end(), [&](const Heard& heard) { return heard.source.get() == source; });
  if (found != heard_.end()) return found->id;
  // Ids start at 1 and count up, even after sources are dropped.
  heard_.push_back({source, ++lastId_});
  return lastId_;
}

}  // namespace dustwell
