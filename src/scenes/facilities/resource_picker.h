#pragma once

#include "scenes/common/theme.h"

namespace dustwell {

struct PickerChoice {
  std::string_view slug;  ///< Names its icon and its "resource." text.
  Node note;              ///< Shown under its name: its rate or its worth.
  Action choose;
};

/// A hidden window of choices that hides again after one, or by its "ClosePicker" button. Build it directly in the
/// canvas, after the window that it covers.
Node ResourcePicker(std::string_view titleKey, const std::vector<PickerChoice>& choices);

}  // namespace dustwell
