/*
 * Checks who attacks and in what number, how a fight ends, and what an attack does to the game's
 * speed. One test starts attacks directly with fixed rolls; the others set the scheduled date and
 * let the game reach it.
 */
#include "events/events_fixture.h"

namespace dustwell {
namespace {

using AttackTest = EventsTest;

TEST_F(AttackTest, TheColonysSizeAndTravelsDecideWhoComes) {
  constexpr std::string_view kRaider = "Inamic(Clone)";
  constexpr std::string_view kMonster = "InamicMonstru(Clone)";
  struct Case {
    float colonists;
    bool visited;
    int roll;
    std::string_view enemy;
    std::size_t count;
  };
  // Raiders number half the colonists and monsters a quarter, with halves rounded to the even
  // number: 7 gives 3.5 and so 4, 61 gives 30.5 and so 30. Above 30 the count is rolled between 17
  // and 19 instead, fixed at 18 here, as for 62. Monsters need both the visit and a roll of 5 or
  // more.
  constexpr Case kCases[] = {{1, false, 0, kRaider, 0},   {5, false, 9, kRaider, 2},    {7, true, 4, kRaider, 4},
                             {61, false, 0, kRaider, 30}, {62, false, 0, kRaider, 18},  {2, true, 5, kMonster, 0},
                             {14, true, 5, kMonster, 4},  {122, true, 9, kMonster, 30}, {123, true, 9, kMonster, 18}};
  Rig(17, 19, 18);
  float budget = 0;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.colonists);
    state().nrOameni = each.colonists;
    state().misiuneCompleta[4] = each.visited;
    state().suntAtacati = false;
    Rig(0, 9, each.roll);
    manager().obiectCodAtacuri->AtacaColonia();

    EXPECT_TRUE(state().suntAtacati);
    // The running total is never reset between attacks, so each attack adds its own number to it.
    budget += static_cast<float>(each.count);
    EXPECT_EQ(state().nrOameniMergLaAtac, budget);
    EXPECT_EQ(game.scene().FindAllWithTag("Inamic").size(), each.count);
    while (Object* enemy = game.scene().FindWithTag("Inamic")) {
      EXPECT_EQ(enemy->name(), each.enemy);
      const Vec2 scatter = state().punctRandomOameniInTreacat - enemy->position;
      // Each enemy stands between 0.01 and 0.05 short of the meeting point on both axes.
      EXPECT_NEAR(scatter.x, 0.03f, 0.0201f);
      EXPECT_NEAR(scatter.y, 0.03f, 0.0201f);
      enemy->Destroy();
    }
  }
}

TEST_F(AttackTest, AScheduledAttackIsFoughtToItsEndAndWorkResumes) {
  Deposit& grove = state().deposits[5];
  grove.hired = 3;
  state().Rarme = 20;
  // The workers must have arrived before the attack, or the wood gained afterwards would not show
  // that work was resumed.
  ASSERT_TRUE(game.WaitUntil([&] { return grove.present > 0; }, 120));

  manager().VitezaX5();
  Rig(0, 99, 0);
  Play("set atacuriRandomLuna 1\nset atacuriRandomZi 1\nset atacuriRandomSecunda 1\nuntil suntAtacati == true 4");
  // The roll was fixed to get an attack and no storm; the fight itself uses ordinary random
  // numbers.
  game.engine().random.rig = nullptr;
  EXPECT_EQ(Count("tag:Inamic"), 3);
  EXPECT_EQ(state().vitezaJoc, 1);
  EXPECT_FALSE(state().esteDeschisMeniu);

  Play("until suntAtacati == false 720");
  EXPECT_EQ(Count("tag:Inamic"), 0);
  ASSERT_GT(state().nrOameni, 0);

  // Measured after the fight, so any increase comes from workers who went back.
  const float wood = state().Rlemn;
  EXPECT_TRUE(game.WaitUntil([&] { return state().Rlemn > wood; }, kDaySeconds));
}

TEST_F(AttackTest, TheSpeedButtonsShowNormalSpeedInTheStepTheAttackBegins) {
  game.Press("VitezaX5");
  ASSERT_TRUE(game.CanPress("VitezaNormala"));
  Rig(0, 99, 0);
  Play("set atacuriRandomLuna 1\nset atacuriRandomZi 1\nset atacuriRandomSecunda 1");
  ASSERT_TRUE(game.WaitUntil([&] { return state().suntAtacati; }, 4));
  // Checked without another step, so the buttons may not lag a frame behind the speed.
  EXPECT_EQ(game.engine().timeScale, 1);
  EXPECT_TRUE(game.CanPress("VitezaX5")) << "the Faster button is not on screen";
  EXPECT_FALSE(game.CanPress("VitezaNormala"));
}

}  // namespace
}  // namespace dustwell
