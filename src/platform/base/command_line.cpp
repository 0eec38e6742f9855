/*
 * Turns the arguments of `main` into a run of the program's body and an exit status. `RunProgram`
 * hands them to `Read`, which passes values to the options' `take` callbacks, gathers the operands
 * and answers with an `Outcome`; only `Run` reaches the body. Options take effect as they are
 * read, so those before a refused argument or a "--help" have already been applied. `Usage` writes
 * its text from the same table that `Read` searches.
 */
#include "platform/base/command_line.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

namespace dustwell {
namespace {

std::string Usage(std::string_view program, const CommandLine& line) {
  std::string usage = std::string("Usage: ").append(program).append(" [OPTION]...");
  if (!line.operands.empty()) usage.append(" ").append(line.operands);
  usage.append("\n").append(line.purpose).append("\n\n");

  // The built-in entries come last, so that `heads[i]` stays the head of `options[i]`.
  std::vector<std::string> heads;
  for (const Option& option : line.options) {
    heads.push_back(std::string(option.name).append(option.value.empty() ? "" : " ").append(option.value));
  }
  if (!line.version.empty()) heads.emplace_back("--version");
  heads.emplace_back("--help");
  // "--help" is in the list whatever the table holds, so there is a largest element to
  // dereference.
  const std::size_t width =
      std::max_element(heads.begin(), heads.end(), [](const std::string& a, const std::string& b) {
        return a.size() < b.size();
      })->size();

  const auto row = [&](const std::string& head, std::string_view help) {
    // With "--seed N" as the widest head, `width` is 8, and "--help" is followed by 8 + 2 - 6 = 4
    // spaces.
    usage.append("  ").append(head).append(width + 2 - head.size(), ' ').append(help).append("\n");
  };
  for (std::size_t i = 0; i < line.options.size(); ++i) row(heads[i], line.options[i].help);
  if (!line.version.empty()) row("--version", "print the version and exit");
  row("--help", "print this and exit");
  return usage;
}

enum class Outcome { Run, Help, Version, Refused };

/// Leaves in `complaint` what made no sense, if anything did.
Outcome Read(std::span<char*> arguments, const CommandLine& line, std::vector<std::string>& operands,
             std::string& complaint) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Set before the argument is judged, so that each refusal in the loop can simply return.
    complaint = std::string("can't make sense of ").append(argument);
    if (argument == "--help") return Outcome::Help;
    if (argument == "--version" && !line.version.empty()) return Outcome::Version;
    if (!argument.starts_with("--")) {
      operands.emplace_back(argument);
      continue;
    }
    const auto option = std::find_if(line.options.begin(), line.options.end(),
                                     [&](const Option& each) { return each.name == argument; });
    if (option == line.options.end()) return Outcome::Refused;
    const bool hasValue = !option->value.empty();
    // Only the end of the arguments counts as a missing value: in "--seed --trace", "--trace" is
    // what `take` gets.
    if (hasValue && i + 1 == arguments.size()) return Outcome::Refused;
    const std::string_view value = hasValue ? std::string_view(arguments[++i]) : "";
    complaint.append(hasValue ? " " : "").append(value);
    if (!option->take(value)) return Outcome::Refused;
  }
  complaint = line.operands.empty() ? "takes nothing but options" : std::string("wants ").append(line.operands);
  // With an `operandCount` of 1, two operands are refused unless `moreOperands` is set.
  const bool enough = line.moreOperands ? operands.size() >= line.operandCount : operands.size() == line.operandCount;
  return enough ? Outcome::Run : Outcome::Refused;
}

}  // namespace

int RunProgram(int argc, char** argv, const CommandLine& line,
               const std::function<int(const std::vector<std::string>& operands)>& body) {
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "dustwell";
  try {
    std::vector<std::string> operands;
    std::string complaint;
    // The `min` keeps the span empty when `argc` is 0, where skipping the program's name would
    // start it past its end.
    switch (Read({argv + std::min(argc, 1), argv + argc}, line, operands, complaint)) {
      case Outcome::Help:
        std::cout << Usage(program, line);
        return 0;
      case Outcome::Version:
        std::cout << line.version << '\n';
        return 0;
      case Outcome::Refused:
        std::cerr << program << ": " << complaint << "\n\n" << Usage(program, line);
        return 2;
      case Outcome::Run:
        break;
    }
    return body(operands);
  } catch (const Misuse& misuse) {
    // Caught ahead of `std::exception`, its base, which would otherwise take it and give 1 without
    // the usage.
    std::cerr << program << ": " << misuse.what() << "\n\n" << Usage(program, line);
    return 2;
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace dustwell
