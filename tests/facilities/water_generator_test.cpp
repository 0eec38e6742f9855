/*
 * Checks the water generator: building its levels, choosing one, and burning fuel for water in
 * cycles. The fixture opens the menu in a colony without colonists and with most stocks at 0, and
 * then ticks the generator's component alone, so that a whole cycle passes without the rest of the
 * game moving. A level has to be built, then chosen, and then started. When a cycle ends, water is
 * given and fuel for that level is taken; a shortage stops the generator and leaves a debt.
 */
#include "facilities/water_generator.h"

#include "platform/scene/sprite_renderer.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

class WaterGeneratorTest : public GameTest {
 protected:
  /// An empty colony with the menu of its generator open.
  void OpenAtLevel(float level) {
    PreparedColony([level](ColonyState& colony) {
      colony.nrOameni = colony.Rapa = colony.Rlemn = colony.Rcherestea = colony.Rfier = colony.Runelte = 0;
      colony.cercetarePompaApa = true;
      colony.nivelCladireApa = level;
    });
    Play("tap GeneratorApa");
  }

  /// Ticks the generator alone, which adds that much to its progress.
  void Tick(float progress) { game.FindObject("canvasMeniuCladireAPA").Get<APAmeniu>()->Update(progress); }
  void FinishCycle() { Tick(kGeneratorCycle); }
  bool Running() { return game.CanPress("OpresteGenerator"); }
  // Reading the message also clears it, so a call reports only what came since the last one.
  bool WarnedOfPlanks() { return std::exchange(state().mesajeInJoc, 0) == CodeOf(Message::GeneratorBurnsPlanks); }
};

TEST_F(WaterGeneratorTest, LevelsAreBuiltInOrderForExactlyTheirPriceAndAreSaved) {
  OpenAtLevel(0);
  EXPECT_FALSE(game.CanPress("ButonNiv2"));
  EXPECT_FALSE(game.CanPress("PornesteGenerator"));
  // The Wood is enough but the Metal is half a unit short, and here that is refused. The 20 Wood
  // must stay, so no part of the price is taken.
  Play("set Rlemn 20\nset Rfier 34.5\npress ButonNiv1\nexpect nivelCladireApa == 0\nexpect Rlemn == 20");
  Play("set Rfier 35\npress ButonNiv1\nexpect nivelCladireApa == 1\nexpect name:iarba_generator1(Clone) == 1");

  // Exactly the sum of the prices of levels 2 to 5, so that nothing may be left at the end.
  Play("set Rlemn 105\nset Rfier 255\nset Rnisip 193\nset Runelte 237\nset Rcherestea 77");
  Play("press ButonNiv2\nexpect name:imagApa1 == 1\nexpect name:imagApa2 == 0");
  Play("press ButonNiv3\npress ButonNiv4\npress ButonNiv5\npress PornesteGenerator\nsave");
  EXPECT_FALSE(Running()) << "building a level does not choose it";
  EXPECT_EQ(state().Rlemn + state().Rfier + state().Rnisip + state().Runelte + state().Rcherestea, 0);

  Reload();
  Play("expect nivelCladireApa == 5\nexpect name:imagApa3 == 1");
  EXPECT_EQ(game.FindObject("GeneratorApa").Get<SpriteRenderer>()->sprite, "buildings/generator_1");
}

TEST_F(WaterGeneratorTest, ALoadedGeneratorStandsColdAndThePlayerIsToldOnce) {
  const auto toldAndLit = [this] {
    const bool told = NoticeOnScreen().find("went out while you were away") != std::string::npos;
    const bool lit = Count("name:GeneratorFlame") == 1;
    // The notice has to be read before this waits for it to go. Waiting also ensures that the next
    // call cannot see the same notice again.
    AwaitNoNotice();
    return std::pair(told, lit);
  };
  OpenAtLevel(0);
  EXPECT_EQ(toldAndLit(), std::pair(false, false)) << "there is no generator to restart yet";
  // Written straight into the state and saved, so that the reload finds a built generator.
  state().nivelCladireApa = 1;
  manager().SavePlayer();
  Reload();
  EXPECT_EQ(toldAndLit(), std::pair(true, false));
  Play("tap GeneratorApa");

  Play("set Rlemn 100\npress ButonNiv1\npress PornesteGenerator");
  EXPECT_EQ(toldAndLit(), std::pair(false, true)) << "lit while it runs, and told no more";
  Play("press OpresteGenerator");
  EXPECT_EQ(toldAndLit(), std::pair(false, false));
}

