#pragma once

#include <array>
#include <optional>

namespace dustwell {

/// A family of values numbered from `First` to `Last`, as the save file and the names of objects number them.
template <typename T, int Last, int First = 1>
struct Numbered {
  std::array<T, Last - First + 1> items{};

  constexpr T& operator[](int number) { return items[number - First]; }
  constexpr const T& operator[](int number) const { return items[number - First]; }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
};

/// The value as an index, when it is a whole number from `low` to `high`. The colony keeps its codes and levels as
/// floats, and a loaded one may hold anything: use this rather than a cast.
constexpr std::optional<int> WholeBetween(float value, int low, int high) {
  if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high))) return std::nullopt;
  const int whole = static_cast<int>(value);
  if (static_cast<float>(whole) != value) return std::nullopt;
  return whole;
}

}  // namespace dustwell
