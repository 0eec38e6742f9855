/*
 * Writes the figures that the core hands over into the labels, the happiness gauge, the night's
 * tint and the sound sources. Stocks, colonists and jobs are compared with what was last shown, so
 * that their texts are formatted again just when they change.
 */
#include "scenes/colony/colony_screen.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "scenes/common/theme.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr float kAmbientVolume = 0.06f;

constexpr std::string_view kMonthKeys[] = {"month.january",   "month.february", "month.march",    "month.april",
                                           "month.may",       "month.june",     "month.july",     "month.august",
                                           "month.september", "month.october",  "month.november", "month.december"};
/// Where the month's name goes in the date's pattern; the year goes at "{}", as a figure.
constexpr std::string_view kMonthPlace = "{month}";

/// The date with the month written in, in the order the language writes a year and its month: "{}年目 一月".
std::string DatePattern(int month) {
  std::string pattern = I18n::Text("hud.date");
  // Months count from 1, so 1 picks the first key. A pattern without the place for the month is
  // left as it is.
  if (const std::size_t at = pattern.find(kMonthPlace); at != std::string::npos) {
    pattern.replace(at, kMonthPlace.size(), I18n::Text(kMonthKeys[month - 1]));
  }
  return pattern;
}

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
    // Rounding comes before the comparison, so a stock that goes from 12.2 to 12.4 stays at 12 and
    // its label isn't touched.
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
  // Raw food and meals share one flag, so they change colour together.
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
  date->text = FormatGeneral(number);
  temperature->text = FormatGeneral(degrees) + "°C";
  // Without a month the label keeps its last pattern, and the new number goes into that.
  if (month) date->pattern = DatePattern(*month);
}

void ColonyScreen::ShowNight(float darkness) { night->color = kWhite.WithAlpha(darkness); }

void ColonyScreen::SetFullVolume() {
  // The slider is set along with both sources, so that it agrees with what is heard; full volume
  // for the ambient sound is `kAmbientVolume`, not 1.
  effects->volume = 1;
  ambient->volume = kAmbientVolume;
  volume->value = 1;
}

void ColonyScreen::CloseMapMenus() {
  // The list is filled while the scene is built; a menu that isn't in it stays open.
  for (Canvas* menu : menus) menu->SetEnabled(false);
}

}  // namespace dustwell
