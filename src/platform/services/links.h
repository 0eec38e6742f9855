#pragma once

#include <string>

namespace dustwell {

class Engine;

/// Hands a link to the device. The player is told when the link is empty or nothing could open it.
void OpenLink(Engine& engine, const std::string& url);

}  // namespace dustwell
