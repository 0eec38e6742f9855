// What a touch player does without meaning anything by it: a quick double tap, a pan or a pinch that starts on a
// building, Escape or the back key. None of it may cost the colony anything.

#include "building_menu/menu_fixture.h"
#include "core/save_system.h"
#include "platform/engine/pointer_router.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"

namespace dustwell {
namespace {

using Kind = PointerEvent::Kind;

class InputSafetyTest : public BuildingMenuTest {
 protected:
  std::vector<float> Stocks() {
    std::vector<float> stocks;
    for (const ResourceInfo& info : kResources) stocks.push_back(Stock(state(), info.resource));
    return stocks;
  }
  Vec2 PixelOf(Object& object) {
    return game.scene().camera.WorldToScreen(object.Get<TapArea>()->WorldBounds().Center());
  }
};

TEST_F(InputSafetyTest, ADoubleTapOnNewGameOverASaveKeepsTheSave) {
  NewColony();
  manager().SavePlayer();
  for (const char* gap : {"", " 0", " 250"}) {
    SCOPED_TRACE(gap);
    Play(std::string("restart\ndoubletap AskNewGame") + gap + "\nwait 1\nexpect scene == 0");
    EXPECT_TRUE(SaveSystem::Exists(game.engine().dataFolder()));
  }
}

TEST_F(InputSafetyTest, ADoubleTapOnABuildingOpensItAndPressesNothingInItsPanel) {
  const std::vector<BuildingType> types = {BuildingType::House1, BuildingType::Canteen, BuildingType::Storage,
                                           BuildingType::WoodOutpost, BuildingType::Carpentry};
  ColonyWith(types, [](ColonyState& colony) {
    for (int slot = 1; slot <= 5; ++slot) colony.viataCladire[slot] = 40;
  });
  for (int slot = 1; slot <= static_cast<int>(types.size()); ++slot) {
    SCOPED_TRACE(slot);
    const std::vector<float> before = Stocks();
    for (const int milliseconds : {0, 120}) {
      game.DoubleTapAt(game.AimAt(Building(types[slot - 1], slot)), static_cast<float>(milliseconds));
      EXPECT_TRUE(state().esteDeschisMeniu);
      EXPECT_EQ(state().NumeCladire[slot], CodeOf(types[slot - 1]));
      EXPECT_EQ(state().viataCladire[slot], 40);
      EXPECT_EQ(Stocks(), before);
      Close();
    }
  }
}

TEST_F(InputSafetyTest, APanOrAPinchThatStartsOnABuildingOpensNothing) {
  ColonyWith({BuildingType::Canteen});
  const Vec2 start = game.AimAt(Building(BuildingType::Canteen, 1));
  const Vec2 map = game.scene().camera.position;
  game.DragScreen(start, start + Vec2{-200, 60});
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_NE(game.scene().camera.position, map);

  const Vec2 pinched = game.AimAt(Building(BuildingType::Canteen, 1));
  game.engine().Send({Kind::Down, pinched, 1});
  game.engine().Send({Kind::Down, pinched + Vec2{150, 0}, 2});
  game.Steps(1);
  game.engine().Send({Kind::Move, pinched + Vec2{190, 0}, 2});
  game.Steps(1);
  game.engine().Send({Kind::Up, pinched, 1});
  game.engine().Send({Kind::Up, pinched + Vec2{190, 0}, 2});
  game.Steps(2);
  EXPECT_FALSE(state().esteDeschisMeniu);
}

TEST_F(InputSafetyTest, AFingerThatPansFromAButtonPressesNothingButOneThatTremblesStillTaps) {
  ColonyWith({BuildingType::Canteen});
  const Vec2 build = game.PixelOf(*game.FindReachable("OpenConstructionMenu"));
  struct Gesture {
    const char* name;
    std::vector<Vec2> path;  ///< Where the finger goes down, moves to, and is lifted, from the button's middle.
    bool taps;
  };
  const Gesture gestures[] = {
      {"a pan within the button", {{-30, -10}, {0, 0}, {30, 10}}, false},
      {"a pan that comes back to it", {{0, 0}, {-250, -150}, {0, 0}}, false},
      {"a finger that trembles", {{0, 0}, {4, -3}, {-3, 4}, {2, 2}}, true},
  };
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.name);
    game.engine().Send({Kind::Down, build + gesture.path.front(), 1});
    for (const Vec2 step : gesture.path) {
      game.engine().Send({Kind::Move, build + step, 1});
      game.Steps(1);
    }
    game.engine().Send({Kind::Up, build + gesture.path.back(), 1});
    game.Steps(2);
    EXPECT_EQ(game.CanPress("InchideFereastraMeniuCladiriBTN"), gesture.taps);
    EXPECT_EQ(state().esteDeschisMeniu, gesture.taps);
    if (gesture.taps) game.Press("InchideFereastraMeniuCladiriBTN");
    game.Wait(1);
  }

