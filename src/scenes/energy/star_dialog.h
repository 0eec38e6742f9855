#pragma once

#include "platform/ui/node.h"
#include "shell/rewards.h"

namespace dustwell {

/// The hidden window that asks for stars, question by question, and offers the store page instead.
Node StarDialog(ADSsiAltele& rewards);

}  // namespace dustwell
