/*
 * Checks what the colony's clock brings at given seconds of the day by running a scene, then
 * reading the state, the recorded display and the named objects. The year test lets the clock run
 * through, while others jump to a mark with PassSecond, so whatever lies between two marks is
 * skipped. Values in starting must be set before Enter, because building the scene copies them
 * into the manager; later changes go through state(). Rigged draws in rolls match only by their
 * exact range.
 */
#include <set>

#include "colony_fixture.h"

namespace dustwell {
namespace {

using DayClock = CoreTest;

TEST_F(DayClock, AYearHasItsDatesTemperaturesArrivalsAndSaves) {
  constexpr std::pair<float, float> kDegrees[] = {{20, 29}, {25, 29}, {30, 39}, {40, 44}, {40, 49}, {50, 59},
                                                  {55, 59}, {45, 49}, {40, 44}, {35, 39}, {25, 34}, {25, 29}};
  rolls[{0, 99}] = 0;  // Attacks, never sandstorms.
  rolls[{1, 3}] = 2;   // Newcomers each month, and the passers-by day.
  Enter();
  engine.timeScale = 40;
  std::set<float> asked;  // The story questions, each read as soon as it is asked.

  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 5; ++day) {
      SCOPED_TRACE(testing::Message() << "month " << month << ", day " << day);
      ASSERT_EQ(state().inumaraLuni, month);
      ASSERT_EQ(state().inumaraZile, day);
      // Two newcomers join at each turn of the month: 5 colonists in month 1, 7 in month 2, 27 in
      // month 12.
      ASSERT_EQ(Colonists(), 5 + 2 * (month - 1));
      ASSERT_EQ(state().nrOameni, Colonists());

      // The date on display, and the weather beside it, turn with the second morning of a month.
      const int shown = day == 1 && month > 1 ? month - 1 : month;
      std::set<float> savedAt;
      // Discards a label left by the step that ended the day before, so savedAt holds only this
      // day's saves.
      TakeSavedLabel();
      while (state().inumaraZile == static_cast<float>(day)) {
        ASSERT_EQ(display.month, shown);
        ASSERT_EQ(display.year, 1);
        ASSERT_EQ(display.temperature, state().temperaturi);
        // The very first day shows the starting temperature, not one drawn in the morning, so no
        // range applies to it.
        if (month > 1 || day > 1) {
          ASSERT_GE(display.temperature, kDegrees[shown - 1].first);
          ASSERT_LE(display.temperature, kDegrees[shown - 1].second);
        }
        if (TakeSavedLabel()) savedAt.insert(state().secundeFixe);
        engine.timeScale = 40;
        engine.Step();
        game().FinishSaving();
        if (const float code = state().mesajeInJoc; code >= 103 && code <= 110) {
          asked.insert(code);
          game().QuestionRead(code);
        }
      }
      EXPECT_EQ(savedAt, (std::set<float>{300, 600}));
      // The loop ends on the next morning, so this is that morning's draw. After day 5 the month
      // has already moved on, yet the draw still belongs to the old one.
      EXPECT_GE(state().temperaturi, kDegrees[month - 1].first);
      EXPECT_LE(state().temperaturi, kDegrees[month - 1].second);
    }
    EXPECT_EQ(state().Rfericire, month == 12 ? 55 : month >= 2 && month < 8 ? 40 : 50) << month;
  }

  EXPECT_EQ(state().inumaraAni, 2);
  EXPECT_EQ(state().inumaraLuni, 1);
  EXPECT_EQ(display.year, 1) << "on the New Year's first morning";
  EXPECT_EQ(display.month, 12);
  EXPECT_EQ(state().mesajeInJoc, 25);
  EXPECT_EQ(state().Rcurent, 50 + 60 * 2 + 12);
  EXPECT_EQ(attacks, 6);
  EXPECT_EQ(Named("oameni_in_treacat(Clone)"), 12);
  EXPECT_EQ(Heard(Sound::SoundSirenaTrezireCulcare), 120);
  EXPECT_EQ(asked, (std::set<float>{103, 104, 105, 106}));
  EXPECT_EQ(std::ranges::count(state().mesajVazut, true), 4);
}

