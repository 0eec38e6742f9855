/*
 * Lets one menu serve all the deposits by keeping the open one's number in the colony state. A tap
 * stores the number and opens the menu; hiring, withdrawing and refreshing then look the deposit
 * up by it.
 */
#include "facilities/deposits_menu.h"

#include <fmt/core.h>

#include "core/building_slots.h"
#include "core/deposits.h"
#include "facilities/deposit_looks.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr float kLimitNoticeSeconds = 3;

}  // namespace

void ResurseFier::AngajeazaPlus() {
  if (const std::optional<int> number = OpenNumber()) {
    float& hired = state_.deposits[*number].hired;
    // Tested before the hire, so the notice appears on the press after the one that filled the
    // last place.
    const bool full = hired >= kMaxWorkers;
    if (!full) hired += 1;
    ShowLimit(full);
  }
  state_.MadunaLemne = true;
  // Reached at a full deposit too, so a press that hires nobody also hides the help.
  widgets.misiuneAdunaResurse.Hide();
  Refresh();
}

void ResurseFier::AngajeazaMinus() {
  const std::optional<int> number = OpenNumber();
  if (number && state_.deposits[*number].hired > 0) state_.deposits[*number].hired -= 1;
  Refresh();
}

void ResurseFier::InchideMeniul() {
  // The next deposit to open may well have room.
  ShowLimit(false);
  Close();
}

void ResurseFier::Update(float dt) {
  cronometruR2_ += dt;
  if (cronometruR2_ < kLimitNoticeSeconds) return;
  cronometruR2_ = 0;
  ShowLimit(false);
}

std::optional<int> ResurseFier::OpenNumber() const {
  // Empty if no valid deposit number is stored; callers must test it before they index the deposit
  // tables.
  return WholeBetween(state_.numarCladireResurseDeschisa, 1, kDepositCount);
}

void ResurseFier::ShowLimit(bool reached) const {
  // The hire button and the notice trade places, so hiring resumes once the timer or InchideMeniul
  // clears the notice.
  widgets.plusAngajatRt.SetActive(!reached);
  widgets.LimitaMaxAngajatRt.SetActive(reached);
}

void ResurseFier::Refresh() {
  const std::optional<int> number = OpenNumber();
  if (!number) return;
  const Deposit& deposit = state_.deposits[*number];
  const DepositLook& look = kDepositLooks[*number];

  I18n::Write(*widgets.numeResurse, fmt::format("deposit.{}.name", look.slug));
  I18n::Write(*widgets.scrisResurse, fmt::format("deposit.{}.text", look.slug));
  widgets.imagcladire->sprite = DepositPicture(*number, DepositStage::Full);
  widgets.imagResursa->sprite = IconOf(kDeposits[*number].kind);
  widgets.cantitateResurseAfisat->text = FormatF0(deposit.amount);
  widgets.cantitateResurseTotal->text = "/" + FormatGeneral(look.total);
  widgets.shareLeft->value = deposit.amount / look.total;
  widgets.angajatiExistentiAfisati->text = FormatGeneral(deposit.hired);
}

void OpenRFier::OnTap() {
  if (!manager_.TryOpenMenu()) return;
  // Must come before Open, which refreshes at once and would otherwise show the deposit opened
  // before.
  manager_.state.numarCladireResurseDeschisa = static_cast<float>(numarCladireResurse_);
  menu_.Open();
  const bool metal = kDeposits[numarCladireResurse_].kind == Resource::Metal;
  manager_.Play(metal ? Sound::SoundCladireFier : Sound::SoundCladireAdLemne);
}

}  // namespace dustwell
