#include "platform/scene/audio_source.h"
#include "platform/scene/tap_area.h"
#include "platform/storage/assets.h"
#include "platform/ui/canvases.h"
#include "scenes/colony/colony_screen.h"
#include "shell/sound_manager.h"
#include "shell/world_effects.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using Kind = PointerEvent::Kind;

class ColonyEffectsTest : public GameTest {
 protected:
  ColonyEffectsTest() { NewColony(); }

  Camera& camera() { return game.scene().camera; }
  void Send(Kind kind, Vec2 pixel, int finger = 0) {
    game.engine().Send({kind, pixel, finger});
    game.Steps(1);
  }
};

TEST_F(ColonyEffectsTest, ADragKeepsTheGrabbedPointUnderTheFingerAndInsideTheMap) {
  const Vec2 grabbed = camera().ScreenToWorld({600, 500});
  Send(Kind::Down, {600, 500});
  Send(Kind::Move, {400, 560});
  EXPECT_LT(Distance(camera().ScreenToWorld({400, 560}), grabbed), 0.001f);

  // Up to the map's edge, which may come down to the plates along the top of the screen but not under them.
  Send(Kind::Move, {-9000, 9000});
  const float size = camera().orthographicSize;
  EXPECT_EQ(camera().position.x, 24 - 1.75f * size);
  EXPECT_GT(camera().coveredTop, 80);
  EXPECT_NEAR(camera().WorldToScreen({0, 19}).y, camera().coveredTop, 0.01f);

  const Vec2 before = camera().position;
  state().inConstructie = true;
  Send(Kind::Move, {600, 500});
  EXPECT_EQ(camera().position, before);
}

TEST_F(ColonyEffectsTest, APinchKeepsTheMapUnderTheFingersAndTheFingerThatStaysPans) {
  const auto stillUnder = [&](Vec2 point, Vec2 pixel) {
    return Distance(camera().ScreenToWorld(pixel), point) < 0.001f;
  };
  const Vec2 between = camera().ScreenToWorld({650, 400});
  Send(Kind::Down, {600, 400}, 1);
  Send(Kind::Down, {700, 400}, 2);
  const float start = camera().orthographicSize;
  Send(Kind::Move, {520, 380}, 1);
  EXPECT_LT(camera().orthographicSize, start);
  EXPECT_TRUE(stillUnder(between, {610, 390}));

  // The first finger goes, and the second, which stays, drags the map on.
  Send(Kind::Up, {520, 380}, 1);
  const Vec2 held = camera().ScreenToWorld({700, 400});
  Send(Kind::Move, {640, 430}, 2);
  EXPECT_TRUE(stillUnder(held, {640, 430}));
  Send(Kind::Up, {640, 430}, 2);
}

TEST_F(ColonyEffectsTest, APinchAcrossTheSameShareOfTheScreenZoomsAsFarOnAnyScreen) {
  std::vector<float> zoomed;
  for (const Vec2 shape : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{2340, 1080}, Vec2{3200, 1440}}) {
    game.engine().Resize(shape);
    camera().orthographicSize = 7;
    game.Steps(1);
    // From a fifth of its height apart to a third.
    const Vec2 middle = shape / 2;
    Send(Kind::Down, middle - Vec2{shape.y / 10, 0}, 1);
    Send(Kind::Down, middle + Vec2{shape.y / 10, 0}, 2);
    Send(Kind::Move, middle + Vec2{shape.y * (1.0f / 3 - 1.0f / 10), 0}, 2);
    zoomed.push_back(7 - camera().orthographicSize);
    Send(Kind::Up, middle, 1);
    Send(Kind::Up, middle, 2);
  }
  EXPECT_GT(zoomed.front(), 1);
  for (const float zoom : zoomed) EXPECT_NEAR(zoom, zoomed.front(), 0.001f);
}

TEST_F(ColonyEffectsTest, TheWheelZoomsAboutThePointerWithinTheLimits) {
  Send(Kind::Move, {500, 300});
  const Vec2 pointed = camera().ScreenToWorld({500, 300});
  game.engine().Scroll(1);
  game.Steps(1);
  EXPECT_LT(Distance(camera().ScreenToWorld({500, 300}), pointed), 0.001f);

  for (const auto& [notches, size] : {std::pair{-99.0f, 10.0f}, {99.0f, 4.0f}}) {
    game.engine().Scroll(notches);
    game.Steps(1);
    EXPECT_EQ(camera().orthographicSize, size);
  }
}

