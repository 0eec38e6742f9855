/*
 * Gathers, for each technology that opens a building, pointers to the colours of the buttons on
 * the way to it: the construction opener, the category's tab and the building's card. The same
 * pass gives those that are buttons an action that restores their normal colour. The pointers lead
 * straight into the widgets, so the buttons must exist before this runs and outlive the marks.
 */
#include "scenes/facilities/new_item_marks.h"

#include "construction/buildables.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

/// The first widget of that kind in a tree, or null.
template <typename T>
T* FirstIn(Widget& widget) {
  if (auto* match = dynamic_cast<T*>(&widget)) return match;
  for (Widget* child : widget.children()) {
    if (T* match = FirstIn<T>(*child)) return match;
  }
  return nullptr;
}

Color* IconMark(Switchable target) {
  Button& button = *target.object()->Get<Button>();
  Image& icon = *FirstIn<Image>(button);
  button.actions.push_back(Call<&CuloareNormala::puneCuloareNormala>(icon.object().Add<CuloareNormala>()));
  return &icon.color;
}

/// For tabs and cards, whose coloured pictures a tint would spoil. The barn's card takes no press, and so keeps it.
Color* NameMark(Switchable target) {
  Label& name = *FirstIn<Label>(*target.object()->Get<Widget>());
  if (auto* button = target.object()->Get<Button>()) {
    // The normal colour is copied while the marks are connected, so this has to run before
    // anything tints the name.
    button->actions.push_back({"", [&name, normal = name.color] { name.color = normal; }});
  }
  return &name.color;
}

}  // namespace

void ConnectNewItemMarks(const ColonyScene& colony, CercetareAfiseaza& research) {
  Color* const opener = IconMark(colony.BTNconstructii);
  const std::array<Color*, kCategoryCount> tabs{NameMark(colony.BTNlocuinteOameni), NameMark(colony.BTNresurseDepozite),
                                                NameMark(colony.BTNproductie), NameMark(colony.BTNaparare)};
  const auto connect = [&](bool ColonyState::*flag, Category category, Switchable card) {
    for (const Technology& technology : kTechnologies) {
      if (technology.flag != flag) continue;
      std::vector<Color*>& marks = research.technologies[technology.code].newItemMarks;
      // Added at the end, since the list may already hold the tick of the technology's own tile. A
      // building whose flag matches no technology adds nothing.
      marks.insert(marks.end(), {opener, tabs[static_cast<std::size_t>(category)], NameMark(card)});
    }
  };

  for (const Buildable& item : Buildables()) {
    connect(InfoOf(item.type).research, item.category, colony.buildButtons[IndexOf(item.type)]);
  }
  connect(&ColonyState::cercetareHambar, Category::Production, colony.BTNhambar);
}

}  // namespace dustwell
