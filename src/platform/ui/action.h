#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dustwell {

/// What an action puts at stake. A button whose action costs or destroys must never appear under a finger that has
/// just tapped: layouts keep such buttons out of the spot where the tap that shows them landed, the screen audit
/// checks it, and the button itself takes no press for a moment after it appears.
enum class Stake : std::uint8_t {
  None,
  Costs,     ///< Pays, risks colonists, or sends people or goods away.
  Destroys,  ///< Loses what can't be had back, so the player is asked first.
};

/// An operation's stake, declared once beside the operation, so that every button that calls it is marked:
///
///     template <> inline constexpr Stake kStakeOf<&Menu::ReparaCladirea> = Stake::Costs;
template <auto Operation>
inline constexpr Stake kStakeOf = Stake::None;

/// One thing that a button does. Scripted play finds buttons by the names of their actions.
struct Action {
  std::string name;  ///< "Class.Operation" for a game operation, an English word or "" for anything else.
  std::function<void()> run;
  Stake stake = Stake::None;
};

/// Picks "Class.Operation" out of the compiler's spelling of an instance of `Call`.
std::string OperationName(std::string_view signature);

/// The action that calls an operation, named after it: `Call<&MENIU::NewGame>(menu)` is "MENIU.NewGame".
template <auto Operation, typename T>
Action Call(T& target) {
  return {OperationName(__PRETTY_FUNCTION__), [&target] { (target.*Operation)(); }, kStakeOf<Operation>};
}

}  // namespace dustwell
