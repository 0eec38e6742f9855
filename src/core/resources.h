#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/colony_state.h"
#include "platform/ui/action.h"

namespace dustwell {

enum class Resource { Water, RawFood, Meals, Wood, Planks, Metal, Sand, Tools, Weapons, Energy };

struct ResourceInfo {
  Resource resource;
  std::string_view slug;  ///< Names its icon and its texts.
  float ColonyState::*stock;
  float marketCode;  ///< Its type code in a market order; 0 when it isn't traded.
};

/// In the order of `Resource`.
inline constexpr std::array<ResourceInfo, 10> kResources{{
    {Resource::Water, "water", &ColonyState::Rapa, 1},
    {Resource::RawFood, "raw_food", &ColonyState::RmancareBruta, 2},
    {Resource::Meals, "meals", &ColonyState::Rmancare, 3},
    {Resource::Wood, "wood", &ColonyState::Rlemn, 4},
    {Resource::Planks, "planks", &ColonyState::Rcherestea, 5},
    {Resource::Metal, "metal", &ColonyState::Rfier, 6},
    {Resource::Sand, "sand", &ColonyState::Rnisip, 7},
    {Resource::Tools, "tools", &ColonyState::Runelte, 8},
    {Resource::Weapons, "weapons", &ColonyState::Rarme, 0},
    {Resource::Energy, "energy", &ColonyState::Rcurent, 9},
}};

constexpr const ResourceInfo& InfoOf(Resource resource) { return kResources[static_cast<std::size_t>(resource)]; }
inline float& Stock(ColonyState& state, Resource resource) { return state.*InfoOf(resource).stock; }
inline float Stock(const ColonyState& state, Resource resource) { return state.*InfoOf(resource).stock; }

inline std::string IconOf(Resource resource) { return std::string("icons/").append(InfoOf(resource).slug); }

/// The resource that a market type code stands for.
std::optional<Resource> ResourceOfMarketCode(float code);

struct Amount {
  Resource resource = Resource::Water;
  float quantity = 0;
};

/// A short list of amounts that fits in a constant table: `Cost{{Resource::Wood, 15}, {Resource::Metal, 20}}`.
class Cost {
 public:
  constexpr Cost() = default;
  constexpr Cost(std::initializer_list<Amount> amounts) {
    for (const Amount& amount : amounts) Add(amount);
  }

  constexpr void Add(Amount amount) { amounts_.at(size_++) = amount; }

  constexpr const Amount* begin() const { return amounts_.data(); }
  constexpr const Amount* end() const { return amounts_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<Amount, 6> amounts_{};
  std::size_t size_ = 0;
};

/// How much of each stock a price asks to see.
enum class Threshold {
  AboveCostLessOne,  ///< With whole stocks, at least the cost. A fraction short passes, and ends just below 0.
  AtLeastCost,
  AboveCost,
};

bool CanAfford(const ColonyState& state, const Cost& cost, Threshold threshold);
/// Takes the amounts, whether they are there or not.
void Pay(ColonyState& state, const Cost& cost);
/// Takes the amounts if they are there, and says whether they were.
[[nodiscard]] bool TryPay(ColonyState& state, const Cost& cost, Threshold threshold = Threshold::AtLeastCost);
/// What a button that buys with these amounts says when the stocks don't cover them.
inline constexpr std::string_view kShortOfSupplies = "notice.short_of_supplies";
/// The check of a purchase: refused, with `kShortOfSupplies`, unless the stocks cover the cost.
Refusal RefusalToPay(const ColonyState& state, const Cost& cost, Threshold threshold = Threshold::AtLeastCost);
/// Adds the amounts, whatever room there is in storage.
void Receive(ColonyState& state, const Cost& goods);

}  // namespace dustwell
