#include "scenes/facilities/new_item_marks.h"

#include "construction/buildables.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

Switchable CategoryButton(const ColonyScene& colony, BuildingType type) {
  const std::array<Switchable, kCategoryCount> buttons{colony.BTNlocuinteOameni, colony.BTNresurseDepozite,
                                                       colony.BTNproductie, colony.BTNaparare};
  const auto buildables = Buildables();
  return buttons[static_cast<std::size_t>(std::ranges::find(buildables, type, &Buildable::type)->category)];
}

/// The buttons to press on the way to what the technology opens; none when that isn't in the construction menu.
std::vector<Switchable> WayTo(const ColonyScene& colony, const Technology& technology) {
  if (technology.flag == &ColonyState::cercetareHambar) {
    return {colony.BTNconstructii, colony.BTNproductie, colony.BTNhambar};
  }
  const BuildingInfo* building = BuildingOpenedBy(technology);
  if (!building) return {};
  return {colony.BTNconstructii, CategoryButton(colony, building->type), colony.buildButtons[IndexOf(building->type)]};
}

Image* FirstPictureIn(Widget& widget) {
  if (auto* picture = dynamic_cast<Image*>(&widget)) return picture;
  for (Widget* child : widget.children()) {
    if (Image* picture = FirstPictureIn(*child)) return picture;
  }
  return nullptr;
}

/// The picture that carries the tint, made ready to lose it at a press. The barn's card takes none, and keeps it.
Image& MarkOf(Object& target) {
  Image& mark = *FirstPictureIn(*target.Get<Widget>());
  if (auto* button = target.Get<Button>(); button && !mark.object().Get<CuloareNormala>()) {
    button->actions.push_back(Call<&CuloareNormala::puneCuloareNormala>(mark.object().Add<CuloareNormala>()));
  }
  return mark;
}

}  // namespace

void ConnectNewItemMarks(const ColonyScene& colony, CercetareAfiseaza& research) {
  for (const Technology& technology : kTechnologies) {
    for (const Switchable button : WayTo(colony, technology)) {
      research.technologies[technology.code].newItemMarks.push_back(&MarkOf(*button.object()));
    }
  }
}

}  // namespace dustwell
