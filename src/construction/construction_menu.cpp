/*
 * Derives the visibility of the construction menu's buttons from the research flags, walking
 * Buildables() afresh on each refresh. A category's button needs one researched type, while its
 * page drops the research hint only when all its types are researched.
 */
#include "construction/construction_menu.h"

namespace dustwell {

void MeniuPrinAfiseazaBtn::DaRefreshMeniuPrincipal() {
  for (const Page& page : pages_) page.button.Hide();
  for (const Buildable& item : Buildables()) {
    if (IsResearched(manager_.state, item.type)) PageOf(item.category).button.Show();
  }
  // The barn isn't in Buildables(), so the loop above can't account for it.
  if (manager_.state.cercetareHambar) PageOf(Category::Production).button.Show();
}

void MeniuPrinAfiseazaBtn::RefreshProductie() {
  RefreshPage(Category::Production);
  barnButton.SetActive(manager_.state.cercetareHambar);
}

void MeniuPrinAfiseazaBtn::RefreshPage(Category category) {
  bool complete = true;
  for (const Buildable& item : Buildables()) {
    if (item.category != category) continue;
    const bool researched = IsResearched(manager_.state, item.type);
    buildingButtons[IndexOf(item.type)].SetActive(researched);
    complete = complete && researched;
  }
  PageOf(category).researchHint.SetActive(!complete);
}

void MeniuPrinAfiseazaBtn::InchideFereastraMeniuCladiriBTN() {
  manager_.hud.butonHartaMare.SetActive(manager_.state.suntExploratoriLookoutPost);
}

void MeniuPrinAfiseazaBtn::AscudeMeniuriResurse() {
  meniuResurse.Hide();
  manager_.InchideMeniu();
}

}  // namespace dustwell
