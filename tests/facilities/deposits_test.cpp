/*
 * Checks hiring at resource deposits through the menu, and the deposit's picture by ticking its
 * component directly with chosen times and amounts.
 */
#include "facilities/deposit_looks.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using DepositsTest = GameTest;

TEST_F(DepositsTest, HiringActsOnTheTappedDepositFromNoneToThreeWorkers) {
  NewColony();
  Play("tap Deposit2\npress AngajeazaMinus\nexpect numarAngajatiNecesariRfier2 == 0\nexpect MadunaLemne == false");
  // The fourth press goes beyond the limit; the count is still 3 when it is read at the end.
  for (int i = 0; i < 4; ++i) game.Press("AngajeazaPlus");
  EXPECT_FALSE(game.CanPress("AngajeazaPlus"));
  Play("wait 3.3\npress AngajeazaPlus\npress InchideMeniul");

  Play("set RLemn1 12.5\ntap Deposit5\nexpect text:/230 == 1\npress AngajeazaPlus");
  Play("expect numarAngajatiNecesariRfier2 == 3\nexpect numarAngajatiNecesariRLemn1 == 1\nexpect MadunaLemne == true");
}

TEST_F(DepositsTest, ThePictureFollowsTheAmountOnceADayUntilNothingIsLeft) {
  NewColony();
  Object& deposit = game.FindObject("Deposit1");
  const auto pictureAfter = [&](float seconds, float amount) {
    state().deposits[1].amount = amount;
    deposit.Get<schimbaSpriteResurse>()->Update(seconds);
    return deposit.Get<SpriteRenderer>()->sprite;
  };

  // The first look comes after 360 seconds (350 + 10) and the later ones 720 seconds apart, so 719
  // changes nothing and one second more does.
  EXPECT_EQ(pictureAfter(350, 200), "deposits/deposit_1_full");
  EXPECT_EQ(pictureAfter(10, 200), "deposits/deposit_1_half");
  EXPECT_EQ(pictureAfter(719, 100), "deposits/deposit_1_half");
  EXPECT_EQ(pictureAfter(1, 100), "deposits/deposit_1_low");
  // An amount above 200 leaves the picture as it was, hence still low at 200.5, while 100.5 brings
  // back half.
  EXPECT_EQ(pictureAfter(720, 200.5f), "deposits/deposit_1_low");
  EXPECT_EQ(pictureAfter(720, 100.5f), "deposits/deposit_1_half");
  pictureAfter(720, 0);
  EXPECT_EQ(Count("name:Deposit1"), 0);
}

}  // namespace
}  // namespace dustwell