TEST_F(ColonyEffectsTest, EveryCampSiteCanBeBroughtClearOfTheScreensEdgeAtTheNarrowestShape) {
  game.engine().Resize({1024, 768});
  for (const Vec2 site : manager().world.puncteRandomOameniInTreacat) {
    camera().position = site;
    game.Steps(1);
    EXPECT_TRUE((Rect{{150, 150}, {724, 468}}.Contains(camera().WorldToScreen(site)))) << site.x << ", " << site.y;
  }
}

TEST_F(ColonyEffectsTest, EverythingThatTakesTapsCanBeBroughtClearOfTheHudAtEveryZoomAndShape) {
  // What stands on the map, and the far corners of where the others may appear: message bubbles, the crate as it
  // appears and where it may land, and the passers-by's camps.
  std::vector<Vec2> spots{{-4, -4}, {4, 4}, {-4, 4}, {4, -4}, {-15, 17}, {15, 17}, {-15, -8}, {15, 8}};
  for (const TapArea* area : game.scene().tapAreas()) spots.push_back(area->WorldBounds().Center());
  for (const Vec2 site : manager().world.puncteRandomOameniInTreacat) spots.push_back(site);
  game.Press("CloseHelp");

  for (const Vec2 shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
    game.engine().Resize(shape);
    for (const float zoom : {4.0f, 5.5f, 10.0f}) {
      for (const Vec2 spot : spots) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", zoom " << zoom << ", at " << spot.x << ", "
                                        << spot.y);
        // As a player pans towards it, as far as the camera goes.
        camera().orthographicSize = zoom;
        camera().position = spot;
        ShownWidgets(game.scene());
        game.Steps(1);
        const Vec2 pixel = camera().WorldToScreen(spot);
        EXPECT_TRUE((Rect{{}, shape}.Contains(pixel)));
        for (const Widget* widget : ShownWidgets(game.scene())) {
          if (widget->style.paint.fill.a == 0) continue;
          EXPECT_FALSE((widget->rect() * CanvasScale(game.scene())).Contains(pixel)) << widget->object().name();
        }
      }
    }
  }
}

TEST_F(ColonyEffectsTest, TheVolumeSliderSetsBothSourcesAndLeavesTheMapStill) {
  game.Press("DeschideMeniu");
  ShownWidgets(game.scene());
  const Vec2 middle = manager().object().Get<ColonyScreen>()->volume->rect().Center() * CanvasScale(game.scene());
  Send(Kind::Down, middle + Vec2{40, 0});
  Send(Kind::Move, middle);
  EXPECT_NEAR(manager().object().Get<ColonyScreen>()->effects->volume, 0.5f, 0.001f);
  EXPECT_NEAR(manager().object().Get<ColonyScreen>()->ambient->volume, 0.5f / 16, 0.001f);
  EXPECT_EQ(camera().position, Vec2{});

  // The back key puts the menu away under the finger, which then sets nothing that can't be seen.
  game.PressKey(Key::Back);
  ASSERT_FALSE(manager().state.esteDeschisMeniu);
  Send(Kind::Move, middle + Vec2{60, 0});
  Send(Kind::Up, middle + Vec2{60, 0});
  EXPECT_NEAR(manager().object().Get<ColonyScreen>()->effects->volume, 0.5f, 0.001f);
  EXPECT_EQ(camera().position, Vec2{});
}

TEST_F(ColonyEffectsTest, ButtonsClickOnASourceOfTheirOwnAndLeaveTheEffectPlaying) {
  const AudioSource& effects = *manager().object().Get<ColonyScreen>()->effects;
  const auto& sources = game.scene().audioSources();
  const auto clicks =
      std::ranges::find_if(sources, [](const AudioSource* source) { return source->clip() == "click1"; });
  ASSERT_NE(clicks, sources.end()) << "starting the colony took a tap";
  const int clicked = (*clicks)->playCount();

  manager().Play(Sound::SoundSirenaTrezireCulcare);
  const int sirens = effects.playCount();
  game.Press("DeschideMeniu");  // on the screen's edge
  game.Press("InchideMeniu");   // in a window
  EXPECT_EQ(effects.playCount(), sirens);
  EXPECT_EQ(effects.clip(), "sirenaTrezireCulcare");
  EXPECT_EQ((*clicks)->playCount(), clicked + 2);

  manager().object().Get<ColonyScreen>()->volume->onChange(0.25f);
  game.Steps(1);
  EXPECT_EQ((*clicks)->volume, 0.25f);
}

