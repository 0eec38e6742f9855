#include "scenes/facilities/new_item_marks.h"

#include "shell/world_effects.h"

namespace dustwell {
namespace {

Switchable CategoryButton(const ColonyScene& colony, BuildingType type) {
  // The tens of a type's code are its category.
  const Switchable categories[] = {colony.BTNlocuinteOameni, colony.BTNresurseDepozite, colony.BTNproductie,
                                   colony.BTNaparare};
  return categories[static_cast<int>(type) / 10 - 1];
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

/// The picture that carries the button's tint, made ready to lose it again.
Image* MarkOf(Switchable target) {
  Button* button = target.object() ? target.object()->Get<Button>() : nullptr;
  Image* mark = button ? FirstPictureIn(*button) : nullptr;
  if (mark && !mark->object().Get<CuloareNormala>()) {
    button->actions.push_back(Call<&CuloareNormala::puneCuloareNormala>(mark->object().Add<CuloareNormala>()));
  }
  return mark;
}

}  // namespace

void ConnectNewItemMarks(const ColonyScene& colony, CercetareAfiseaza& research) {
  for (const Technology& technology : kTechnologies) {
    for (const Switchable button : WayTo(colony, technology)) {
      if (Image* mark = MarkOf(button)) research.technologies[technology.code].newItemMarks.push_back(mark);
    }
  }
}

}  // namespace dustwell
