// A colonist's shift: finding a job, getting there, producing, and giving the job up.

#include "agents/colonist.h"
#include "agents/recipes.h"
#include "agents/targets.h"
#include "core/deposits.h"

namespace dustwell {
namespace {

using enum BuildingType;

constexpr float kOutpostReach = 7;
constexpr float kDepositWearPerHour = 0.5f;
constexpr float kAfterWorkPace = 0.41f;
constexpr float kAfterWorkIdleSeconds = 3;

/// The tag of what a worker must touch to be at work: any such thing will do. Those who make tools and planks are
/// never counted as arrived, and so keep to their own workshop.
std::optional<std::string_view> WorkTag(float activity) {
  // ceMunceste_ holds either a deposit number or a building's type code, so whole numbers from 1
  // to kDepositCount are tested first and never reach the table.
  if (const std::optional<int> deposit = WholeBetween(activity, 1, kDepositCount)) {
    return kDeposits[*deposit].kind == Resource::Wood ? tags::kWoodDeposit : tags::kMetalDeposit;
  }
  constexpr std::pair<BuildingType, std::string_view> kWorkTags[] = {
      {WoodOutpost, tags::kWoodDeposit}, {FoodOutpost, tags::kFoodOutpost}, {MetalOutpost, tags::kMetalDeposit},
      {SandPit, tags::kSandSource},      {Canteen, tags::kCanteen},         {WeaponsWorkshop, tags::kWeaponsWorkshop},
  };
  for (const auto& [type, tag] : kWorkTags) {
    if (CodeOf(type) == activity) return tag;
  }
  return std::nullopt;
}

}  // namespace

void om::MergeLaMunca() {
  mirror_.IaDateleNumeCladiri(colony());
  mirror_.IaDateleNumarAngajatiLocatari(colony());
  mirror_.IaDateleNumarAngajatiNecesari(colony());
  mirror_.IaDateleLocatiiResurse(colony());
  construieste_ = sePlimba_ = spreCasa_ = false;
  vitezaMiscare_ = kWorkPace;
  if (TakeWorkplaceVacancy() || TakeDepositVacancy()) return;

  // The score lies in the strolling range, and the timer of 12 to 29 seconds must still fall to
  // -30, so ReconsiderIdling leaves the colonist alone for 42 to 59 seconds after the last failed
  // search.
  IdleSePlimbaSauAcasa_ = random().Real(18, 30);
  timpPlimbareRandom_ = random().Whole(12, 29);
  vitezaMiscare_ = random().Real(0, 0.2f);
}

bool om::TakeWorkplaceVacancy() {
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    const float code = mirror_.NumeCladire[slot];
    if (mirror_.NumarAngajatiLocatari[slot] < mirror_.NumarAngajatiNecesari[slot] && IsWorkplace(code)) {
      // The bed goes first, because giving it up while jobless zeroes ceMunceste_; the new code is
      // written afterwards. Vacancies are read from the mirror, but the count goes to the colony
      // itself, where the next searcher finds it.
      CandOameniiElibereazaCasa();
      colony().NumarAngajatiLocatari[slot] += 1;
      mergeSpreMunca_ = ClaimIn(slot);
      ceMunceste_ = code;
      return true;
    }
  }
  return false;
}

bool om::TakeDepositVacancy() {
  for (int number = 1; number <= kDepositCount; ++number) {
    if (mirror_.deposits[number].present < mirror_.deposits[number].hired) {
      CandOameniiElibereazaCasa();
      colony().deposits[number].present += 1;
      mergeSpreResurse_ = number;
      ceMunceste_ = static_cast<float>(number);
      return true;
    }
  }
  return false;
}

// Called only with a job, so when there is none in a building the deposit number is set and may be
// dereferenced.
void om::MergeSpreMunca() {
  CandOameniiElibereazaCasa();
  mirror_.IaDateleLocatiiCladiri(colony());
  directieMers_ =
      mergeSpreMunca_ ? mirror_.LocatieCladire[mergeSpreMunca_->slot] : kDeposits[*mergeSpreResurse_].walkPoint;
}

// Wood and metal workers can arrive in two ways: touching their outpost turns them to the nearest
// deposit if it is close enough, and touching a deposit of that kind counts as arrival as well.
void om::OnTriggerEnter(Collider& other) {
  if (ceMunceste_ == CodeOf(WoodOutpost) && other.tag() == tags::kWoodOutpost) {
    GoOnTo(GasesteLemnApropiat(object()), Message::WoodTooFar);
  } else if (ceMunceste_ == CodeOf(MetalOutpost) && other.tag() == tags::kMetalOutpost) {
    GoOnTo(GasesteFierApropiat(object()), Message::MetalTooFar);
  } else if (WorkTag(ceMunceste_) == other.tag()) {
    munceste_ = true;
  }
}

void om::GoOnTo(const Object* deposit, Message tooFar) {
  if (!deposit) return;
  if (Distance(object().position, deposit->position) < kOutpostReach) {
    munceste_ = true;
    directieMers_ = deposit->position;
  } else {
    manager_.Post(tooFar);
  }
}

void om::Munceste() { Produce(manager_, ceMunceste_); }

void om::TerminaZiuaDeMunca() {
  // The generation check keeps a worker whose building is gone from lowering the count of a later
  // one in the same slot.
  if (mergeSpreMunca_ && Stands(*mergeSpreMunca_)) colony().NumarAngajatiLocatari[mergeSpreMunca_->slot] -= 1;
  if (mergeSpreResurse_) {
    Deposit& deposit = colony().deposits[*mergeSpreResurse_];
    deposit.present -= 1;
    // The wear is charged once per worker, when the job ends: 8 working hours take 4 from the
    // deposit.
    deposit.amount -= kDepositWearPerHour * oreDeMunca_;
  }
  mergeSpreMunca_.reset();
  mergeSpreResurse_.reset();
  ceMunceste_ = 0;
  munceste_ = false;

  IdleSePlimbaSauAcasa_ = random().Real(0, 30);
  timpPlimbareRandom_ = kAfterWorkIdleSeconds;
  vitezaMiscare_ = kAfterWorkPace;
}

}  // namespace dustwell
