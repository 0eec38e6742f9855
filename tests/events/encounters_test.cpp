/*
 * Plays through meetings with the camps of passers-by. A roll from 0 to 99 picks the outcome and
 * further rolls its variant and amounts, and Rig() fixes them by their range. ExpectOutcome()
 * takes one meeting from the tap on the camp to the result, checks the change in stocks, colonists
 * and happiness along with the text, and leaves the page open for closer checks. The dialog is the
 * same object that starts attacks, so it is reached through the manager.
 */
#include <fmt/core.h>

#include "core/technologies.h"
#include "events/encounter_dialog.h"
#include "events/events_fixture.h"
#include "platform/scene/sprite_renderer.h"

namespace dustwell {
namespace {

using enum Resource;

constexpr std::string_view kCamps = "name:oameni_in_treacat(Clone)";
constexpr std::string_view kClose = "CanvasOameniInTreacat.InchideMeniul";

// An encounter roll for each outcome.
constexpr int kTalk = 0;
// Each value is the first roll of its band, as listed in TheRollPicksItsBand: a trade runs from 31
// to 50.
constexpr int kTrade = 31;
constexpr int kJoin = 51;
constexpr int kKilled = 57;
constexpr int kLesson = 67;
constexpr int kFlee = 71;

class EncountersTest : public EventsTest {
 protected:
  // A cast to a reference throws std::bad_cast if the manager holds something else, so a wrong
  // setup fails at once.
  CanvasOameniInTreacat& dialog() { return dynamic_cast<CanvasOameniInTreacat&>(*manager().obiectCodAtacuri); }

  /// Meets a new camp with that roll, and leaves the result on screen.
  void ExpectOutcome(int roll, std::string_view text, const Shift& shift = {}) {
    SCOPED_TRACE(text);
    // The last result may still be open, and its menu lock would swallow the tap on the new camp.
    if (game.CanPress(kClose)) game.Press(kClose);
    game.Tap(PitchCamp(game));
    // The outcome is drawn when contact is made, so the roll has to be fixed before that button is
    // pressed. A contact uses up the camp and its button, which the last two checks see.
    Rig(0, 99, roll);
    ExpectShift("BTN_Contacteaza", shift);
    ExpectText(fmt::format("encounter.{}", text));
    EXPECT_EQ(Count(kCamps), 0);
    EXPECT_FALSE(game.CanPress("BTN_Contacteaza"));
  }

