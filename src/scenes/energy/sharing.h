#pragma once

#include "platform/services/share_sheet.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// The game's own share sheet.
ShareSheet& AddShareSheet(Scene& scene);

/// A hidden canvas with the game's logo, to lay over a picture of the colony.
Canvas& AddLogoOverlay(Scene& scene);

}  // namespace dustwell
