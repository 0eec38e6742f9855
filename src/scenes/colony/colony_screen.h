#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/colony_display.h"
#include "core/numbered.h"
#include "core/resources.h"
#include "core/scene_setup.h"
#include "core/switchable.h"
#include "platform/scene/audio_source.h"
#include "platform/scene/camera.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/ui/canvases.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// Draws what the colony's rules show, in the theme's colours, and sets the sound and the menus up as the colony
/// starts. The parts of the scene bind its widgets as they build them; every plain pointer must be set before the
/// first frame.
class ColonyScreen final : public Component, public ColonyDisplay, public SceneSetup {
 public:
  // The head-up display.
  std::array<Label*, kResources.size()> stocks{};  ///< By resource.
  Label* colonists = nullptr;                      ///< Against the homes: "12/10".
  Label* jobs = nullptr;
  /// The month and the year, in the order the language writes them; its figure is the year.
  Label* date = nullptr;
  Label* temperature = nullptr;   ///< "27°C".
  Slider* happiness = nullptr;    ///< 0 to 100.
  Slider* dayTime = nullptr;      ///< The day gone by, 0 to `kNightfallSecond`.
  Slider* nightTime = nullptr;    ///< The night gone by, 0 to what is left of `kDaySeconds`.
  Slider* airDropWait = nullptr;  ///< 0 to `kAirDropSeconds`.

  // The map and the sound.
  SpriteRenderer* night = nullptr;  ///< The night overlay.
  HeatMaterial* shimmer = nullptr;
  AudioSource* effects = nullptr;
  AudioSource* ambient = nullptr;
  Slider* volume = nullptr;
  std::vector<Canvas*> menus;  ///< Of the menus that a tap on the map opens.

  void ShowStocks(const ColonyState& state) override;
  void ShowShortages(const Shortages& shortages) override;
  void ShowJobs(float count) override;
  void ShowClock(float second) override {
    dayTime->value = std::min(second, kNightfallSecond);
    nightTime->value = std::max(second - kNightfallSecond, 0.0f);
  }
  void ShowAirDropWait(float seconds) override { airDropWait->value = seconds; }
  void ShowDate(float number, float degrees, std::optional<int> month) override;
  void ShowNight(float darkness) override;
  void ShowShimmer(float magnitude) override { shimmer->magnitude = magnitude; }
  void SetFullVolume() override;
  void CloseMapMenus() override;

 private:
  static constexpr float kNothingShown = std::numeric_limits<float>::quiet_NaN();

  /// What the stocks bar shows, so that a figure is written out again only when it changes: the rules show the
  /// stocks in every step, and most steps change none of them by a whole unit.
  std::array<float, kResources.size()> shownStocks_ = [] {
    std::array<float, kResources.size()> none{};
    none.fill(kNothingShown);
    return none;
  }();
  std::array<float, 2> shownColonists_{kNothingShown, kNothingShown};  ///< And their homes.
  float shownJobs_ = kNothingShown;
};

}  // namespace dustwell