TEST_F(DayClock, NightFadesInAndOutAndTheShimmerFollowsTheHeat) {
  starting.temperaturi = 45;
  Enter();
  const struct {
    float second;
    float night;
    float shimmer;
  } kLooks[] = {{99, 0, 0},  {120, 0, 0.0015f}, {145, 0, 0},   {180, 0, 0.0015f},
                {359, 0, 0}, {500, 0.6f, 0},    {715, 0.2f, 0}};
  for (const auto& [second, night, shimmer] : kLooks) {
    // Run does nothing for a negative span, so the rows must stay in ascending order. It moves in
    // quarter seconds and may stop just past the mark, hence the tolerance on the darkness.
    Run(second - state().inumaraSecunde);
    EXPECT_NEAR(display.night, night, 0.02f) << second;
    EXPECT_FLOAT_EQ(display.shimmer, shimmer) << second;
    EXPECT_EQ(display.clock, state().inumaraSecunde);
  }
  Run(6);
  EXPECT_EQ(display.night, 0);
  // A morning has replaced the starting 45 degrees with a draw for month 1, which the year test
  // puts between 20 and 29.
  PassSecond(100);
  EXPECT_EQ(display.shimmer, 0) << "the first month is mild";
}

TEST_F(DayClock, TheMorningFeedsDogsReplacesColonistsAndSendsTheCaravan) {
  Enter();
  state().nrCaini = 10;
  state().Rapa = 2;
  state().RmancareBruta = 3;
  // Five colonist objects stand in the scene so far. The morning brings them in line with the
  // count, and 8.5 makes 8 objects.
  state().nrOameni = 8.5f;
  state().Rfericire = 130;
  state().existaMarket = true;
  // This is the range of the first month's draw, so rigging it fixes the next temperature.
  rolls[{20, 29}] = 27;
  PassMorning();
  EXPECT_EQ(state().Rapa, 2);
  EXPECT_EQ(state().RmancareBruta, 1);
  EXPECT_EQ(Colonists(), 8);
  EXPECT_EQ(state().Rfericire, 100);
  EXPECT_EQ(Named("caravana(Clone)"), 1);
  EXPECT_EQ(display.temperature, 27);
}

TEST_F(DayClock, TheHudShowsStocksAndWarnsOfShortage) {
  Enter();
  // The figures sit around the five colonists of QuietColony: 4 places and 4.5 water fall short,
  // while the two food stocks together, 2 + 3, just suffice.
  state().nrOameniCuCasa = 4;
  state().Rapa = 4.5f;
  state().RmancareBruta = 2;
  state().Rmancare = 3;
  state().Rarme = 10;
  Tick();
  EXPECT_EQ(display.stocks.nrOameni, 5);
  EXPECT_EQ(display.stocks.nrOameniCuCasa, 4);
  EXPECT_EQ(display.stocks.Rapa, 4.5f);
  EXPECT_TRUE(display.shortages.housing);
  EXPECT_TRUE(display.shortages.water);
  EXPECT_FALSE(display.shortages.food);
  // 4.5 + 2 + 3 = 9.5, so the 10 in Rarme stay out of the total.
  EXPECT_EQ(state().totalResurse, 9.5f);
}

TEST_F(DayClock, TheHudShowsEachChangeInTheFrameOfIt) {
  Enter();
  // Gets the tick over with, so that the next one is far enough off not to refresh the figures in
  // place of the frame under test.
  Tick();
  const float countedJobs = state().cateLocuriDeMunca;

  const std::pair<float ColonyState::*, float> kFigures[] = {
      {&ColonyState::Rapa, 4.4f}, {&ColonyState::RmancareBruta, 7}, {&ColonyState::Rmancare, 2.6f},
      {&ColonyState::Rlemn, 11},  {&ColonyState::Rcherestea, 12},   {&ColonyState::Rfier, 13},
      {&ColonyState::Rnisip, 14}, {&ColonyState::Runelte, 15},      {&ColonyState::Rarme, 16},
      {&ColonyState::Rcurent, 7},
  };
  for (const auto& [stock, amount] : kFigures) state().*stock = amount;
  state().nrOameni = 9;
  state().Rfericire = 64;
  // 3 + 7 = 10 jobs against nine colonists raise the warning; emptying deposit 5 later leaves 3
  // and lifts it.
  state().deposits[2].hired = 3;
  state().deposits[5].hired = 7;
  engine.Step();

  ASSERT_GT(state().timpDelay, 2) << "no bookkeeping tick came in between";
  for (const auto& [stock, amount] : kFigures) EXPECT_EQ(display.stocks.*stock, amount);
  EXPECT_EQ(display.stocks.nrOameni, 9);
  EXPECT_EQ(display.stocks.Rfericire, 64);
  EXPECT_EQ(display.jobs, 10) << "a hire shows at once";
  EXPECT_EQ(state().cateLocuriDeMunca, countedJobs) << "though the rules count the jobs on the tick";
  EXPECT_TRUE(display.shortages.water);
  EXPECT_FALSE(display.shortages.food);
  EXPECT_TRUE(display.shortages.energy);
  EXPECT_TRUE(display.shortages.jobs);

  state().Rapa = 9;
  state().deposits[5].hired = 0;
  engine.Step();
  EXPECT_FALSE(display.shortages.water) << "a warning goes with the figure it colours";
  EXPECT_FALSE(display.shortages.jobs);
  EXPECT_EQ(display.jobs, 3);
}

