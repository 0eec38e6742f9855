/*
 * Sends messages by code to a new colony, opens their bubbles on the map, and checks the text, the
 * slot and what each answer changes. A bubble is named after its slot, and a question's bubble
 * carries its code as well, so the tests must know which slot a message landed in. Most answers go
 * through Ask, which opens the question, then Rig, which fixes the roll, then ExpectShift, which
 * presses the button and compares the state. Some answers leave a further code in mesajeInJoc,
 * which TakeFollowUp reads.
 */
#include <fmt/core.h>

#include "events/events_fixture.h"

namespace dustwell {
namespace {

constexpr std::string_view kYes = "RaspunsDa";
constexpr std::string_view kNo = "RaspunsNu";

class MessagesTest : public EventsTest {
 protected:
  void Deliver(int code) { DeliverMessage(game, static_cast<float>(code)); }

  /// Delivers a question into the first slot, and opens it.
  void Ask(int code) {
    // Slot 1 must be free here. If it were taken, the question would go to a later slot and the
    // bubble named below would not exist.
    Deliver(code);
    Play(fmt::format("tap Mesaj1_cu_raspuns{}(Clone)", code));
  }

  /// The code that waits in the mailbox, which is emptied.
  float TakeFollowUp() { return std::exchange(state().mesajeInJoc, 0.0f); }
};

TEST_F(MessagesTest, EveryPieceOfNewsShowsItsTextInEverySlot) {
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    for (const MessageText& news : MessageTexts()) {
      SCOPED_TRACE(fmt::format("{} in slot {}", news.key, slot));
      // The whole list runs once per slot, so whatever the round before left in the flag is put
      // back to false before the same news is sent again.
      if (news.guard) state().*news.guard = false;
      Rig(0, 5, news.key == "message.burial_place" ? 0 : 5);
      Populate(0);
      Deliver(static_cast<int>(news.message));
      Play(fmt::format("tap Mesaj{}(Clone)", slot));
      EXPECT_THAT(game.TextsOnScreen(), testing::Contains(news.english));
      EXPECT_FALSE(game.CanPress(kYes));
      game.Press("InchideMesaj");
      // An ASSERT, because a slot that stays taken would send the next delivery elsewhere, and
      // every later tap in this loop would miss.
      ASSERT_EQ(state().textMesaj[slot], "");
    }
    // Blocks this slot for good, so the next round's messages land one further: once slot 1 is
    // taken, the bubbles are named Mesaj2(Clone).
    state().textMesaj[slot] = "taken";
  }
}

TEST_F(MessagesTest, EveryQuestionShowsItsTextInEverySlot) {
  // Listed in the order of their codes, from water_day at 101 and fever at 105 to radio at 110. A
  // slug out of place would be compared with another question's text.
  constexpr std::string_view kSlugs[] = {"water_day", "lamps",    "digging",      "buried_truck", "fever",
                                         "signal",    "old_home", "green_valley", "peaches",      "radio"};
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    int code = 101;
    for (const std::string_view slug : kSlugs) {
      Deliver(code);
      // The code moves on only here, after Deliver has used it, so the delivery and the bubble's
      // name agree.
      Play(fmt::format("tap Mesaj{}_cu_raspuns{}(Clone)", slot, code++));
      ExpectText(fmt::format("question.{}.text", slug));
      EXPECT_TRUE(game.CanPress(kYes) && game.CanPress(kNo));
      // A question may be closed without an answer, and that frees its slot too.
      game.Press("InchideMesaj");
      ASSERT_EQ(state().textMesaj[slot], "");
    }
    state().textMesaj[slot] = "taken";
  }
}

TEST_F(MessagesTest, AQuickCloseFreesItsOwnSlotAndNoOther) {
  // Fills the slots in order: news 3 in slot 1, question 105 in slot 2, news 4 in slot 3.
  for (const int code : {3, 105, 4}) Deliver(code);
  Play("tap Mesaj1(Clone)\nwait 1.1\npress InchideMesaj");
  // Slot 1 is the only free one by now, so this message moves in there.
  Deliver(8);

  // Closed with no wait after the tap, unlike the first one. The new message in slot 1 must
  // survive it.
  Play("tap Mesaj3(Clone)\npress InchideMesaj");
  // Slot 1 holds message 8, and slot 3 is free again. The unread question in slot 2 keeps a single
  // space as its text, which marks the slot as taken.
  EXPECT_THAT(state().textMesaj.items, testing::ElementsAre("We have all homes now!", " ", ""));
}

