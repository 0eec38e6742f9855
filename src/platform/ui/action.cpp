#include "platform/ui/action.h"

namespace dustwell {

std::string OperationName(std::string_view signature) {
  // GCC writes "[with auto Operation = &dustwell::MENIU::NewGame; T = ...]", Clang "[Operation =
  // &dustwell::MENIU::NewGame, T = ...]".
  std::string_view path = signature.substr(signature.find("Operation = "));
  path = path.substr(0, path.find_first_of(";,]"));
  const std::size_t separator = path.rfind("::");
  const std::string_view scope = path.substr(0, separator);
  const std::string_view className = scope.substr(scope.find_last_of(":&") + 1);
  return std::string(className).append(".").append(path.substr(separator + 2));
}

}  // namespace dustwell