TEST_F(WaterGeneratorTest, ACycleGivesItsWaterAndBurnsTheFirstFuelInStock) {
  struct Case {
    int level;
    Amount fuel;
    float water;
  };
  using enum Resource;
  // With five levels built, the loop can choose any of them without paying for it.
  OpenAtLevel(5);
  for (const auto& [level, fuel, water] :
       {Case{1, {Wood, 11}, 4}, Case{1, {Planks, 15}, 4}, Case{2, {Wood, 20}, 8}, Case{2, {Planks, 28}, 8},
        Case{3, {Wood, 38}, 15}, Case{3, {Energy, 56}, 15}, Case{4, {Energy, 83}, 26}, Case{5, {Energy, 99}, 52}}) {
    SCOPED_TRACE(fuel.quantity);
    state().Rapa = state().Rlemn = 0;
    state().Rcherestea = state().Rcurent = 200;
    // Wood is at 0 and Planks and energy at 200 until this sets one of them to its exact need. The
    // Planks rows thus show what burns when there is no Wood, and the energy rows show that levels
    // 3 to 5 pass over 200 Planks.
    Stock(state(), fuel.resource) = fuel.quantity;
    game.Press("ButonNiv" + std::to_string(level));
    game.Press("PornesteGenerator");
    // Throws away any message from before the cycle.
    WarnedOfPlanks();

    FinishCycle();
    EXPECT_EQ(state().Rapa, water);
    EXPECT_EQ(Stock(state(), fuel.resource), 0);
    EXPECT_EQ(WarnedOfPlanks(), fuel.resource == Planks);
    EXPECT_TRUE(Running());
  }
}

TEST_F(WaterGeneratorTest, WithoutFuelItStopsAndTheNextCycleOnlyPaysTheDebt) {
  OpenAtLevel(1);
  Play("press ButonNiv1\npress PornesteGenerator");
  EXPECT_FALSE(Running());

  // There is enough to start, but one Wood too little by the time the cycle ends.
  Play("set Rlemn 11\npress PornesteGenerator\nset Rlemn 10");
  Tick(1);
  EXPECT_EQ(Count("name:generatorOnSprite"), 1);
  FinishCycle();
  EXPECT_FALSE(Running());
  // The water of the finished cycle is still given, and the 10 Wood are not touched. The 11 remain
  // owed.
  Play("expect Rapa == 4\nexpect Rlemn == 10\nexpect name:OutOfFuel == 1\nexpect name:generatorOnSprite == 0");

  // Enough for the debt and one more cycle: the first 11 bring no water, the next 11 bring 4.
  Play("set Rlemn 22\npress PornesteGenerator\nexpect name:OutOfFuel == 0");
  FinishCycle();
  Play("expect Rapa == 4\nexpect Rlemn == 11");
  FinishCycle();
  Play("expect Rapa == 8\nexpect Rlemn == 0");
}

TEST_F(WaterGeneratorTest, ChangingLevelKeepsTheProgressAndALongFrameCannotSkipTheEnd) {
  OpenAtLevel(2);
  Play("set Rlemn 100\npress ButonNiv1\npress PornesteGenerator");
  Tick(39);
  game.Press("ButonNiv2");
  EXPECT_FALSE(Running());
  // The generator stands still after the change of level, so this time adds nothing.
  Tick(5);
  Play("expect Rapa == 0\npress PornesteGenerator");
  // 39 and 5 run past the end of the cycle in one tick, and it must still finish. Level 2, chosen
  // by then, decides the result: 8 Water for 20 Wood.
  Tick(5);
  Play("expect Rapa == 8\nexpect Rlemn == 80");
}

TEST_F(WaterGeneratorTest, ItPumpsOnBehindAClosedMenuAtOneFrameATick) {
  OpenAtLevel(1);
  Play("set Rlemn 11\npress ButonNiv1\npress PornesteGenerator\npress InchideMeniul\npress VitezaX5");
  // No water may come early: the cycle is still running after 230 seconds and has to end within
  // the next 55, with the menu closed throughout.
  Play("wait 230\nexpect Rapa == 0\nuntil Rapa == 4 55\nexpect Rlemn == 0");
}

}  // namespace
}  // namespace dustwell
