/*
 * Checks the research window: what can be bought, when columns open, what a purchase changes, and
 * how a colonist is dismissed. Technologies are flags in the colony state, so the tests set them
 * either by buying or directly, and the window has to follow both. A technology costs 5 energy.
 * Many checks fire a button that could not be pressed, to show that the purchase looks at the
 * state again and does not rely on the button.
 */
#include "facilities/research.h"

#include <gmock/gmock.h>

#include "platform/ui/canvases.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using testing::UnorderedElementsAre;

class ResearchTest : public GameTest {
 protected:
  void SetUp() override {
    NewColony();
    game.Press("OpenResearch");
  }

  CercetareAfiseaza& screen() { return *game.FindObject("ResearchAndLaws").Get<CercetareAfiseaza>(); }

  // Collects the sprite of each tinted image and the text of each tinted label in the scene, in no
  // order the tests depend on.
  std::vector<std::string> Tinted() {
    std::vector<std::string> tinted;
    for (const Widget* widget : AllWidgets(game.scene())) {
      const auto* image = dynamic_cast<const Image*>(widget);
      if (image && image->color == kNewItemTint) tinted.push_back(image->sprite);
      const auto* label = dynamic_cast<const Label*>(widget);
      if (label && label->color == kNewItemTint) tinted.push_back(label->text);
    }
    return tinted;
  }

  // Selects first and then buys, as the purchase acts on the selection. Both are fired, so neither
  // button has to be pressable.
  void Buy(std::string_view selector) {
    game.Fire(selector);
    game.Fire("ButonCerceteaza");
  }
};

TEST_F(ResearchTest, OffersResearchOrEnergyByWhatIsInStock) {
  // 4.5 energy counts as the full price of 5, while 4 does not. When research is out of reach, the
  // way to more energy is offered in its place.
  const std::pair<float, bool> cases[] = {{4, false}, {4.5f, true}, {5, true}};
  for (const auto& [energy, affordable] : cases) {
    state().Rcurent = energy;
    game.Press("ButonAdMancare");
    EXPECT_EQ(game.CanPress("ButonCerceteaza"), affordable) << energy;
    EXPECT_EQ(game.CanPress("GoToEnergy"), !affordable) << energy;
  }

  game.Press("ButonCerceteaza");
  // The last case left 5 energy, so the purchase brings the shown figure to 0. The technology is
  // now known, so neither button is offered, although there is no energy.
  EXPECT_EQ(std::get<float>(game.Read("label:figure.energy")), 0);
  EXPECT_FALSE(game.CanPress("ButonCerceteaza"));
  EXPECT_FALSE(game.CanPress("GoToEnergy"));
}

TEST_F(ResearchTest, AStaleButtonBuysNothing) {
  game.Fire("ButonCerceteaza");
  EXPECT_EQ(state().Rcurent, 50) << "nothing is selected";

  // The button goes in the frame in which it stops being of use; pressed from a frame before, it buys nothing.
  game.Press("ButonAdMancare");
  // Gives the technology without a purchase while it is still selected.
  state().cercetareAdMancare = true;
  game.Steps(1);
  EXPECT_FALSE(game.CanPress("ButonCerceteaza"));
  game.Fire("ButonCerceteaza");
  EXPECT_EQ(state().Rcurent, 50) << "it was given meanwhile";

  game.Press("ButonCimitir");
  state().Rcurent = 4;
  game.Steps(1);
  EXPECT_FALSE(game.CanPress("ButonCerceteaza"));
  game.Fire("ButonCerceteaza");
  EXPECT_FALSE(state().cercetareCimitir);
  EXPECT_EQ(state().Rcurent, 4);
}

TEST_F(ResearchTest, AColumnOpensOnceEveryEarlierTierIsKnownHoweverItWasLearned) {
  game.Press("InchideFereastraCercetare");
  for (const Technology& technology : kTechnologies) state().*technology.flag = true;
  // A single gap in the earlier tiers keeps columns 5, 7 and 8 closed, although the other
  // technologies are known already.
  state().cercetareIluminat = false;

  game.Press("OpenResearch");
  EXPECT_TRUE(game.CanPress("ButonIluminat"));
  EXPECT_FALSE(screen().coloana[5].active());
  EXPECT_FALSE(screen().coloana[7].active());
  EXPECT_FALSE(screen().coloana[8].active());

  Buy("ButonIluminat");
  EXPECT_TRUE(game.CanPress("ButonHambar"));
  // The column opens in the same window, without closing and reopening it.
  EXPECT_TRUE(screen().coloana[8].active());
}

