#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

/// What the check half of an operation finds: nothing while the operation would go ahead, or the key of the text
/// that tells the player why it would come to nothing ("market.advice.whole_stock").
using Refusal = std::optional<std::string_view>;

/// The check half of an operation that the rules may refuse, declared once beside the operation, so that every button
/// that calls it says why, at the moment it is pressed:
///
///     template <> inline constexpr auto kCheckOf<&Menu::ReparaCladirea> = &Menu::RepairRefusal;
///
/// The check is a const member that returns a `Refusal`; the operation runs the same check and does nothing when it
/// refuses, so the button and the rule can't disagree.
template <auto Operation>
inline constexpr auto kCheckOf = nullptr;

/// One thing that a button does. Scripted play finds buttons by the names of their actions.
struct Action {
  std::string name;  ///< "Class.Operation" for a game operation, an English word or "" for anything else.
  std::function<void()> run;
  Stake stake = Stake::None;
  /// The operation's check, if it has one. A press asks it just before `run`, and shows a refusal as a notice; `run`
  /// still follows, as the operation may have more to do than what was refused.
  std::function<Refusal()> check;
};

/// Picks "Class.Operation" out of the compiler's spelling of an instance of `Call`.
std::string OperationName(std::string_view signature);

/// The action that calls an operation, named after it: `Call<&MENIU::NewGame>(menu)` is "MENIU.NewGame".
template <auto Operation, typename T>
Action Call(T& target) {
  Action action{OperationName(__PRETTY_FUNCTION__), [&target] { (target.*Operation)(); }, kStakeOf<Operation>};
  if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<decltype(kCheckOf<Operation>)>>) {
    action.check = [&target] { return (target.*kCheckOf<Operation>)(); };
  }
  return action;
}

}  // namespace dustwell
