#pragma once

#include "platform/scene/object.h"
#include "platform/services/share_sheet.h"

namespace dustwell {

/// The device's own share sheet, added to `object`, where the device has one; `standIn` where it has none, and for
/// what the device's sheet can't pass on.
ShareSheet& DeviceShareSheet(Object& object, ShareSheet& standIn);

}  // namespace dustwell
