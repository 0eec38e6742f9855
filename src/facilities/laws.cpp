/*
 * Sets the working hours and the number of dogs, and trades both against happiness. A change that
 * is allowed updates the state, then the labels, then happiness with a coloured notice. LateUpdate
 * compares the state with the values last shown, so changes made elsewhere reach the labels too.
 */
#include "facilities/laws.h"

#include <cmath>

#include "core/tags.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr float kHappinessPerHour = 10;
constexpr float kHappinessPerDog = 1;
constexpr float kDogsPerColonist = 0.25f;

constexpr Color kGainColor{0, 1, 0};
constexpr Color kLossColor{1, 0, 0};

}  // namespace

// Rounded up: one colonist already allows a dog, and 9 allow 3 (2.25).
float MostDogs(const ColonyState& state) { return std::ceil(state.nrOameni * kDogsPerColonist); }

void MeniuLegislatie::PlusOreDeMunca() {
  ColonyState& state = manager_.state;
  // Requiring 10 happiness beforehand keeps the charge for an hour above kEasyHours from taking
  // happiness below zero.
  if (state.Rfericire < kHappinessPerHour || state.oreMunca >= kLongestHours) {
    txtInfoOreMax.Show();
    return;
  }
  state.oreMunca += 1;
  RefreshInfoLegislatie();
  if (state.oreMunca > kEasyHours) ChangeHappiness(-kHappinessPerHour, *txtInfoFericireMinus);
}

void MeniuLegislatie::MinusOreDeMunca() {
  ColonyState& state = manager_.state;
  if (state.oreMunca <= 0) return;
  // Must be read before the hour is taken off. The step down to kEasyHours would otherwise not
  // give back the 10 that the step up from it cost.
  const bool wasHard = state.oreMunca > kEasyHours;
  state.oreMunca -= 1;
  RefreshInfoLegislatie();
  if (wasHard) ChangeHappiness(kHappinessPerHour, *txtInfoFericirePlus);
}

void MeniuLegislatie::PlusCaini() {
  ColonyState& state = manager_.state;
  // The limit follows the number of colonists, so >= also refuses when the dogs already exceed it.
  if (state.suntAtacati || state.nrCaini >= MostDogs(state)) {
    txtInfoCainiMax.Show();
    return;
  }
  state.nrCaini += 1;
  RefreshInfoLegislatie();
  ChangeHappiness(kHappinessPerDog, *txtInfoFericireCainiPlus);
  manager_.ScatterNearCenter(manager_.templates.caine, 1);
}

void MeniuLegislatie::MinusCaini() {
  ColonyState& state = manager_.state;
  if (state.nrCaini <= 0) return;
  state.nrCaini -= 1;
  RefreshInfoLegislatie();
  ChangeHappiness(-kHappinessPerDog, *txtInfoFericireCainiMinus);
  // The state holds the count; if no dog is found on the map, only this removal is skipped.
  if (Object* dog = scene().FindWithTag(tags::kDog)) dog->Destroy();
}

void MeniuLegislatie::LateUpdate(float /*dt*/) {
  if (shown_ != std::array{manager_.state.oreMunca, manager_.state.nrCaini}) RefreshInfoLegislatie();
}

void MeniuLegislatie::RefreshInfoLegislatie() {
  shown_ = {manager_.state.oreMunca, manager_.state.nrCaini};
  txtInfoOreMunca->text = FormatF0(manager_.state.oreMunca) + " ";
  txtInfoNrCaini->text = FormatF0(manager_.state.nrCaini) + "  ";
}

void MeniuLegislatie::ChangeHappiness(float change, Label& notice) {
  manager_.state.Rfericire += change;
  notice.color = change > 0 ? kGainColor : kLossColor;
  notice.Show();
}

}  // namespace dustwell
