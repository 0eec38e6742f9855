#pragma once

#include <map>

#include "agents/fighter.h"
#include "agents/needs.h"
#include "agents/slot_mirror.h"
#include "agents/wardrobe.h"

namespace dustwell {

/// A colonist. On every frame it only walks; every 12 or 13 seconds, on its tick, it decides what to do: eat, drink,
/// work, build, stroll, go home or fight. Nothing of it is saved, and it owns neither a job nor a bed for long.
class om final : public Fighter {
 public:
  om(const Def& def, const Wardrobe& wardrobe, Object& torch) : Fighter(def), wardrobe_(wardrobe), faclieOm_(torch) {}

  void Start() override;
  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  /// The walking target.
  Vec2 directieMers() const { return directieMers_; }
  /// Has a job in this shift.
  bool spreMunca() const { return mergeSpreMunca_ || mergeSpreResurse_; }
  /// Has committed to help at a construction or demolition site.
  bool construieste() const { return construieste_; }

  /// Makes the colonist's decisions, and starts the countdown to the next ones.
  void Tick();

 private:
  /// A place taken in a building, which is void once that slot has been freed.
  struct Claim {
    int slot;
    int generation;
  };

  // colonist.cpp: the steps of the tick.
  void TendTorch();
  void ReconsiderIdling();
  void EatOrDrink();
  void Meet(Need need, float& daysWithout, bool& settled);
  const Object* FindSite() const;
  void HelpAtSite();
  bool ShiftIsOpen() const;
  void ChoosePastime();
  void Wander();
  void HeadHome();
  void ChooseWalkingTarget(const Object* site);
  void WatchShiftEnd();
  float ShiftEnd() const { return oreDeMunca_ * kHourSeconds; }
  Claim ClaimIn(int slot) const { return {slot, colony().slotGeneration[slot]}; }
  bool Stands(Claim claim) const { return colony().slotGeneration[claim.slot] == claim.generation; }

  // colonist_work.cpp
  void MergeLaMunca();        ///< The job search.
  void MergeSpreMunca();      ///< The walk to work.
  void Munceste();            ///< Production.
  void TerminaZiuaDeMunca();  ///< The end of the shift.
  bool TakeWorkplaceVacancy();
  bool TakeDepositVacancy();
  void GoOnTo(const Object* deposit, Message tooFar);

  // colonist_home.cpp
  void MergeAcasa();                 ///< The home search.
  void MergeSpreCasa();              ///< The walk home.
  void CandOameniiElibereazaCasa();  ///< Gives up one bed.
  void ReserveBed(int slot);

  // colonist_fight.cpp
  void AnswerAlarm();
  void VoidSuntAtacati();  ///< The attack step.
  bool Enlist();
  void ThrowAt(Vec2 enemy);
  void EndAttack();

  static constexpr float kWorkPace = 0.51f;

  // Walking.
  Vec2 directieMers_;
  float vitezaMiscare_ = kWorkPace;  ///< Pace: twice the world units walked in a game second.
  float timpDelay_ = 0;              ///< Seconds to the next tick.
  float timpPlimbareRandom_ = 0;     ///< The idle timer; it runs down, except in a sandstorm.
  bool eFurtuna_ = false;            ///< There was a sandstorm at the last tick.

  // The day.
  float ora_ = 0;               ///< The second of the day, at the last tick.
  float oraRandom_ = 0;         ///< The second after which it sets out for the next day's work.
  float oreDeMunca_ = 0;        ///< The working hours, as it last heard them.
  bool faclieAprinsa_ = false;  ///< It has decided whether to carry a torch tonight.

  // Needs.
  float mancatRandom_ = 0;     ///< The second after which it eats.
  float bautRandom_ = 0;       ///< The second after which it drinks.
  float zileFaraMancare_ = 0;  ///< Days without food.
  float zileFaraApa_ = 0;      ///< Days without water.
  bool aMancat_ = false;       ///< Today's meal is settled.
  bool aBaut_ = false;         ///< Today's drink is settled.

  // Idling.
  float IdleSePlimbaSauAcasa_ = 20;     ///< The idle score: high to wander, low to go home.
  Vec2 punctPlimbareRandom_;            ///< Where it wanders to.
  bool sePlimba_ = false;               ///< It wanders.
  bool spreCasa_ = false;               ///< It goes home.
  std::map<int, Claim> mergeSpreCasa_;  ///< The beds it holds, by slot: several only after a sandstorm.

  // Work.
  float ceMunceste_ = 0;                 ///< Activity: its workplace's or house's type code, or its deposit's number.
  std::optional<Claim> mergeSpreMunca_;  ///< Its job in a building,
  std::optional<int> mergeSpreResurse_;  ///< or at a deposit.
  bool munceste_ = false;                ///< It has arrived at work.
  bool construieste_ = false;            ///< It builds: it has committed to help at a site.
  bool eLaConstructie_ = false;          ///< It has been a builder at some time.

  // Fighting.
  float asteaptaPutinInamic_ = 0;  ///< Ticks waited since the alarm.
  bool laAtac_ = false;            ///< It has enlisted at some time.
  bool areArma_ = false;           ///< It holds a weapon.

  Wardrobe wardrobe_;
  Object& faclieOm_;  ///< The torch.
  SlotMirror mirror_;
};

}  // namespace dustwell
