/*
 * Sells technologies for energy and shows how far research has come. Select stores the choice and
 * fills in what stays fixed about it, while LateUpdate works out the columns, the known marks and
 * the offer again in each frame in which the screen is open. A purchase therefore only changes the
 * colony's state and tints the new items, and the rest of the display follows from the
 * technology's flag.
 */
#include "facilities/research.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr float kDismissalHappiness = 3;
/// A countdown with this value has run out.
constexpr float kOverdue = -1;

Cost CostOf(const Technology& technology) { return {{Resource::Energy, technology.cost}}; }

}  // namespace

void CercetareAfiseaza::Start() {
  // The first column is left alone. ShowProgress only ever shows columns, so this is the one place
  // that hides them.
  for (int column = 2; column <= kColumnCount; ++column) coloana[column].Hide();
}

void CercetareAfiseaza::LateUpdate(float /*dt*/) {
  if (!fereastraCercetareDeschisa_) return;
  ShowProgress();
  if (cerceteazaObiectulSelectat_) ShowOffer(*cerceteazaObiectulSelectat_);
}

void CercetareAfiseaza::InchideFereastraCercetare() { fereastraCercetareDeschisa_ = false; }

void CercetareAfiseaza::InchideFereastraCercetareLegiBTN() {
  manager_.hud.butonHartaMare.SetActive(manager_.state.suntExploratoriLookoutPost);
}

void CercetareAfiseaza::Select(const Technology& technology) {
  // Only the address is kept, so the technology must outlive the selection, which closing the
  // screen does not clear.
  cerceteazaObiectulSelectat_ = &technology;
  fereastraCerceteaza.Show();
  txtResursa1->text = FormatGeneral(technology.cost);
  imagineCladire->sprite = technologies[technology.code].picture;
  I18n::Write(*name, fmt::format("building.{}", technology.slug));
  I18n::Write(*description, fmt::format("build.about.{}", technology.slug));
  happinessBonus.SetActive(technology.happiness > 0);
  happinessFigure->text = "+" + FormatGeneral(technology.happiness);
}

Refusal CercetareAfiseaza::PurchaseRefusal() const {
  const Technology* technology = cerceteazaObiectulSelectat_;
  // Nothing selected and already known both count as no refusal, so ButonCerceteaza asks CanBuy as
  // well. The two must use the same threshold, or the button and its check would disagree.
  if (!technology || Known(*technology)) return std::nullopt;
  if (CanAfford(manager_.state, CostOf(*technology), Threshold::AboveCostLessOne)) return std::nullopt;
  return "exchange.advice.energy";
}

void CercetareAfiseaza::ButonCerceteaza() {
  const Technology* technology = cerceteazaObiectulSelectat_;
  if (!technology || !CanBuy(*technology)) return;

  ColonyState& state = manager_.state;
  Pay(state, CostOf(*technology));
  state.*technology->flag = true;
  state.Rfericire += technology->happiness;
  state.timpDelay = kOverdue;
  for (Color* mark : technologies[technology->code].newItemMarks) *mark = kNewItemTint;
}

void CercetareAfiseaza::KickColonist() {
  // When nobody could be removed, no happiness is lost and no message is posted.
  if (manager_.RemoveColonists(1) == 0) return;
  manager_.state.Rfericire -= kDismissalHappiness;
  manager_.Post(Message::ColonistDismissed);
}

bool CercetareAfiseaza::CanBuy(const Technology& technology) const {
  return !Known(technology) && CanAfford(manager_.state, CostOf(technology), Threshold::AboveCostLessOne);
}

int CercetareAfiseaza::CurrentTier() const {
  // The lowest tier with an unknown technology wins: with one missing in tier 2, the result is 2
  // even if some of tier 3 is known. With none missing, the starting value remains.
  int tier = kColumnCount;
  for (const Technology& technology : kTechnologies) {
    if (!Known(technology)) tier = std::min(tier, technology.tier);
  }
  return tier;
}

void CercetareAfiseaza::ShowProgress() {
  for (const Technology& technology : kTechnologies)
    technologies[technology.code].knownMark.SetActive(Known(technology));

  const int current = CurrentTier();
  for (int column = 2; column <= current; ++column) coloana[column].Show();
  showCurrentTier(current);
}

void CercetareAfiseaza::ShowOffer(const Technology& technology) {
  // For an unknown technology just one of the purchase button, the energy button and the locked
  // note shows. For a known one all three are hidden, along with the price.
  const bool forSale = !Known(technology);
  const bool locked = forSale && !Unlocked(technology);
  // A locked one is not for sale here, although the purchase itself asks only for energy.
  butonCerceteaza.SetActive(!locked && CanBuy(technology));
  BTNSpreEnergie.SetActive(forSale && !locked && !CanBuy(technology));
  lockedNote.SetActive(locked);
  txtResurseNecesare.SetActive(forSale);
  imgResursa1.SetActive(forSale);
  txtResursa1->SetActive(forSale);
}

}  // namespace dustwell