TEST_F(MessagesTest, ABubbleWaitsForTheMenuLockAndLiesAboveBuildings) {
  Deliver(3);
  // Puts the bubble over the water generator, so that a tap there could go to either of them.
  game.FindObject("Mesaj1(Clone)").position = kWaterGeneratorPosition + Vec2{0, 0.5f};
  Play("set esteDeschisMeniu true\ntap Mesaj1(Clone)\nexpect name:Mesaj1(Clone) == 1\nset esteDeschisMeniu false");

  // Taps a point on the screen and not an object by name, so the result depends on which of the
  // two lies on top.
  game.TapAt(game.scene().camera.WorldToScreen(game.FindObject("Mesaj1(Clone)").position));
  EXPECT_EQ(state().numeCladireMeniuDeschis, "Mesaj1(Clone)");
  EXPECT_EQ(Count("name:Mesaj1(Clone)"), 0);
}

TEST_F(MessagesTest, AResultIsSavedAndShieldsTheMapUntilItIsClosed) {
  Ask(105);
  game.Press(kYes);
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_FALSE(game.CanPress(kYes));

  // The freed slot takes the next message, which closing the result must leave alone.
  Deliver(3);
  EXPECT_THROW(Play("tap Mesaj1(Clone)"), PlayError);  // The result covers it.
  Play("expect name:Mesaj1(Clone) == 1\npress InchideMesaj");
  EXPECT_NE(state().textMesaj[1], "");
  // Reading the news also frees slot 1, which the next Ask relies on.
  Play("tap Mesaj1(Clone)\npress InchideMesaj");

  Ask(105);
  game.Press(kYes);
  // Nothing calls SavePlayer before the reload, so the wood can only match if the answer saved the
  // game itself.
  const float wood = state().Rlemn;
  Reload();
  EXPECT_EQ(state().Rlemn, wood);
}

TEST_F(MessagesTest, AStoryQuestionLeftUnreadComesBackAfterALoadAndIsNeverShownTwice) {
  // A quarter's question, delivered at once.
  const auto nextQuarter = [this] {
    // MesajeRandom only leaves the code in the mailbox. Taking it out and delivering it by hand
    // skips the wait for the bubble.
    manager().MesajeRandom();
    const float code = TakeFollowUp();
    if (code != 0) Deliver(static_cast<int>(code));
    return code;
  };
  EXPECT_EQ(nextQuarter(), 103);
  EXPECT_EQ(nextQuarter(), 0) << "not a second time while its bubble waits";
  manager().SavePlayer();
  Reload();
  EXPECT_EQ(nextQuarter(), 103) << "the load forgot its bubble, and it is still unread";

  Play("tap Mesaj1_cu_raspuns103(Clone)");
  game.Press(kNo);
  // The roll is not rigged here, so the result is closed only if there is one.
  if (game.CanPress("InchideMesaj")) game.Press("InchideMesaj");
  // The last save made by hand still had 103 unread. Getting 104 after this load shows that the
  // answer was stored without another save.
  Reload();
  EXPECT_EQ(nextQuarter(), 104);
}

