/*
 * Names the deposit pictures and swaps them on a daily timer.
 */
#include "facilities/deposit_looks.h"

#include <fmt/core.h>

namespace dustwell {

Sprite DepositPicture(int number, DepositStage stage) {
  constexpr std::string_view kStageNames[] = {"full", "half", "low"};
  return fmt::format("deposits/deposit_{}_{}", number, kStageNames[static_cast<std::size_t>(stage)]);
}

void schimbaSpriteResurse::Update(float dt) {
  cronometru_ += dt;
  if (cronometru_ < kDaySeconds) return;
  cronometru_ = 0;

  const float amount = colony_.deposits[nrResurse_].amount;
  const DepositLook& look = kDepositLooks[nrResurse_];
  // The lowest limit comes first, since an amount under lowAt is under halfAt too. With limits of
  // 100 and 200, 90 is Low, 150 is Half, and 250 leaves the picture alone.
  if (amount <= 0) {
    object().Destroy();
  } else if (amount <= look.lowAt) {
    picture_.sprite = DepositPicture(nrResurse_, DepositStage::Low);
  } else if (amount <= look.halfAt) {
    picture_.sprite = DepositPicture(nrResurse_, DepositStage::Half);
  }
}

}  // namespace dustwell
