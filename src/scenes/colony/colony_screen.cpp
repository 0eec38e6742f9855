#include "scenes/colony/colony_screen.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

constexpr float kAmbientVolume = 0.06f;

void Warn(Label* label, bool shortage) { label->color = shortage ? palette::kShort : palette::kGood; }

}  // namespace

void ColonyScreen::ShowStocks(const ColonyState& state) {
  const std::array<float, 2> colonistsNow{state.nrOameni, state.nrOameniCuCasa};
  if (colonistsNow != shownColonists_) {
    shownColonists_ = colonistsNow;
    colonists->text = FormatGeneral(state.nrOameni) + "/" + FormatGeneral(state.nrOameniCuCasa);
  }
  for (const ResourceInfo& info : kResources) {
    const auto index = static_cast<std::size_t>(info.resource);
    const float shown = std::round(state.*info.stock);
    if (shown == shownStocks_[index]) continue;
    shownStocks_[index] = shown;
    stocks[index]->text = FormatF0(shown);
  }
  happiness->value = state.Rfericire;
}

void ColonyScreen::ShowShortages(const Shortages& shortages) {
  Warn(colonists, shortages.housing);
  Warn(stocks[static_cast<std::size_t>(Resource::Water)], shortages.water);
  Warn(stocks[static_cast<std::size_t>(Resource::RawFood)], shortages.food);
  Warn(stocks[static_cast<std::size_t>(Resource::Meals)], shortages.food);
  Warn(stocks[static_cast<std::size_t>(Resource::Energy)], shortages.energy);
  Warn(jobs, shortages.jobs);
}

void ColonyScreen::ShowJobs(float count) {
  if (count == shownJobs_) return;
  shownJobs_ = count;
  jobs->text = FormatGeneral(count);
}

void ColonyScreen::ShowDate(float number, float degrees, std::optional<int> month) {
  year->text = FormatGeneral(number);
  temperature->text = FormatGeneral(degrees) + "°C";
  if (!month) return;
  for (int shown = 1; shown <= kMonthsPerYear; ++shown) months[shown].SetActive(shown == *month);
}

void ColonyScreen::ShowNight(float darkness) { night->color = kWhite.WithAlpha(darkness); }

void ColonyScreen::SetFullVolume() {
  effects->volume = 1;
  ambient->volume = kAmbientVolume;
  volume->value = 1;
}

void ColonyScreen::CloseMapMenus() {
  for (Canvas* menu : menus) menu->SetEnabled(false);
}

}  // namespace dustwell
