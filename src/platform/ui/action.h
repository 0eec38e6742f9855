#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dustwell {

/// One thing that a button does. Scripted play finds buttons by the names of their actions.
struct Action {
  std::string name;  ///< "Class.Operation" for a game operation, an English word or "" for anything else.
  std::function<void()> run;
};

/// Picks "Class.Operation" out of the compiler's spelling of an instance of `Call`.
std::string OperationName(std::string_view signature);

/// The action that calls an operation, named after it: `Call<&MENIU::NewGame>(menu)` is "MENIU.NewGame".
template <auto Operation, typename T>
Action Call(T& target) {
  return {OperationName(__PRETTY_FUNCTION__), [&target] { (target.*Operation)(); }};
}

}  // namespace dustwell
