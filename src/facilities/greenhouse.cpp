/*
 * Plants and harvests the shared crop through a menu, and shows its stage there and on the map.
 * Both pictures and the advice come from one table, indexed by the crop's stage. The harvest
 * percentage is instead a stored figure: ProcentRecolta sets it, Refresh only displays it, and
 * Recolteaza spends it.
 */
#include "facilities/greenhouse.h"

#include <utility>

#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

struct CropLook {
  std::string_view onMap;
  std::string_view inMenu;
  std::string_view adviceKey;
};

/// In the order of `CropStage`.
constexpr CropLook kCropLooks[] = {
    {"buildings/greenhouse", "buildings/greenhouse_menu_empty", "greenhouse.empty"},
    {"buildings/greenhouse_planted", "buildings/greenhouse_menu_planted", "greenhouse.growing"},
    {"buildings/greenhouse_ripe", "buildings/greenhouse_menu_ripe", "greenhouse.ripe"},
    {"buildings/greenhouse_overripe", "buildings/greenhouse_menu_overripe", "greenhouse.overripe"},
};

const CropLook& LookOfCrop(const ColonyState& state) {
  // The enumerator's value is the row number, so a stage added to or moved in CropStage needs the
  // same change in the table.
  return kCropLooks[static_cast<std::size_t>(StageOfCrop(state))];
}

}  // namespace

Refusal SeraMeniu::PlantingRefusal() const {
  if (state_.seraEplantata || CanPlant()) return std::nullopt;
  return kShortOfSupplies;
}

void SeraMeniu::Planteaza() {
  if (!CanPlant()) return;
  state_.seraEplantata = true;
  state_.seraZilePlantate = 1;
  Refresh();
}

void SeraMeniu::Recolteaza() {
  state_.seraEplantata = false;
  // Reads the figure and zeroes it in one step: at 100 percent it pays 60, and another call before
  // the figure is reworked pays 0.
  state_.RmancareBruta += HarvestYield(std::exchange(procentRecolta_, 0.0f));
  Refresh();
}

void SeraMeniu::ProcentRecolta() {
  if (!state_.seraEplantata) return;
  procentRecolta_ = HarvestPercentage(state_.seraZilePlantate, state_.secundeFixe);
  ShowPercentage();
}

void SeraMeniu::ShowPercentage() {
  widgets.nivelRecolta->text = FormatGeneral(procentRecolta_) + " %";
  widgets.yield->text = "+" + FormatGeneral(HarvestYield(procentRecolta_));
}

void SeraMeniu::Start() {
  // Comes before the base Start, whose Refresh then shows the new figure before the component is
  // disabled.
  ProcentRecolta();
  FacilityMenu::Start();
}

void SeraMeniu::Refresh() {
  // The figure stays as it was worked out: it is what a harvest pays.
  ShowPercentage();
  const bool planted = state_.seraEplantata;
  widgets.butonPlanteaza->SetActive(!planted);
  widgets.afiseazaResurseNecesare.SetActive(!planted);
  widgets.butonRecolteaza.SetActive(planted);
  widgets.harvest.SetActive(planted);
  ShowAvailable(*widgets.butonPlanteaza, CanPlant());

  const CropLook& look = LookOfCrop(state_);
  widgets.imagineSera->sprite = look.inMenu;
  I18n::Write(*widgets.advice, look.adviceKey);

  // Capped at the last day on the chart, so a crop of day 9 still marks day 6. With nothing
  // planted, no day is marked.
  const float age = std::min<float>(state_.seraZilePlantate, kSpoiledDay);
  for (int day = 1; day <= kSpoiledDay; ++day) widgets.today[day].SetActive(planted && age == static_cast<float>(day));
}

void OpenSeraMeniu::UpdateImagineSera() {
  const std::string_view picture = LookOfCrop(manager_.state).onMap;
  // This runs every frame, so the sprite is assigned only when its picture differs.
  if (imagineSera_.sprite != picture) imagineSera_.sprite = picture;
}

void OpenSeraMeniu::LateUpdate(float /*dt*/) { UpdateImagineSera(); }

void OpenSeraMeniu::OnTap() {
  if (!manager_.TryOpenMenu()) return;
  menu_.Open();
  // Open doesn't rework the figure. Without this call, a harvest would pay the one from an earlier
  // opening.
  menu_.ProcentRecolta();
  manager_.Play(Sound::SoundCladireCimitir);
  UpdateImagineSera();
}

}  // namespace dustwell