TEST_F(DayClock, DepositsAreFlooredRefilledAndRegrownOnceADay) {
  starting.deposits[2].amount = 70;
  starting.deposits[7].amount = 89;
  Enter();
  PassSecond(600);
  PassSecond(700);
  EXPECT_EQ(state().deposits[1].amount, 5 + 30 + 3);
  EXPECT_EQ(state().deposits[2].amount, 70);
  EXPECT_EQ(state().deposits[7].amount, 93);
}

TEST_F(DayClock, ACrateFallsEveryTenDays) {
  starting.timpDrop = 7199;
  Enter();
  // The loop below goes frame by frame to stop in the very step of the drop. Its second condition
  // also ends it when the wait starts over without a crate, instead of looping on.
  EXPECT_EQ(Named("obiect_drop(Clone)"), 0);
  while (Named("obiect_drop(Clone)") == 0 && state().timpDrop > 1) engine.Step();
  EXPECT_EQ(display.airDropWait, state().timpDrop) << "the wait starts again in the step of the drop";
  EXPECT_LT(state().timpDrop, 1);
  Run(2);
  EXPECT_EQ(Named("obiect_drop(Clone)"), 1);
}

TEST_F(DayClock, SpeedFiveCostsOneEnergyADay) {
  Enter();
  state().Rcurent = 2;
  game().VitezaX5();
  game().VitezaNormala();
  // The second switch on the same day is free, so the stock goes from 2 to 1 and no lower.
  game().VitezaX5();
  EXPECT_EQ(state().Rcurent, 1);
  EXPECT_EQ(engine.timeScale, 5);
  EXPECT_TRUE(game().hud.BTNvitezaX1.active());
  EXPECT_FALSE(game().hud.BTNvitezaX2.active());
  PassMorning();
  // The morning adds 2, and the new day at speed five takes 1 again.
  EXPECT_EQ(state().Rcurent, 1 + 2 - 1);

  game().VitezaNormala();
  state().Rcurent = 0;
  game().VitezaX5();
  EXPECT_EQ(engine.timeScale, 1);
  EXPECT_TRUE(game().panels.canvasMonetizare.active());
}

TEST_F(DayClock, HomelessnessCostsHappinessAndThenLives) {
  starting.nrOameniCuCasa = 0;
  Enter();
  // The rows are consecutive days of one colony, so each builds on the one before and their order
  // matters. A loss comes once the days without homes exceed the draw: day 2 against 2 costs
  // nobody, day 3 against 2 costs one.
  const struct {
    int endurance;
    float housing;
    float colonists;
    float happiness;
    float message;
  } kDays[] = {{1, 0, 5, 43, 5}, {2, 0, 5, 43, 5}, {2, 0, 4, 40, 6}, {3, 0, 3, 33, 7}, {1, 3, 3, 40, 8}};
  for (const auto& day : kDays) {
    rolls[{1, 3}] = day.endurance;
    state().nrOameniCuCasa = day.housing;
    // Keeps the bookkeeping tick out of the two seconds that follow, since the tick would take the
    // message out of mesajeInJoc before it is compared.
    state().timpDelay = 10;
    PassSecond(300);
    EXPECT_EQ(state().mesajeInJoc, day.message);
    // Second 300 is also a time of saving, so the file must already hold the day's losses.
    EXPECT_EQ(OnDisk().nrOameni, day.colonists);
    EXPECT_EQ(Colonists(), day.colonists);
    EXPECT_EQ(state().Rfericire, day.happiness);
    // Five mornings in a row would otherwise turn the month, and the newcomers would upset the
    // head counts.
    state().inumaraZile = 1;
    PassMorning();
  }

  PassSecond(250);
  EXPECT_EQ(state().Rfericire, 33) << "the dead lie unburied";
  PassSecond(700);
  EXPECT_TRUE(game().panels.Pcimitir.active());
}