  void ExpectFigure(std::string_view figure) { EXPECT_THAT(game.TextsOnScreen(), testing::Contains(figure)); }
};

TEST_F(EncountersTest, TheCampIsLitAtNightAndGoneAfterItsStay) {
  Populate(0);
  const Ref<Object> camp = &PitchCamp(game);
  const Color& light = camp->FindChild("Campfire")->FindChild("Glow")->Get<SpriteRenderer>()->color;
  game.engine().timeScale = 5;
  // The waits add up to 599 with the camp still there and 601 with it gone, so it stays for about
  // 600. The fire is dark at 369 and lit by 391.
  game.Wait(369);
  EXPECT_EQ(light.a, 0);
  game.Wait(22);
  EXPECT_GT(light.a, 0);
  game.Wait(208);
  EXPECT_TRUE(camp);
  game.Wait(2);
  EXPECT_FALSE(camp);
}

TEST_F(EncountersTest, TheCampWaitsForTheMenuLockAndStaysWhenLeftAlone) {
  Object& camp = PitchCamp(game);
  // A tap is ignored while some other menu holds the lock. Once the camp's own dialog opens it
  // takes the lock, and leaving the strangers alone gives it back.
  state().esteDeschisMeniu = true;
  game.Tap(camp);
  EXPECT_FALSE(game.CanPress("BTN_Contacteaza"));

  state().esteDeschisMeniu = false;
  game.Tap(camp);
  EXPECT_TRUE(state().esteDeschisMeniu && state().MoameniInTreacat);
  ExpectShift("BTN_LasaInPace", {});
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_EQ(Count(kCamps), 1);
}

TEST_F(EncountersTest, TheRollPicksItsBand) {
  struct Case {
    int first, last;
    std::string_view picture;
    int colonists = 6;
  };
  // With up to 150 colonists strangers may join. At 151 the whole range from 51 to 70 turns into
  // an attack, the bands for mourning and lessons included.
  constexpr Case kCases[] = {{0, 30, "rumours"},    {31, 50, "trade"},  {51, 56, "newcomers", 150},
                             {57, 62, "mourning"},  {63, 66, "attack"}, {67, 68, "lesson"},
                             {69, 70, "newcomers"}, {71, 99, "flight"}, {51, 70, "attack", 151}};
  for (const Case& each : kCases) {
    // Both ends of a band are tried, since a limit that is off by one shows there.
    for (const int roll : {each.first, each.last}) {
      Populate(each.colonists);
      Rig(0, 99, roll);
      dialog().ALEGE_RANDOM();
      EXPECT_TRUE(dialog().deznodamantIMG->sprite.starts_with(fmt::format("encounters/{}", each.picture))) << roll;
    }
  }
}

TEST_F(EncountersTest, ATradeTakesMealsOrElseWhatRawFoodThereIs) {
  struct Case {
    std::string_view text;
    float meals, rawFood;
    Amount given;
    std::string_view figure;
  };
  // The price is fixed at 12. Meals are used if they cover it, otherwise raw food as far as it
  // goes, in whole units with halves rounded to even: 4.5 gives 4, 5.5 gives 6. A negative stock
  // gives 0, never a gain.
  constexpr Case kCases[] = {{"mechanic", 12, 20, {Meals, -12}, "-12"},    {"brothers", 10, 20, {RawFood, -12}, "-12"},
                             {"solar_hat", 10, 4.5f, {RawFood, -4}, "-4"}, {"children", 10, 5.5f, {RawFood, -6}, "-6"},
                             {"scales", 0, 12, {RawFood, -12}, "-12"},     {"wedding", 0, 0, {RawFood, 0}, "0"},
                             {"gestures", 0, -3, {RawFood, 0}, "0"}};
  Rig(1, 14, 9);
  Rig(3, 14, 12);
  for (int variant = 0; const Case& each : kCases) {
    Rig(0, 6, variant++);
    state().Rmancare = each.meals;
    state().RmancareBruta = each.rawFood;
    ExpectOutcome(kTrade, fmt::format("trade.{}", each.text), {{each.given, {Energy, 9}}});
    EXPECT_EQ(dialog().sectiuneResurseDat.figure->text, each.figure);
    ExpectFigure("+9");
  }
}

TEST_F(EncountersTest, TechnologiesAreTaughtInOrderUntilNoneIsLeft) {
  Rig(2, 3, 3);
  // The order of teaching is not the order of the codes: 6 comes before 5, and 7 after 9.
  for (const int code : {1, 2, 3, 4, 6, 5, 8, 9, 7, 19, 12, 11, 10, 14, 15}) {
    const Technology& technology = kTechnologies[code];
    EXPECT_FALSE(state().*technology.flag);
    // Technology 3 also brings colonists, three by the roll fixed above.
    ExpectOutcome(kLesson, fmt::format("learn.{}", technology.slug), {.colonists = code == 3 ? 3.0f : 0});
    ExpectText(fmt::format("building.{}", technology.slug));
    EXPECT_TRUE(state().*technology.flag);
  }

  // With nothing left to teach, nothing of the last result may stay on screen.
  dialog().Fug();
  ExpectOutcome(kLesson, "learn.nothing_new");
  EXPECT_FALSE(dialog().sectiuneResursePrimit.section.active() || dialog().technologySection.active());
  // The one technology that strangers do not teach stays unknown even when the others run out.
  EXPECT_FALSE(state().cercetareExplorare);
}

TEST_F(EncountersTest, StrangersJoinAtTheirCampAndAreSaved) {
  Rig(2, 3, 2);
  for (int variant = 0; const auto* text : {"cart", "family", "references", "laughter", "one_night"}) {
    Rig(0, 4, variant++);
    ExpectOutcome(kJoin, fmt::format("join.{}", text), {.colonists = 2});
  }
  // The newest colonist is last in the list and must stand at the camp, not in the colony.
  EXPECT_LT(Distance(game.scene().FindAllWithTag("Om").back()->position, state().punctRandomOameniInTreacat), 0.5f);
  Reload();
  // The 6 colonists at the start and five groups of 2 make 16.
  EXPECT_EQ(state().nrOameni, 16);
}

TEST_F(EncountersTest, EnvoysAreKilledAsFarAsThereAreAny) {
  // From 5 colonists two die, then two more, and the third time just the one who is left.
  Populate(5);
  Rig(0, 2, 0);
  ExpectOutcome(kKilled, "killed.open_hands", {.colonists = -2, .bodies = 2});
  Rig(0, 2, 1);
  ExpectOutcome(kKilled, "killed.tea", {.colonists = -2, .bodies = 2});
  Rig(0, 2, 2);
  ExpectOutcome(kKilled, "killed.frightened", {.colonists = -1, .bodies = 1});
  ExpectFigure("-1");
}

TEST_F(EncountersTest, ThoseWhoFleeLeaveSomethingBehind) {
  Rig(1, 5, 4);
  // The kind of goods follows its roll from 0 to 3, and the picture and the icon must match the
  // goods.
  for (int kind = 0; const Resource goods : {Metal, RawFood, Tools, Energy}) {
    Rig(0, 3, kind++);
    ExpectOutcome(kFlee, "flee", {{{goods, 4}}});
    EXPECT_EQ(dialog().sectiuneResursePrimit.picture->sprite, fmt::format("icons/{}", InfoOf(goods).slug));
    EXPECT_EQ(dialog().deznodamantIMG->sprite, fmt::format("encounters/flight_{}", InfoOf(goods).slug));
  }
}

TEST_F(EncountersTest, EveryRumourHasItsEffectAndText) {
  // Listed by roll, 0 for the coast up to 12 for the last, so the order here matters.
  const std::pair<std::string_view, Shift> cases[] = {
      {"coast", {.happiness = -5, .colonists = -3}},
      {"sister", {.colonists = -1}},
      {"old_friends", {.happiness = 2, .colonists = 2}},
      {"rain", {}},
      {"ship", {}},
      {"date", {}},
      {"goat", {}},
      {"towns", {.happiness = -5}},
      {"planes", {}},
      {"long_story", {{{Wood, -20}}}},
      {"directions", {.colonists = 2}},
      {"old_map", {}},
      {"dustwell", {}},
  };
  for (int rumour = 0; const auto& [text, shift] : cases) {
    Rig(0, 12, rumour++);
    ExpectOutcome(kTalk, fmt::format("talk.{}", text), shift);
    // The section for losses shows when people or goods go, the one for gains when people come. A
    // change in happiness alone opens neither.
    EXPECT_EQ(dialog().sectiuneResurseDat.section.active(), shift.colonists < 0 || !shift.stocks.empty());
    EXPECT_EQ(dialog().sectiuneResursePrimit.section.active(), shift.colonists > 0);
  }
}

TEST_F(EncountersTest, ARumourTakesOnlyWhatIsThere) {
  Rig(0, 12, 9);
  // This rumour costs up to 20 wood: 19.5 and 7 are taken whole, and a debt of 5 is left as it is.
  for (const auto& [held, stolen] : {std::pair{19.5f, 19.5f}, {7, 7}, {-5, 0}}) {
    state().Rlemn = held;
    ExpectOutcome(kTalk, "talk.long_story", {{{Wood, -stolen}}});
  }
  state().Rlemn = 13.79999f;
  ExpectOutcome(kTalk, "talk.long_story", {{{Wood, -13.79999f}}});
  // The full 13.79999 leaves the stock, while the figure on screen is rounded to one decimal.
  ExpectFigure("-13.8");

  Populate(2);
  Rig(0, 12, 0);
  // The same rumour took 3 from a larger colony, but here there are just 2.
  ExpectOutcome(kTalk, "talk.coast", {.happiness = -5, .colonists = -2});
}

TEST_F(EncountersTest, AnyCloseButtonBringsBackTheAskingPage) {
  Rig(0, 12, 3);
  ExpectOutcome(kTalk, "talk.rain");
  game.Fire(kClose);
  // The dialog is reused, so the next camp must find the question again and not the last result.
  game.Tap(PitchCamp(game));
  EXPECT_TRUE(game.CanPress("BTN_Contacteaza"));
}

TEST_F(EncountersTest, AScheduledAttackLeavesTheAskingPageAlone) {
  game.Tap(PitchCamp(game));
  dialog().AtacaColonia();
  ExpectText("encounter.ask");
  // The attack runs through the same object as the open dialog. It removes the camp but must not
  // replace the page the player is reading.
  EXPECT_EQ(Count(kCamps), 0);
}

}  // namespace
}  // namespace dustwell