TEST_F(ColonyEffectsTest, EveryEffectHasItsClip) {
  for (int sound = 0; sound <= static_cast<int>(Sound::SoundDovleacSpart); ++sound) {
    manager().Play(static_cast<Sound>(sound));
    EXPECT_TRUE(exists(FindAssets() / "sound" / (manager().object().Get<ColonyScreen>()->effects->clip() + ".wav")))
        << sound;
  }
}

TEST_F(ColonyEffectsTest, AmbientSoundFollowsItsRollsAndGivesWayToAnAttack) {
  ColonyState calm;
  Object& speaker = game.scene().Create("speaker");
  auto& source = speaker.Add<AudioSource>();
  speaker.Add<SoundM2>(source, calm);
  Rig(50, 299, 50);

  Rig(0, 274, 274);
  game.Wait(31);
  EXPECT_EQ(source.clip(), "sunetBackGround1");
  Rig(0, 274, 125);
  game.Wait(50.5f);
  EXPECT_EQ(source.clip(), "sunetBackGround6");
  EXPECT_TRUE(source.loop);
  game.Wait(50.5f);
  EXPECT_FALSE(source.loop);
  EXPECT_EQ(source.playCount(), 2);

  calm.suntAtacati = true;
  game.Wait(60);
  EXPECT_EQ(source.clip(), "sunetAtac");
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.playCount(), 3);

  // The attack is seen to be over at the next sample; the wait for the next choice ran out meanwhile, so the choice
  // comes at once: a silence, in which the drums end with their pass.
  calm.suntAtacati = false;
  game.Wait(6);
  EXPECT_FALSE(source.loop);
  EXPECT_EQ(source.playCount(), 3);

  // After the next attack the drums go on until the next choice, 50 s after the last; an attack before that choice
  // finds them playing and does not start them again.
  calm.suntAtacati = true;
  game.Wait(6);
  EXPECT_EQ(source.playCount(), 4);
  calm.suntAtacati = false;
  game.Wait(6);
  calm.suntAtacati = true;
  game.Wait(6);
  calm.suntAtacati = false;
  game.Wait(25);
  EXPECT_EQ(source.clip(), "sunetAtac");
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.playCount(), 4);
  game.Wait(10);
  EXPECT_FALSE(source.loop) << "the choice was a silence";

  // Once a choice has come, an attack starts them again.
  calm.suntAtacati = true;
  game.Wait(6);
  EXPECT_TRUE(source.loop);
  EXPECT_EQ(source.playCount(), 5);
}

TEST_F(ColonyEffectsTest, LampsBurnAtNightOnceResearched) {
  const Color& light = game.scene().Find("Lamp")->FindChild("Glow")->Get<SpriteRenderer>()->color;
  Play("set inumaraSecunde 400\nwait 16");
  EXPECT_EQ(light.a, 0);
  Play("set cercetareIluminat true\nwait 16");
  EXPECT_GT(light.a, 0);
  Play("set inumaraSecunde 701\nwait 16");
  EXPECT_EQ(light.a, 0);
}

TEST_F(ColonyEffectsTest, AStormEndsAtItsFirstCrossingAfterItsTime) {
  Rig(0, 899, 50);
  state().eFurtuna = true;
  const Ref<Object> storm = &game.scene().Instantiate(manager().templates.obiectFurtuna, {-123, 0});
  game.Wait(60);
  ASSERT_TRUE(storm) << "its first pass was over too soon, and the second is not";
  EXPECT_TRUE(game.WaitUntil([&] { return !state().eFurtuna; }, 40));
  EXPECT_FALSE(storm);
}

TEST_F(ColonyEffectsTest, GrassFadesInAndIsReplacedWhereItStands) {
  Object& seedling = game.scene().Create("seedling", {2, 3});
  auto& picture = seedling.Add<SpriteRenderer>("ground/grass");
  seedling.Add<apareiarba>(picture, Template{"lawn"});
  game.Wait(50);
  EXPECT_NEAR(picture.color.a, 0.5f, 0.01f);
  game.Wait(61);
  EXPECT_EQ(Count("name:seedling"), 0);
  EXPECT_EQ(game.FindObject("lawn(Clone)").position, (Vec2{2, 3}));
}

}  // namespace
}  // namespace dustwell
