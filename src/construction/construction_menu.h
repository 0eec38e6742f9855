#pragma once

#include "construction/buildables.h"
#include "core/game_manager.h"

namespace dustwell {

/// Keeps the buttons of the construction menu in step with research.
class MeniuPrinAfiseazaBtn final : public Component {
 public:
  /// What the menu has for one category.
  struct Page {
    Switchable button;        ///< Opens it.
    Switchable researchHint;  ///< Stands for its buildings that are yet to be researched.
  };

  explicit MeniuPrinAfiseazaBtn(GameManager& manager) : manager_(manager) {}

  std::array<Switchable, kBuildingTypeCount> buildingButtons;  ///< By `IndexOf` the type.
  Switchable barnButton;                                       ///< The barn can be researched, but not built.
  Switchable meniuResurse;                                     ///< The resources panel.

  Page& PageOf(Category category) { return pages_[static_cast<std::size_t>(category)]; }

  /// Shows the button of each category that has something researched, and hides the others.
  void DaRefreshMeniuPrincipal();
  void RefreshOameni() { RefreshPage(Category::People); }
  void RefreshAdunareResurse() { RefreshPage(Category::Gathering); }
  void RefreshProductie();
  void RefreshAparare() { RefreshPage(Category::Defense); }

  /// For when the window closes: the big-map button shows while there is an exploration team.
  void InchideFereastraMeniuCladiriBTN();
  /// Hides the resources panel, and releases the menu lock.
  void AscudeMeniuriResurse();
  /// Hides it on the way to the construction menu, which keeps the lock.
  void AscudeMeniuriResurseLaMeniuCladiri() const { meniuResurse.Hide(); }

 private:
  void RefreshPage(Category category);

  GameManager& manager_;
  std::array<Page, kCategoryCount> pages_;
};

}  // namespace dustwell
