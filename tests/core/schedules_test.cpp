/*
 * Checks what the calendar brings: sandstorms, attacks, passers-by and the questions put to the
 * player. The tests set a date in state(), fix the random rolls that matter, and let time run or
 * pass a morning. MorningAfter() does the latter and returns the code left in the mailbox, with 0
 * for none.
 */
#include "colony_fixture.h"

namespace dustwell {
namespace {

class Schedules : public CoreTest {
 protected:
  /// The message left by the morning that ends that day.
  float MorningAfter(float month, float day) {
    state().inumaraLuni = month;
    state().inumaraZile = day;
    // Emptied first, so that the code returned was posted by this morning. The delay keeps it from
    // being shown and cleared before it is read.
    state().mesajeInJoc = 0;
    state().timpDelay = 10;
    PassMorning();
    return state().mesajeInJoc;
  }
};

TEST_F(Schedules, ASandstormKeepsTheDateAndAnAttackMovesItOn) {
  Enter();
  state().inumaraLuni = state().atacuriRandomLuna = 11;
  state().atacuriRandomZi = 1;
  state().atacuriRandomSecunda = 100;
  // 70 is the lowest roll that brings a storm, and 69, used below, still brings an attack.
  rolls[{0, 99}] = 70;
  Run(99);
  EXPECT_FALSE(state().eFurtuna);
  Run(90);
  EXPECT_TRUE(state().eFurtuna);
  EXPECT_EQ(Named("furtuna(Clone)"), 1);

  rolls[{0, 99}] = 69;
  rolls[{1, 2}] = 2;
  // An attack has to bring the game back from five times to normal speed, which the check below
  // sees.
  game().VitezaX5();
  Run(20);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(state().vitezaJoc, 1);
  EXPECT_EQ(state().atacuriRandomLuna, 2);
  EXPECT_TRUE(state().Matacuri);
}

TEST_F(Schedules, NothingStartsDuringAnAttackAndTheAlarmSoundsOnce) {
  Enter();
  state().suntAtacati = true;
  // Both ends of the roll are tried, so neither an attack nor a storm may start, and the alarm
  // sounds once over the two calls.
  for (const int roll : {0, 99}) {
    rolls[{0, 99}] = roll;
    game().Atacuri();
    Run(5);
  }
  EXPECT_EQ(attacks, 0);
  EXPECT_FALSE(state().eFurtuna);
  EXPECT_EQ(Heard(Sound::SoundAlarm), 1);
}

TEST_F(Schedules, PassersByComeOnTheFirstOfTheMonthToo) {
  Enter();
  state().ziuaCandAparOameniInTreacat = 1;
  // Day 4 turns into day 5, which is not the visitors' day. The morning after day 5 is the first
  // of month 2, which is.
  MorningAfter(1, 4);
  EXPECT_EQ(Named("oameni_in_treacat(Clone)"), 0);
  EXPECT_EQ(MorningAfter(1, 5), CodeOf(Message::Newcomers));
  ASSERT_EQ(Named("oameni_in_treacat(Clone)"), 1);
  EXPECT_EQ(engine.scene().Find("oameni_in_treacat(Clone)")->position, (Vec2{16, 2}));
  // Both are posted in the one step; the last, the newcomers', is the only bubble. The camp shows the passers-by.
  Tick();
  EXPECT_EQ(state().textMesaj[1], "Some people are on the way to join our colony.");
  EXPECT_EQ(state().textMesaj[2], "");
  EXPECT_EQ(Named("Mesaj1(Clone)"), 1);
  EXPECT_EQ(Named("Mesaj2(Clone)"), 0);

  // Their save comes before the month turns, which a load must then see to, once.
  const float energy = state().Rcurent;
  Enter();
  EXPECT_EQ(state().inumaraZile, 1);
  EXPECT_EQ(state().inumaraLuni, 2);
  EXPECT_EQ(state().Rcurent, energy);
}

TEST_F(Schedules, TheLightingQuestionComesOnceAndOnlyToAnUnlitColony) {
  Enter();
  // No morning has day 0, so the passers-by cannot put their own code in the mailbox.
  state().ziuaCandAparOameniInTreacat = 0;
  state().cercetareIluminat = true;
  EXPECT_EQ(MorningAfter(3, 1), 0);
  state().cercetareIluminat = false;
  EXPECT_EQ(MorningAfter(2, 1), 0);
  EXPECT_EQ(MorningAfter(3, 1), 102);
  EXPECT_EQ(MorningAfter(3, 1), 0);
}

TEST_F(Schedules, TheWaterDayComesOnceAYearWhenItsRollIsThree) {
  Enter();
  state().ziuaCandAparOameniInTreacat = 0;
  state().ziMesajCuRaspus101 = 2;
  EXPECT_EQ(MorningAfter(11, 2), 0);
  state().ziMesajCuRaspus101 = 3;
  EXPECT_EQ(MorningAfter(11, 2), 101);
  EXPECT_EQ(MorningAfter(11, 2), 0);
  // The turn of the year allows the question again; until then it stays silent, even on the same
  // date.
  MorningAfter(12, 1);
  EXPECT_EQ(MorningAfter(11, 2), 101);
}

TEST_F(Schedules, StoryQuestionsComeInOrderAndRunOut) {
  Enter();
  for (const int code : {103, 104, 105, 106, 107, 108, 109, 110, 0}) {
    game().MesajeRandom();
    // Taking the code empties the mailbox, and QuestionRead() marks it as read. Both are needed
    // before the next question in the series comes.
    EXPECT_EQ(std::exchange(state().mesajeInJoc, 0.0f), code);
    game().QuestionRead(static_cast<float>(code));
  }
}

}  // namespace
}  // namespace dustwell
