// A colonist's walk and its tick: the order in which it minds its needs, its work and its free time.

#include "agents/colonist.h"

#include "agents/targets.h"

namespace dustwell {
namespace {

constexpr float kUnitsPerPace = 0.5f;
constexpr float kFirstWalkRange = 3;
constexpr float kWanderRange = 4;

// Seconds of the day.
constexpr float kNeedsResetBefore = 25;
constexpr float kTorchesLitAfter = 350;
constexpr float kBuildingEndsAt = 550;
constexpr float kShiftsEndBefore = 650;
constexpr float kTorchesOutAfter = 688;
constexpr float kTorchesLitBefore = 690;

constexpr float kRestlessAt = -30;  ///< On the idle timer.
constexpr float kWanderAbove = 18;  ///< Of the idle score.
constexpr float kBuilderTickSeconds = 100;

}  // namespace

void om::Start() {
  timpDelay_ = random().Whole(16, 17);
  wardrobe_.PuneHaineDiferite();
  oraRandom_ = random().Whole(696, 700);
  mancatRandom_ = random().Whole(21, 349);
  bautRandom_ = random().Whole(21, 369);
  vitezaMiscare_ = random().Real(0.1f, 0.4f);
  directieMers_ = PointNearCenter(random(), kFirstWalkRange);
  oreDeMunca_ = colony().oreMunca;
}

void om::Update(float dt) {
  timpDelay_ -= dt;
  const float vitezadeMiscare = vitezaMiscare_ * dt * kUnitsPerPace;  // This frame's stride, at the old pace.
  // The stride above is taken before Tick, so a pace chosen there counts from the next frame,
  // while a target chosen there is already walked to in this one.
  if (timpDelay_ < 0) Tick();
  object().position = MoveTowards(object().position, directieMers_, vitezadeMiscare);
  if (!eFurtuna_) timpPlimbareRandom_ -= dt;
}

void om::Tick() {
  ora_ = colony().inumaraSecunde;
  // The countdown restarts before the early returns and the steps, because some of them set it
  // again: EndAttack to at most 3 seconds, HelpAtSite to 100.
  timpDelay_ = random().Whole(12, 13);
  if (mort()) return;
  if (colony().suntAtacati) {
    AnswerAlarm();
    return;
  }

  TendTorch();
  ReconsiderIdling();
  EatOrDrink();

  eFurtuna_ = colony().eFurtuna;
  if (eFurtuna_) {
    TerminaZiuaDeMunca();
    MergeAcasa();
    return;
  }

  oreDeMunca_ = colony().oreMunca;
  const Object* deConstruit = FindSite();
  if (deConstruit && !spreMunca() && ora_ < kBuildingEndsAt) {
    HelpAtSite();
  } else if (!spreMunca() && ShiftIsOpen()) {
    MergeLaMunca();
  }
  ChoosePastime();
  ChooseWalkingTarget(deConstruit);
  if (spreMunca()) Munceste();
  WatchShiftEnd();
}

void om::TendTorch() {
  if (ora_ > kTorchesLitAfter && ora_ < kTorchesLitBefore && FirstTime(faclieAprinsa_)) {
    if (random().Between(1, 4) > 1) faclieOm_.Show();
  } else if (ora_ > kTorchesOutAfter) {
    faclieOm_.Hide();
    faclieAprinsa_ = false;
  }
}

void om::ReconsiderIdling() {
  // After a shift the timer starts at 3, so some 33 seconds pass before a new score is drawn here.
  // Against kWanderAbove of 18, a draw of 16 sends the colonist home and one of 25 lets it stroll.
  if (timpPlimbareRandom_ > kRestlessAt || spreMunca() || spreCasa_) return;
  timpPlimbareRandom_ = random().Whole(1, 6);
  IdleSePlimbaSauAcasa_ = random().Real(15, 30);
}

void om::EatOrDrink() {
  if (ora_ > mancatRandom_ && !aMancat_) {
    Meet(Need::Meal, zileFaraMancare_, aMancat_);
  } else if (ora_ > bautRandom_ && !aBaut_) {
    Meet(Need::Drink, zileFaraApa_, aBaut_);
  }
  if (ora_ < kNeedsResetBefore) aMancat_ = aBaut_ = false;
}

// A Pending need leaves the flag false, so a later tick tries again. A fatal one destroys the
// object directly, without Die and so without a corpse.
void om::Meet(Need need, float& daysWithout, bool& settled) {
  const NeedOutcome outcome = MeetNeed(manager_, need, daysWithout);
  settled = outcome == NeedOutcome::Settled;
  if (outcome == NeedOutcome::Fatal) {
    object().Destroy();
    colony().nrOameni -= 1;
  }
}

const Object* om::FindSite() const {
  // The conditional covers the whole || test. A former builder keeps seeing the site after the
  // places have run out, so that HelpAtSite can still let it go.
  return colony().numarConstructori > 0 || eLaConstructie_ ? scene().FindWithTag(tags::kSite) : nullptr;
}

void om::HelpAtSite() {
  CandOameniiElibereazaCasa();
  if (colony().numarConstructori <= 0) {
    sePlimba_ = true;
    construieste_ = false;
  } else if (FirstTime(construieste_)) {
    eLaConstructie_ = true;
    sePlimba_ = false;
    timpDelay_ = kBuilderTickSeconds;
    vitezaMiscare_ = random().Real(0.3f, 0.4f);
    // With 2 places left this makes 1, and ChooseWalkingTarget makes 0 in the same tick. If
    // HelpAtSite then runs again with none left, it sends the builder strolling.
    colony().numarConstructori -= 1;
  }
}

// Open either late in the day, for tomorrow, or while more than an hour of today's shift is left.
// With 0 working hours both halves fail, since no second of the day lies below minus one hour.
bool om::ShiftIsOpen() const { return (oreDeMunca_ > 0 && ora_ > oraRandom_) || ora_ < ShiftEnd() - kHourSeconds; }

void om::ChoosePastime() {
  if (spreMunca() || construieste_) return;
  if (IdleSePlimbaSauAcasa_ > kWanderAbove) {
    Wander();
  } else if (!spreCasa_) {
    HeadHome();
  }
}

void om::Wander() {
  sePlimba_ = true;
  CandOameniiElibereazaCasa();
  punctPlimbareRandom_ = PointNearCenter(random(), kWanderRange);
  vitezaMiscare_ = random().Real(0.1f, 0.4f);

  // The later it is, the likelier that the next choice is home.
  if (ora_ > random().Whole(320, 359)) {
    IdleSePlimbaSauAcasa_ = random().Real(0, 30);
  } else if (ora_ <= random().Whole(100, 319)) {
    IdleSePlimbaSauAcasa_ = random().Real(15, 30);
  }
}

void om::HeadHome() {
  sePlimba_ = false;
  // Set before MergeAcasa, which clears it and turns to strolling when no bed is free; the last
  // line then gives that stroll an end point.
  spreCasa_ = true;
  vitezaMiscare_ = random().Real(0.2f, 0.4f);
  MergeAcasa();
  if (punctPlimbareRandom_ == Vec2{}) punctPlimbareRandom_ = PointNearCenter(random(), kWanderRange);
}

void om::ChooseWalkingTarget(const Object* site) {
  if (construieste_ && !spreMunca() && site) {
    colony().numarConstructori -= 1;  // On every tick, on top of the one for committing.
    directieMers_ = site->position;
  } else if (sePlimba_) {
    directieMers_ = punctPlimbareRandom_;
  } else if (spreMunca() && !munceste_) {
    MergeSpreMunca();
  } else if (spreCasa_ && !spreMunca()) {
    MergeSpreCasa();
    vitezaMiscare_ = random().Real(0.3f, 0.4f);
  } else if (munceste_ && ceMunceste_ == CodeOf(BuildingType::FoodOutpost)) {
    vitezaMiscare_ = random().Real(0.4f, 0.43f);
    directieMers_ = colony().punctIesitHarta;
  }
}

void om::WatchShiftEnd() {
  const float packUp = ShiftEnd() - random().Whole(7, 14);
  if (ora_ >= packUp && ora_ < ShiftEnd()) {
    munceste_ = false;
  } else if (ora_ > ShiftEnd() && ora_ < kShiftsEndBefore && ceMunceste_ != 0) {
    // The bound of 650 spares those who have set out for tomorrow's work: at second 698 today's
    // shift is long over, yet the new job must stay.
    TerminaZiuaDeMunca();
  }
}

}  // namespace dustwell