TEST_F(ResearchTest, ALockedTechnologyShowsWhatItDoesAndWhatItWaitsForAndIsNotForSale) {
  // Far more than the price, so that it is the lock and not a lack of energy that prevents the
  // purchase.
  state().Rcurent = 100;
  game.Press("ButonPompaApa");
  EXPECT_EQ(Count("text:turn the dry well into a source of Water"), 1);
  EXPECT_EQ(Count("text:Opens when the columns before it are researched"), 1);
  EXPECT_FALSE(game.CanPress("ButonCerceteaza"));
  EXPECT_FALSE(game.CanPress("GoToEnergy"));
  EXPECT_FALSE(state().cercetarePompaApa);
  EXPECT_EQ(state().Rcurent, 100);

  Buy("ButonAdMancare");
  Buy("ButonCimitir");
  game.Press("ButonPompaApa");
  EXPECT_EQ(Count("text:Opens when the columns before it"), 0);
  EXPECT_TRUE(game.CanPress("ButonCerceteaza"));
}

TEST_F(ResearchTest, TwoTechnologiesGiveHappinessBeyondItsUsualTop) {
  state().Rcurent = 100;
  state().Rfericire = 95;
  Buy("ButonCantina");
  // This technology adds nothing; the next two add 15 and 5, taking happiness from 95 to 110 and
  // then 115.
  EXPECT_EQ(state().Rfericire, 95);
  Buy("ButonIluminat");
  EXPECT_EQ(state().Rfericire, 110);
  Buy("ButonWeaponsWorkshop");
  EXPECT_EQ(state().Rfericire, 115);
}

TEST_F(ResearchTest, APurchaseTintsTheWayToItsBuildingUntilThatIsTaken) {
  Buy("ButonPompaApa");
  // This purchase tints only its check mark. The next one also tints the path to a building: the
  // build icon, the group and the building's own entry.
  EXPECT_THAT(Tinted(), UnorderedElementsAre("icons/check"));
  Buy("ButonAdMancare");
  EXPECT_THAT(Tinted(),
              UnorderedElementsAre("icons/check", "icons/check", "icons/build", "Gathering", "Food Gatherer Outpost"));

  Play("press InchideFereastraCercetare\npress puneCuloareNormala\npress RefreshAdunareResurse");
  // The two steps of the path that were taken lose their tint; the entry not yet pressed keeps it,
  // as do the check marks.
  EXPECT_THAT(Tinted(), UnorderedElementsAre("icons/check", "icons/check", "Food Gatherer Outpost"));
}

TEST_F(ResearchTest, ADismissedColonistLeavesTheMap) {
  // Leaves a single colonist, so that the second dismissal finds nobody.
  manager().RemoveColonists(HeadCount(state().nrOameni) - 1);
  state().Rfericire = 50;
  screen().KickColonist();
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(Count("tag:Om"), 0);
  // Dismissal costs 3 happiness but does not count as a death.
  EXPECT_EQ(state().nrOameniMorti, 0);
  EXPECT_EQ(state().Rfericire, 47);
  EXPECT_EQ(state().mesajeInJoc, 39);

  // Cleared so that a message from the second call would show.
  state().mesajeInJoc = 0;
  screen().KickColonist();
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(state().Rfericire, 47);
  EXPECT_EQ(state().mesajeInJoc, 0);
}

TEST_F(ResearchTest, ClosingShowsTheMapButtonOnlyWithAnExplorationTeam) {
  // Puts a plain object in the button's place, whose active state shows what closing the window
  // did to it.
  manager().hud.butonHartaMare = &game.scene().Create("MapButton");
  for (const bool team : {false, true}) {
    state().suntExploratoriLookoutPost = team;
    game.Fire("InchideFereastraCercetareLegiBTN");
    EXPECT_EQ(manager().hud.butonHartaMare.active(), team);
  }
}

}  // namespace
}  // namespace dustwell
