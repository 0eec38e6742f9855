#pragma once

#include "facilities/research.h"
#include "platform/ui/node.h"

namespace dustwell {

/// The columns of technologies, over the details of the selected one.
Node ResearchPage(CercetareAfiseaza& research, GameManager& manager);

}  // namespace dustwell
