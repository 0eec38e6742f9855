#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>

namespace dustwell {

/// The game's one source of chance. The same seed gives the same draws on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int Between(int low, int high) {
    if (rig) {
      if (const std::optional<int> forced = rig(low, high)) return *forced;
    }
    return low + static_cast<int>(Next() * static_cast<std::uint64_t>(high - low + 1) >> 32);
  }

  /// The same draw as a float, the type in which the rules keep their counts and timers.
  float Whole(int low, int high) { return static_cast<float>(Between(low, high)); }

  /// A real number from `low` to `high`, both included.
  float Real(float low, float high) {
    constexpr float kSteps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() >> 8) / kSteps);
  }

  /// One element of a list that is not empty.
  template <typename List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Between(0, static_cast<int>(std::size(list)) - 1));
  }

  /// Lets a test decide whole-number draws: it is given the range, and answers for the ranges it cares about.
  std::function<std::optional<int>(int low, int high)> rig;

 private:
  /// 32 bits from the SplitMix64 sequence.
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return (z ^ z >> 31) >> 32;
  }

  std::uint64_t state_;
};

}  // namespace dustwell