TEST_F(MessagesTest, EveryAnswerToAStoryQuestionHasItsEffectAndText) {
  using enum Resource;
  struct Case {
    int code;
    std::string_view button;
    std::vector<int> rolls;
    // Empty if the answer ends the question with no result window.
    std::string_view result;
    Shift shift;
  };
  // Both ends of each band, 1 to 4, 5 to 9 and 10 to 19, so a limit that moves by one is noticed.
  // The last list serves answers that have one outcome whatever the roll.
  const std::vector<int> low{1, 4}, middle{5, 9}, high{10, 19}, any{1};
  const Case cases[] = {
      {103, kYes, {4}, "digging.puddle", {{{Wood, -20}, {Water, 4}}}},
      {103, kYes, {5}, "digging.seep", {{{Wood, -20}, {Water, 5}}}},
      {103, kYes, {9}, "digging.seep", {{{Wood, -20}, {Water, 9}}}},
      {103, kYes, {10}, "digging.spring", {{{Wood, -20}, {Water, 10}}}},
      {103, kNo, {6}, "digging.dried_up"},
      {103, kNo, {7, 9}, "digging.regret", {.happiness = -5}},
      {104, kYes, low, "buried_truck.collapse", {.stocks = {{Water, -2}, {Wood, -5}}, .colonists = -1, .bodies = 1}},
      {104, kYes, middle, "buried_truck.batteries", {{{Water, -2}, {Wood, -5}, {Energy, 16}}}},
      {104, kYes, high, "buried_truck.stripped", {{{Water, -2}, {Wood, -5}}}},
      {104, kNo, any},
      {105, kYes, any, "fever.nursed", {{{Wood, -4}}}},
      {105, kNo, {7}, "fever.died", {.happiness = -5, .colonists = -1, .bodies = 1}},
      {105, kNo, {8, 9}, "fever.recovered"},
      {106, kYes, low, "signal.ambush", {.colonists = -2}},
      {106, kYes, middle, "signal.rescued", {.colonists = 3}},
      {106, kYes, high, "signal.tin_lid"},
      {106, kNo, any},
      {107, kYes, low, "old_home.stayed", {.colonists = -1}},
      {107, kYes, middle},
      {107, kYes, high, "old_home.returned", {.happiness = 5}},
      {107, kNo, low, "old_home.slipped_away", {.colonists = -1}},
      {107, kNo, middle},
      {107, kNo, high, "old_home.homesick", {.happiness = -5}},
      {108, kYes, low, "green_valley.followed", {.colonists = -2}},
      {108, kYes, middle, "green_valley.settled", {.colonists = 1}},
      {108, kYes, high, "green_valley.moved_on"},
      {108, kNo, any},
      {109, kYes, low, "peaches.left", {.colonists = -1}},
      {109, kYes, middle, "peaches.quarrel", {.happiness = -6}},
      {109, kYes, high, "peaches.confessed", {.happiness = 6}},
      {109, kNo, any, "peaches.forgiven", {.happiness = 6}},
      {110, kYes, low, "radio.static", {.happiness = -2}},
      {110, kYes, middle, "radio.recording", {.happiness = -2}},
      {110, kYes, high, "radio.singing", {.happiness = 6}},
      {110, kNo, any, "radio.own_show", {.happiness = 3}},
  };
  for (const Case& each : cases) {
    for (const int roll : each.rolls) {
      SCOPED_TRACE(fmt::format("{} {} with a roll of {}", each.code, each.button, roll));
      // Each roll starts from six colonists again, since the cases before it may have added or
      // lost some.
      Populate(6);
      state().Rlemn = 3;  // Too little for any of the costs, which overdraw it.
      Ask(each.code);
      // A No to 103 up to 106 is rigged with 9 and everything else with 19, which matches the
      // highest rolls in the table. So {103, kNo, {7, 9}} runs as (1, 9, 7) and then (1, 9, 9).
      Rig(1, each.button == kNo && each.code < 107 ? 9 : 19, roll);
      ExpectShift(each.button, each.shift);
      ASSERT_EQ(game.CanPress("InchideMesaj"), !each.result.empty());
      if (each.result.empty()) continue;
      ExpectText(fmt::format("question.{}", each.result));
      game.Press("InchideMesaj");
    }
  }
}

TEST_F(MessagesTest, TheWaterDayTakesACupEachAndNeedsSomeWater) {
  struct Case {
    std::string_view button;
    float water;
    float drunk;
    float happiness;
    float followUp;
  };
  // With 8 or 6 water the six colonists drink 6, and with 0.5 they drink just that and are as
  // happy. At 0 or below, a Yes ends like a No: nothing is drunk, happiness falls by 5 and code 27
  // follows.
  constexpr Case kCases[] = {{kYes, 8, 6, 10, 28}, {kYes, 6, 6, 10, 28},  {kYes, 0.5f, 0.5f, 10, 28},
                             {kYes, 0, 0, -5, 27}, {kYes, -3, 0, -5, 27}, {kNo, 100, 0, -5, 27}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.water);
    Ask(101);
    state().Rapa = each.water;
    ExpectShift(each.button, {.stocks = {{Resource::Water, -each.drunk}}, .happiness = each.happiness});
    EXPECT_EQ(TakeFollowUp(), each.followUp);
  }
}

TEST_F(MessagesTest, LightingNeedsEnergyButSpendsNone) {
  Ask(102);
  ExpectShift(kNo, {});
  EXPECT_EQ(TakeFollowUp(), 0);

  // One short of the limit: 24 turns a Yes into a loss of 5 happiness, while 25 below is enough.
  // No stock is named in either shift, so the energy must stay as it was.
  state().Rcurent = 24;
  Ask(102);
  ExpectShift(kYes, {.happiness = -5});
  EXPECT_EQ(TakeFollowUp(), 26);
  EXPECT_FALSE(state().cercetareIluminat);

  state().Rcurent = 25;
  Ask(102);
  ExpectShift(kYes, {.happiness = 20});
  EXPECT_EQ(TakeFollowUp(), 29);
  EXPECT_TRUE(state().cercetareIluminat);
}

TEST_F(MessagesTest, AnAnswerLosesNoMoreColonistsThanThereAre) {
  Populate(1);
  Ask(106);
  // With six colonists this roll costs two of them, as the table above has it. With one left, both
  // the state and the figure on screen must say one.
  Rig(1, 19, 1);
  ExpectShift(kYes, {.colonists = -1});
  EXPECT_THAT(game.TextsOnScreen(), testing::Contains("-1"));
}

}  // namespace
}  // namespace dustwell
