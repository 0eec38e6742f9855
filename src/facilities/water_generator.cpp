/*
 * Turns fuel into water in cycles, driven by Update in ticks. Fuel must be at hand to start but is
 * paid only when a cycle ends, after its water has been given. If none is left by then, the
 * generator stops by itself and the debt stays in aBagatResursele_, to be settled by the next
 * cycle that finds fuel.
 */
#include "facilities/water_generator.h"

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr float kTickSeconds = 0.5f;
// The blink clock gains one frame's time per tick: with frames of 1/60 second it takes 60 ticks to
// reach 1. The picture is lit from 1 up to 2, then goes out and the clock restarts.
constexpr float kBlinkOn = 1;
constexpr float kBlinkOff = 2;

}  // namespace

void APAmeniu::ButonNiv(int level) {
  OpresteGenerator();
  if (level < kTopGeneratorLevel) widgets.textInfoSelecteazaNivelul.Hide();
  if (level <= BuiltLevel()) {
    nivelGeneratorSelectat_ = level;
  } else {
    Build(level);
  }
  Refresh();
}

Refusal APAmeniu::LevelRefusal(int level) const {
  if (level <= BuiltLevel()) return std::nullopt;
  return RefusalToPay(state_, kGeneratorLevels[level].price);
}

Refusal APAmeniu::StartRefusal() const {
  // Without a run level, the start itself asks for one.
  if (generatorPornit_ || BuiltLevel() == 0 || nivelGeneratorSelectat_ == 0 || AvailableFuel()) return std::nullopt;
  return "generator.status.no_fuel";
}

void APAmeniu::PornesteGenerator() {
  if (generatorPornit_) return;
  timpCronometru_ = 0;
  if (BuiltLevel() == 0) return;
  if (nivelGeneratorSelectat_ == 0) widgets.textInfoSelecteazaNivelul.Show();

  // A run level of 0 ends here too, as it has no fuel, so the request for a level is shown and
  // nothing starts.
  const std::optional<Amount> fuel = AvailableFuel();
  if (!fuel) return;
  generatorPornit_ = true;
  ranDry_ = false;
  manager_.Play(Sound::SoundStartGenerator);
  WarnOfPlanks(*fuel);
  Refresh();
}

void APAmeniu::OpresteGenerator() {
  if (!generatorPornit_) return;
  generatorPornit_ = false;
  manager_.Play(Sound::SoundStopGenerator);
  // Blink leaves the picture alone once the generator is off, so a lit one has to be put out here.
  widgets.generatorOnSprite.Hide();
  Refresh();
}

void APAmeniu::Start() {
  FacilityMenu::Start();
  // Nothing but the built level is saved, so a loaded generator stands cold until it is started again.
  if (state_.cercetarePompaApa && BuiltLevel() > 0) engine().notices.Post("notice.generator_off");
}

void APAmeniu::InchideMeniul() {
  Close();
  // A running generator stays enabled behind the closed menu, so that Update goes on pumping.
  SetEnabled(generatorPornit_);
}

void APAmeniu::Update(float dt) {
  timpDelay_ -= dt;
  if (timpDelay_ >= 0) return;
  timpDelay_ = kTickSeconds;
  if (!state_.cercetarePompaApa) return;

  // Both advance by one frame's time per tick, not by the time between ticks. That sets the generator's pace: a cycle
  // takes some 1,200 game seconds at speed 1, and under 300 at speed 5.
  Blink(dt);
  if (generatorPornit_) Pump(dt);
}

int APAmeniu::BuiltLevel() const { return WholeBetween(state_.nivelCladireApa, 1, kTopGeneratorLevel).value_or(0); }

void APAmeniu::Build(int level) {
  if (LevelRefusal(level)) return;
  Pay(state_, kGeneratorLevels[level].price);
  state_.nivelCladireApa = static_cast<float>(level);
  if (level == 1) scene().Instantiate(widgets.iarba_generator1, kWaterGeneratorPosition);
}

std::optional<Amount> APAmeniu::AvailableFuel() const {
  if (nivelGeneratorSelectat_ == 0) return std::nullopt;
  // The order of the fuels in the table is the order of preference: a later one burns only when
  // those before it can't be afforded.
  for (const Amount& fuel : kGeneratorLevels[nivelGeneratorSelectat_].fuels) {
    if (CanAfford(state_, {fuel}, Threshold::AtLeastCost)) return fuel;
  }
  return std::nullopt;
}

void APAmeniu::WarnOfPlanks(Amount fuel) {
  if (fuel.resource == Resource::Planks) manager_.Post(Message::GeneratorBurnsPlanks);
}

void APAmeniu::Blink(float dt) {
  cronometruGeneratorOnSprite_ += dt;
  if (!generatorPornit_ || cronometruGeneratorOnSprite_ < kBlinkOn) return;
  const bool lit = cronometruGeneratorOnSprite_ < kBlinkOff;
  widgets.generatorOnSprite.SetActive(lit);
  if (!lit) cronometruGeneratorOnSprite_ = 0;
}

void APAmeniu::Pump(float dt) {
  secundeDelta_ += dt;
  // Rounding lets a cycle end up to half a second of progress before secundeDelta_ itself reaches
  // the full length.
  timpCronometru_ = RoundHalfEven(secundeDelta_);
  if (timpCronometru_ >= kGeneratorCycle) FinishCycle();
}

void APAmeniu::FinishCycle() {
  secundeDelta_ = 0;
  // A cycle that follows an unpaid one gives no water; it only pays the fuel owed.
  if (FirstTime(aBagatResursele_)) state_.Rapa += kGeneratorLevels[nivelGeneratorSelectat_].water;

  if (const std::optional<Amount> fuel = AvailableFuel()) {
    Pay(state_, {*fuel});
    aBagatResursele_ = false;
    WarnOfPlanks(*fuel);
  } else {
    // Set before the stop, whose Refresh draws the marker and the status from it.
    ranDry_ = true;
    OpresteGenerator();
  }
}

void OpenApaMeniu::OnTap() {
  if (!manager_.TryOpenMenu()) return;
  menu_.Open();
  manager_.Play(Sound::SoundCladireAPA);
}

}  // namespace dustwell
