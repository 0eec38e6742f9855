// The dialog itself: opening and closing, the roll, and what all outcomes share.

#include "events/encounter_dialog.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

using Dialog = CanvasOameniInTreacat;

/// The rolls after those of the band before, up to `lastRoll`.
struct Band {
  int lastRoll;
  void (Dialog::*outcome)();
};

// The bands must ascend, and the last must cover the highest roll, or the search in ALEGE_RANDOM
// would run off the end. Of the 100 rolls, the 31 from 0 to 30 end in talk; 69 and 70 are a second
// chance of being joined.
constexpr Band kBands[] = {
    {30, &Dialog::DoarInformatiiIrelevante},
    {50, &Dialog::PrimesteResurse},
    {56, &Dialog::SeAlaturaColoniei},
    {62, &Dialog::UcideOameniiTrimisi},
    {66, &Dialog::AtacaColonia},
    {68, &Dialog::PrimesteTehnologii},
    {70, &Dialog::SeAlaturaColoniei},
    {99, &Dialog::Fug},
};

/// Those who would have joined a smaller colony attack one of this size.
constexpr float kCrowdedColony = 151;

}  // namespace

void CanvasOameniInTreacat::SetOpen(bool open) {
  object().Get<Canvas>()->SetEnabled(open);
  SetEnabled(open);
}

void CanvasOameniInTreacat::InchideMeniul() {
  manager_.state.esteDeschisMeniu = false;
  SetOpen(false);
}

void CanvasOameniInTreacat::BTN_Contacteaza() {
  if (CampStands()) ALEGE_RANDOM();
}

void CanvasOameniInTreacat::ALEGE_RANDOM() {
  // Takes the first band whose lastRoll is not below the roll: 56 still joins the colony, 57
  // already kills the envoys.
  const Band& band = *std::lower_bound(std::begin(kBands), std::end(kBands), random().Between(0, 99),
                                       [](const Band& each, int roll) { return each.lastRoll < roll; });
  // Comparing the outcome and not the roll covers both joining bands: with 151 colonists, a 53 or
  // a 70 brings an attack.
  if (band.outcome == &Dialog::SeAlaturaColoniei && manager_.state.nrOameni >= kCrowdedColony) {
    AtacaColonia();
  } else {
    (this->*band.outcome)();
  }
  manager_.SavePlayer();
}

// The report holds views, so the caller keeps their text alive until this returns. An empty
// optional hides its section, which clears what an earlier outcome showed there.
void CanvasOameniInTreacat::Conclude(const Report& report) {
  deznodamantIMG->sprite = report.picture;
  I18n::Write(*outcomeText, std::string("encounter.").append(report.text));
  sectiuneResurseDat.Show(report.given);
  sectiuneResursePrimit.Show(report.received);
  happinessSection.Show(report.happiness);
  technologySection.SetActive(!report.technology.empty());
  if (!report.technology.empty()) I18n::Write(*technologyName, std::string("building.").append(report.technology));
  // Once the camp is gone, CampStands turns down further contact.
  RemoveCamp();
}

std::string CanvasOameniInTreacat::CampName() const {
  return manager_.templates.OameniInTreacat.name + std::string(kCloneSuffix);
}

bool CanvasOameniInTreacat::CampStands() const { return scene().Find(CampName()) != nullptr; }

void CanvasOameniInTreacat::RemoveCamp() {
  if (Object* camp = scene().Find(CampName())) camp->Destroy();
}

Change CanvasOameniInTreacat::Welcome(int count) {
  manager_.AddColonists(count, manager_.state.punctRandomOameniInTreacat);
  return Change::Colonists(count);
}

Change CanvasOameniInTreacat::DistrugeOmDinColonie(int count) {
  return Change::Colonists(-manager_.RemoveColonists(count));
}

// Nothing is capped here, so a caller must choose a negative amount with the stock in view.
Change CanvasOameniInTreacat::AddToStock(Resource resource, float amount) {
  Stock(manager_.state, resource) += amount;
  return Change::Of(resource, amount);
}

}  // namespace dustwell