TEST_F(DayClock, NoMoreColonistsAreLostThanThereAre) {
  starting.nrOameni = 1;
  starting.nrOameniCuCasa = starting.Rfericire = 0;
  // Enough days without homes for both losses to fall due in the same second, with one colonist to
  // lose.
  starting.nuAuTotiCasa = 3;
  Enter();
  PassSecond(300);  // The last one dies, and would then leave as well.
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(state().nrOameniMorti, 1);
  EXPECT_EQ(Heard(Sound::SoundMoarte), 1);

  game().AddColonists(3, {});
  EXPECT_EQ(game().RemoveColonists(2), 2);
  EXPECT_EQ(Colonists(), 1);
  // Four are asked for but one is left, so 1 comes back. The two removed before do not count as
  // dead: 1 + 1 = 2.
  EXPECT_EQ(game().KillColonists(4), 1);
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(state().nrOameniMorti, 2);
}

TEST_F(DayClock, RecountsGiveBackBedsAndJobs) {
  starting.NumeCladire = {{11, 12, 13, 21, 41, 0}};
  Enter();
  const auto firstSix = [](const auto& counts) { return std::vector(counts.begin(), counts.begin() + 6); };
  EXPECT_EQ(firstSix(state().NumarAngajatiNecesari), (std::vector<float>{2, 4, 0, 0, 0, 0}));

  state().NumarAngajatiNecesari = {{1, 1, 1, 3, 1, 1}};
  state().NumarAngajatiLocatari = {{1, 3, 1, 2, 1, 0}};
  state().deposits[8] = {.hired = 2, .present = 2};
  // The mark treats the two arrays in opposite ways: building 21, in the fourth slot, keeps its 3
  // in the first and loses its 2 in the second, while the other slots are cleared in the first and
  // kept in the second.
  PassSecond(690);
  EXPECT_EQ(firstSix(state().NumarAngajatiNecesari), (std::vector<float>{0, 0, 0, 3, 0, 0}));
  EXPECT_EQ(firstSix(state().NumarAngajatiLocatari), (std::vector<float>{1, 3, 1, 0, 1, 0}));
  EXPECT_EQ(state().deposits[8].present, 0);

  PassMorning();
  PassSecond(200);
  EXPECT_EQ(firstSix(state().NumarAngajatiNecesari), (std::vector<float>{2, 4, 0, 3, 0, 0}));
  state().inConstructie = true;
  Tick();
  // 3 in the fourth slot and 2 at deposit 8 occupy all five colonists, so nobody is free to build
  // and the notice shows. With one withdrawn, 4 are busy and it goes.
  EXPECT_EQ(state().cateLocuriDeMunca, 5);
  EXPECT_TRUE(game().hud.textConstructori.active());
  state().deposits[8].hired = 1;
  engine.Step();
  EXPECT_FALSE(game().hud.textConstructori.active()) << "a withdrawn worker frees a builder in the step of it";
}

TEST_F(DayClock, EachNightWearsAllButGraveyardsAndStorages) {
  starting.NumeCladire = {{11, 14, 20}};
  starting.viataCladire = {{100, 100, 100}};
  Enter();
  for (const int wear : {3, 5}) {
    rolls[{3, 5}] = wear;
    PassSecond(360);
    PassMorning();
  }
  // Indices start at 1, so this is building 11, worn by both ends of the range: 100 - 3 - 5 = 92.
  EXPECT_EQ(state().viataCladire[1], 92);
  EXPECT_EQ(state().viataCladire[2], 100);
  EXPECT_EQ(state().viataCladire[3], 100);
}

}  // namespace
}  // namespace dustwell
