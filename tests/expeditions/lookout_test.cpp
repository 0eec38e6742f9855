/*
 * Checks what forming an exploration team at the lookout post takes: each test sets five stocks,
 * opens the post's menu and presses or fires the button, then looks at the stocks and at whether
 * the big map can be opened.
 */
#include "expedition_fixture.h"

namespace dustwell {
namespace {

class LookoutTest : public ExpeditionTest {
 protected:
  void HaveJustEnough() {
    state().nrOameni = 5;
    state().Rcurent = 15;
    state().Rapa = 40;
    state().Rmancare = 30;
    state().Runelte = 70;
  }
};

TEST_F(LookoutTest, OneShortOfAnythingFormsNoTeam) {
  for (const auto figure : {&ColonyState::nrOameni, &ColonyState::Rcurent, &ColonyState::Rapa, &ColonyState::Rmancare,
                            &ColonyState::Runelte}) {
    HaveJustEnough();
    state().*figure -= 1;
    Play("tap LookoutPost(Clone)");
    EXPECT_FALSE(game.CanPress("CerceteazaExploratoriBTN"));
    // Firing the button although it cannot be pressed shows that the order itself is refused too.
    Play("fire CerceteazaExploratoriBTN\npress InchideMeniul");
    EXPECT_FALSE(state().suntExploratoriLookoutPost);
    EXPECT_FALSE(game.CanPress("OpenBigMap"));
  }
}

TEST_F(LookoutTest, JustEnoughFormsOneTeam) {
  HaveJustEnough();
  Play("tap LookoutPost(Clone)\npress CerceteazaExploratoriBTN\npress InchideMeniul");
  EXPECT_TRUE(game.CanPress("OpenBigMap"));
  // Four of the five colonists leave with the team.
  EXPECT_EQ(state().nrOameni, 1);
  EXPECT_THAT((std::array{state().Rcurent, state().Rapa, state().Rmancare, state().Runelte}), testing::Each(0));

  // With the stocks refilled but a team already formed, a second order must leave the 70 tools
  // alone.
  HaveJustEnough();
  game.Fire("CerceteazaExploratoriBTN");
  EXPECT_EQ(state().Runelte, 70);
}

}  // namespace
}  // namespace dustwell
