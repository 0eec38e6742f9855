#pragma once

#include <string_view>

#include "core/resources.h"
#include "core/switchable.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// Something that an event has brought the colony or, with an amount below 0, cost it.
struct Change {
  static Change Of(Resource resource, float amount) { return {InfoOf(resource).slug, amount}; }
  static Change Colonists(int count) { return {"colonists", static_cast<float>(count)}; }
  static Change Happiness(float amount) { return {"happiness", amount}; }

  std::string_view icon;
  float amount = 0;
};

/// Shows one change, as an icon and a signed figure.
struct ChangeView {
  Switchable section;
  Image* picture = nullptr;
  Label* figure = nullptr;
  Color gainColor;
  Color lossColor;

  /// Hides the section when there is no change to show.
  void Show(const std::optional<Change>& change) const;
};

}  // namespace dustwell
