/*
 * Runs the passers-by's camp: its fire follows the colony's clock, a tap opens the encounter
 * dialog, and the camp removes itself once kStaySeconds have passed since its start.
 */
#include "events/camp.h"

#include "events/encounter_dialog.h"

namespace dustwell {
namespace {

constexpr float kStaySeconds = 600;

constexpr float kLightTickSeconds = 20;
constexpr float kLightOnAfter = 370;
constexpr float kLightOnBefore = 700;
constexpr float kLightOffAfter = 670;

}  // namespace

void OameniInTreacat::Update(float dt) {
  if (!AdvanceTimer(dt, kLightTickSeconds)) return;
  const float second = colony_.inumaraSecunde;
  eAprins_ = eAprins_ ? second <= kLightOffAfter : second > kLightOnAfter && second < kLightOnBefore;
  SetLit(eAprins_);
}

void OpenOameniInTreacatMeniu::Start() { object().DestroyAfter(kStaySeconds); }

void OpenOameniInTreacatMeniu::OnTap() {
  // A refused menu ends the tap here, so the first-visit flag and its panel are left for a later
  // one.
  if (!manager_.TryOpenMenu("OameniInTreacat")) return;
  if (FirstTime(manager_.state.MoameniInTreacat)) manager_.panels.PoameniInTreacat.Hide();
  canvasOameniInTreacat_.SetOpen(true);
  manager_.Play(Sound::SoundClick2);
}

}  // namespace dustwell
