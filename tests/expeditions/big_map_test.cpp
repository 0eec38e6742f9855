/*
 * Plays journeys on the big map, from choosing a place and packing to the march, the recall and
 * the return, and checks the state together with what the map shows. Each BigMapTest begins with a
 * team formed, the places discovered and the map open. PassDays is a Midday step followed by a
 * Tick for everything to catch up, so tests about the moment in between call the two separately.
 * The route test at the end needs no game and calls WaypointOf directly.
 */
#include <functional>

#include "expedition_fixture.h"
#include "expeditions/big_map.h"
#include "expeditions/routes.h"
#include "platform/base/numbers.h"
#include "shell/languages.h"

namespace dustwell {
namespace {

class BigMapTest : public ExpeditionTest {
 protected:
  BigMapTest() {
    FormTeam();
    DiscoverAll();
  }

  Vec2 TeamPlace() { return *game.FindObject("Image_Oameni_IN_MISIUNE").Get<Widget>()->style.anchor; }
};

// The chart is a picture of the world: a language that mirrors the layout moves it, but turns nothing on it round.
TEST_F(BigMapTest, InEveryLanguageAndWindowShapeEveryPlaceCanBeTappedWhereItLiesInEnglish) {
  std::vector<std::string> places{"ButonColonie"};
  for (const Destination& destination : kDestinations) places.emplace_back(destination.operation);
  // Each place's middle, from the top left of the frame that shows the chart.
  const auto spotsIn = [&](std::string_view language) {
    game.engine().typesetter.SetLanguage(language);
    std::vector<float> spots;
    for (const std::string& place : places) {
      const Button* marker = game.FindReachable(place);
      EXPECT_NE(marker, nullptr) << place << " in " << language;
      if (!marker) continue;
      // Climbs to the nearest ancestor that clips, which is the frame. Measuring from its corner
      // leaves out where a mirrored layout has put the frame itself.
      const Widget* frame = marker->parent();
      while (!frame->style.clips) frame = frame->parent();
      const Vec2 spot = marker->rect().Center() - frame->rect().origin;
      // Two plain floats per place, so the lists can be compared number by number. A marker that
      // was not found adds none, and the shorter list then fails as well.
      spots.insert(spots.end(), {spot.x, spot.y});
    }
    return spots;
  };
  for (const Vec2 shape : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    game.engine().Resize(shape);
    // Measured anew for each window shape, so languages are only compared within the same shape.
    const std::vector<float> english = spotsIn("en");
    for (const Language& language : kLanguages) {
      EXPECT_THAT(spotsIn(language.code), testing::Pointwise(testing::FloatNear(0.01f), english))
          << language.code << " at " << shape.x;
    }
  }
}

TEST_F(BigMapTest, ADayIsPackedOnlyWhileMoreThanFiveOfEachStockWouldRemain) {
  // A day takes 20 water and 10 meals. From 66 and 36, three days leave 6 of each, which is
  // allowed. With 65 water or 35 meals the third day would leave exactly 5, so only two are
  // packed.
  const struct { float water, meals, days; } cases[] = {{65, 36, 2}, {66, 35, 2}, {66, 36, 3}};
  for (const auto& [water, meals, days] : cases) {
    // Takes off the days packed by the case before, three at most, so each case counts from zero.
    Play("press OpenSupplies\npress BTNscadeZI\npress BTNscadeZI\npress BTNscadeZI\npress CloseSupplies");
    state().Rapa = water;
    state().Rmancare = meals;
    Pack(4);
    EXPECT_EQ(state().nrZileResurseNecesareMisiune, days);
    EXPECT_EQ(state().resurseApaNecesareMisiune, 20 * days);
    // Packing only sets supplies aside. The stock is charged when the team sets out.
    EXPECT_EQ(state().Rapa, water);
  }
}

TEST_F(BigMapTest, ConfirmedSuppliesArePaidForAfterARestart) {
  Pack(4);
  manager().SavePlayer();
  ReloadAndOpenMap();
  const ColonyState before = state();
  Choose(1);
  game.Press("BTNpleacaInMisiune");
  // Four days at 20 water and 10 meals each, taken from the stocks as they were after the restart.
  EXPECT_EQ(state().Rapa, before.Rapa - 80);
  EXPECT_EQ(state().Rmancare, before.Rmancare - 40);
}

TEST_F(BigMapTest, SettingOutForOurOwnColonyDoesNothing) {
  // A real destination is chosen first, so the team would leave if pressing the colony's button
  // did not replace that choice.
  Choose(1);
  Pack(4);
  const float water = state().Rapa;
  Play("press ButonColonie\npress BTNpleacaInMisiune");
  EXPECT_FALSE(state().suntPlecatiInMisiune);
  EXPECT_EQ(state().Rapa, water);
  EXPECT_EQ(state().nrZileResurseNecesareMisiune, 4);
}

TEST_F(BigMapTest, ARecalledTeamWalksBackTheWayItCame) {
  // The index is the number of days marched: places[0] is the start and places[3] is where the
  // recall comes.
  std::vector<Vec2> places{TeamPlace()};
  SetOut(6);
  for (int day = 1; day <= 3; ++day) {
    PassDays(1);
    EXPECT_NE(TeamPlace(), places.back());
    places.push_back(TeamPlace());
  }
  game.Press("BTNcheamaInapoiDinMisiune");
  game.Fire("BTNcheamaInapoiDinMisiune");  // A second press must not flip the distance.
  // The first check runs before a day has passed, since the recall alone must not move the team.
  // Then it stands at places[2] and places[1], and the third day brings it home.
  for (int day = 3; day >= 1; --day) {
    EXPECT_TRUE(state().suntPlecatiInMisiune);
    EXPECT_EQ(TeamPlace(), places[day]);
    PassDays(1);
  }
  EXPECT_EQ(TeamPlace(), places[0]);
  EXPECT_FALSE(state().suntPlecatiInMisiune);
  EXPECT_FALSE(state().misiuneCompleta[6]);
  EXPECT_THAT(game.TextsOnScreen(), testing::Not(testing::Contains("9")));  // The supplies last seen on the way.
}

TEST_F(BigMapTest, TheMapCountsADayOfTheMarchInTheStepOfIt) {
  SetOut(6);
  Tick();
  const float away = state().zilePanaLaDestinatie;
  const float supplies = state().nrZileResurseNecesareMisiune;
  Midday();
  ASSERT_EQ(state().zilePanaLaDestinatie, away - 1);
  ASSERT_EQ(state().nrZileResurseNecesareMisiune, supplies - 1);
  // Read right after the midday step, with no Tick, so a label that catches up later would fail.
  const auto& map = *game.FindObject("Image_Oameni_IN_MISIUNE").Get<Ico_Oameni>();
  EXPECT_EQ(map.journey.daysLeft->text, FormatGeneral(away - 1));
  EXPECT_EQ(map.textZileMisiuneAsigurate->text, FormatGeneral(supplies - 1));
}

TEST_F(BigMapTest, ARecallCannotDropTheArrivalEvent) {
  SetOut(2);
  PassDays(1);
  // The second midday brings the team to the place. The recall then comes before the Tick in which
  // the arrival event opens.
  Midday();
  game.Fire("BTNcheamaInapoiDinMisiune");
  Tick();
  EXPECT_TRUE(game.CanPress("ButonRaspuns4"));
}

TEST_F(BigMapTest, ARecallAtTheDestinationIsInstantAndSuppliesCanBePackedAgain) {
  SetOut(2);
  PassDays(2);
  AnswerAndClose(4);
  game.Press("BTNcheamaInapoiDinMisiune");
  EXPECT_FALSE(state().suntPlecatiInMisiune);
  EXPECT_EQ(state().nrZileResurseNecesareMisiune, 0);

  Tick();
  Play("press ButonColonie\npress OpenSupplies\npress BTNadaugaZI");
  Tick();
  game.Press("BTNpregatesteResursele");
  EXPECT_EQ(state().nrZileResurseNecesareMisiune, 1);
}

TEST_F(BigMapTest, ATeamThatDiesOnItsLastDayOutDoesNotArrive) {
  Choose(2);
  // Nothing was packed, so the journey hangs on the rigged rolls: the team lives through a 3 on
  // the first day and dies of a 4 on the second, when it would have arrived.
  game.Press("BTNpleacaInMisiune");
  Rig(0, 6, 3);
  PassDays(1);
  EXPECT_TRUE(state().suntExploratoriLookoutPost);
  Rig(0, 6, 4);
  PassDays(1);
  EXPECT_FALSE(state().suntExploratoriLookoutPost);
  EXPECT_FALSE(state().suntPlecatiInMisiune);
  EXPECT_FALSE(state().misiuneCompleta[2]);
  EXPECT_FALSE(manager().hud.semnulExclamariiMisiuniHartaMare.active());
}

TEST_F(BigMapTest, TheMarkOfAHomeComingGoesOnceThePlayerHasSeenTheMap) {
  SetOut(2);
  // Even a recall on the day of departure needs one more midday before the team is home.
  Play("press BTNcheamaInapoiDinMisiune\npress CloseBigMap");
  PassDays(1);
  EXPECT_TRUE(manager().hud.semnulExclamariiMisiuniHartaMare.active());
  game.Press("OpenBigMap");
  EXPECT_FALSE(manager().hud.semnulExclamariiMisiuniHartaMare.active());

  Tick();
  SetOut(2);
  // This time the map stays open while the team comes home, so the player has seen it and closing
  // the map must leave no mark.
  game.Press("BTNcheamaInapoiDinMisiune");
  PassDays(1);
  game.Press("CloseBigMap");
  EXPECT_FALSE(manager().hud.semnulExclamariiMisiuniHartaMare.active());
}

TEST_F(BigMapTest, AHomeComingShowsTheColonyAndSaysThatTheTeamIsBack) {
  const Ico_Oameni& map = *game.FindObject("Image_Oameni_IN_MISIUNE").Get<Ico_Oameni>();
  const std::function<void()> homeComings[] = {
      [&] {
        game.Press("BTNcheamaInapoiDinMisiune");
        PassDays(1);
      },
      [&] {  // called back from the place itself
        PassDays(2);
        AnswerAndClose(4);
        game.Press("BTNcheamaInapoiDinMisiune");
        Tick();
      },
  };
  for (const auto& comeHome : homeComings) {
    SetOut(2);
    comeHome();
    ASSERT_FALSE(state().suntPlecatiInMisiune);
    EXPECT_EQ(map.card.nume->text, "Our Colony");
    EXPECT_TRUE(map.destOurColony.active());
    EXPECT_FALSE(map.places[2].dest.active());
    EXPECT_EQ(Count("text:The team is back home"), 1);
    // A further Tick must neither remove the notice nor add a second one.
    Tick();
    EXPECT_EQ(Count("text:The team is back home"), 1) << "until another place is chosen";

    Choose(3);
    EXPECT_EQ(Count("text:The team is back home"), 0);
    game.Press("ButonColonie");
    EXPECT_EQ(Count("text:We are here"), 1);
  }
}

TEST_F(BigMapTest, ALostTeamTakesTheMapButtonWithItUntilANewOneIsFormed) {
  SetOut(2);
  game.Press("CloseBigMap");
  // Sets the loss directly in the state, without an event, and leaves it to the Tick to hide the
  // button.
  state().auMuritInMisiune = true;
  Tick();
  EXPECT_FALSE(manager().hud.butonHartaMare.active());
  manager().AddColonists(4, {});
  Play("tap LookoutPost(Clone)\npress CerceteazaExploratoriBTN");
  EXPECT_TRUE(manager().hud.butonHartaMare.active());
}

TEST(RouteTest, OnlyAWholeDayOfTheRouteHasAWaypoint) {
  const std::vector<Vec2> route{{1, 0}, {2, 0}, {3, 0}};
  // On the way out the index is 3 - 1 - daysLeft, so 0 days left gives route[2] and 2 give
  // route[0]. On the way back it is daysLeft - 1, so 2 give route[1], and 0 means home, which is
  // no waypoint.
  EXPECT_EQ(WaypointOf(route, 0, false), route[2]);
  EXPECT_EQ(WaypointOf(route, 2, false), route[0]);
  EXPECT_EQ(WaypointOf(route, 2, true), route[1]);
  EXPECT_FALSE(WaypointOf(route, 0, true));
  // 3 is the full length, where the march in that direction has not begun, 1.5 is no whole day,
  // and 10 and -1 lie outside the route.
  for (const float daysLeft : {3.0f, 1.5f, 10.0f, -1.0f}) {
    EXPECT_FALSE(WaypointOf(route, daysLeft, false));
    EXPECT_FALSE(WaypointOf(route, daysLeft, true));
  }
}

}  // namespace
}  // namespace dustwell
