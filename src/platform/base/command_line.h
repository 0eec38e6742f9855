#pragma once

#include <charconv>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dustwell {

/// One option of a program's command line: "--seed N" or a plain switch such as "--trace".
struct Option {
  std::string_view name;   ///< With its dashes: "--seed".
  std::string_view value;  ///< The name of what follows it, for the usage ("N"); empty for a switch.
  std::string_view help;   ///< One line, for the usage.
  /// Given what follows the option, or "" for a switch. It may throw, which ends the program with status 1; false
  /// refuses the value, which prints the usage.
  std::function<bool(std::string_view)> take;
};

/// A switch that sets `flag`.
inline Option Flag(std::string_view name, std::string_view help, bool& flag) {
  return {name, "", help, [&flag](std::string_view) { return flag = true; }};
}

/// An option that reads a whole number into `field`, and refuses anything else.
template <std::integral T>
Option Whole(std::string_view name, std::string_view help, T& field) {
  return {name, "N", help, [&field](std::string_view value) {
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, field);
            return error == std::errc() && stop == end;
          }};
}

/// What a program takes on its command line, from which its usage is written.
struct CommandLine {
  std::string_view operands;  ///< After "[OPTION]..." in the usage: "SCRIPT"; empty when there are none.
  std::string_view purpose;   ///< A sentence or two, on the line after it.
  std::vector<Option> options;
  std::size_t operandCount = 0;  ///< How many arguments that are no option it takes: exactly, or at least.
  bool moreOperands = false;     ///< Any number of operands beyond `operandCount` may follow.
  std::string_view version;      ///< What "--version" prints; empty when the program has no such option.
};

/// Thrown by a program's body when its options and operands make no sense together, as the table can't tell: the
/// program prints the usage after what it says, and gives 2.
class Misuse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole of a `main`. Reads the arguments into the options, then runs `body` with the operands, and gives its
/// status. "--help" prints the usage and gives 0; an argument that makes no sense (or a `Misuse`) prints it to the
/// error stream and gives 2; any other exception is printed after the program's name, and gives 1. An argument that
/// starts with "--" is an option, any other an operand ("-" is one).
int RunProgram(int argc, char** argv, const CommandLine& line,
               const std::function<int(const std::vector<std::string>& operands)>& body);

}  // namespace dustwell