  // The same tremble on a building opens it; a pinch begun on a button presses it no more than a pan does.
  const Vec2 canteen = game.AimAt(Building(BuildingType::Canteen, 1));
  game.engine().Send({Kind::Down, canteen, 1});
  game.engine().Send({Kind::Move, canteen + Vec2{4, -3}, 1});
  game.engine().Send({Kind::Up, canteen + Vec2{4, -3}, 1});
  game.Steps(2);
  EXPECT_TRUE(state().esteDeschisMeniu);
  Close();
  game.Wait(1);
  game.engine().Send({Kind::Down, build, 1});
  game.engine().Send({Kind::Down, build + Vec2{-200, -150}, 2});
  game.Steps(1);
  game.engine().Send({Kind::Move, build + Vec2{-250, -200}, 2});
  game.Steps(1);
  game.engine().Send({Kind::Up, build + Vec2{-250, -200}, 2});
  game.engine().Send({Kind::Up, build, 1});
  game.Steps(2);
  EXPECT_FALSE(state().esteDeschisMeniu);
}

TEST_F(InputSafetyTest, ACrateOrThePumpkinIsTappedAroundAnOpenWindowButNothingElseIs) {
  ColonyWith({BuildingType::Canteen});
  Play("press DeschideMeniu");
  const Vec2 spot = game.scene().camera.ScreenToWorld({60, 640});
  Object& crate = game.scene().Instantiate(manager().templates.obiect_drop, {spot.x, 17});
  const Ref<Object> falling = &crate;
  game.WaitUntil([&] { return !falling; }, 15);
  Object& landed = game.FindObject("obiect_drop_fum(Clone)");
  landed.position = spot;
  const float water = state().Rapa;
  game.Rig(0, 4, 0);
  game.TapAt(PixelOf(landed));
  EXPECT_EQ(state().Rapa, water + 15);
  EXPECT_EQ(Count("name:obiect_drop_fum(Clone)"), 0);

  // The building beneath the scrim, and anything under the window's panel, stays out of reach.
  EXPECT_THROW(game.Tap(Building(BuildingType::Canteen, 1)), PlayError);
  Object& underPanel = game.scene().Instantiate(manager().templates.obiect_drop, {0, 17});
  const Ref<Object> second = &underPanel;
  game.WaitUntil([&] { return !second; }, 15);
  Object& covered = game.FindObject("obiect_drop_fum(Clone)");
  covered.position = game.scene().camera.position;
  game.TapAt(PixelOf(covered));
  EXPECT_EQ(Count("name:obiect_drop_fum(Clone)"), 1);
}

TEST_F(InputSafetyTest, EscapeAndTheBackKeyCloseTheTopWindowOrBringUpTheMenu) {
  ColonyWith({BuildingType::Canteen});
  Open(BuildingType::Canteen, 1);
  ASSERT_TRUE(state().esteDeschisMeniu);
  Play("key Escape");
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_FALSE(game.CanPress("InchideMeniuCladire"));

  Play("key Back");
  EXPECT_TRUE(state().esteDeschisMeniu);
  EXPECT_TRUE(game.CanPress("GoToMenu"));
  Play("key Escape");
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_FALSE(game.CanPress("GoToMenu"));
}

TEST_F(InputSafetyTest, TheBackKeyReachesNothingUnderAScreenThatCoversAll) {
  // The loading screen has no way out, so the question about leaving must not come up behind it.
  Play("press NewGame\nkey Back\nsteps 1\nexpect scene == 0\nexpect \"text:Leave Dustwell?\" == 0");
  Play("until scene == 1 10\npress TutorialInceputulJocului");
  EXPECT_FALSE(game.engine().quitRequested());

  // Under the video, the window that it was started from stays; the key skips the video, as its own Skip does.
  Play("press DeschideCanvasMonetizare\npress ShowAd\nsteps 10\nkey Back\nsteps 2");
  EXPECT_FALSE(game.CanPress("SkipVideo"));
  EXPECT_TRUE(game.CanPress("CloseEnergy"));
  EXPECT_EQ(state().Rcurent, 50);
}

TEST_F(InputSafetyTest, TheBackKeyAsksBeforeLeavingTheMainMenu) {
  Play("key Back\nexpect \"text:Leave Dustwell?\" == 1\nkey Escape\nexpect \"text:Leave Dustwell?\" == 0");
  EXPECT_FALSE(game.engine().quitRequested());
  Play("key Back\npress LeaveGame");
  EXPECT_TRUE(game.engine().quitRequested());
}

TEST_F(InputSafetyTest, LeavingTheAppKeepsTheColony) {
  NewColony();
  state().Rlemn = 321;
  game.engine().Leave();
  // On the disk before the app is gone: a phone may stop it the moment it is in the background.
  const std::optional<PlayerData> saved = SaveSystem::LoadPlayer(game.engine().dataFolder());
  ASSERT_TRUE(saved.has_value());
  ColonyState onDisk;
  saved->ApplyTo(onDisk);
  EXPECT_EQ(onDisk.Rlemn, 321);
  Reload();
  EXPECT_EQ(state().Rlemn, 321);

  // Not from the main menu, where there is no colony to keep.
  Play("restart");
  game.engine().Leave();
  Play("press LoadGame\nuntil scene == 1 10");
  EXPECT_EQ(state().Rlemn, 321);
}

}  // namespace
}  // namespace dustwell
