#include <fstream>
#include <sstream>

#include "construction/construction_fixture.h"
#include "construction/placement.h"
#include "core/building_slots.h"
#include "platform/storage/assets.h"
#include "platform/ui/canvases.h"

namespace dustwell {
namespace {

using enum BuildingType;
using PlacementTest = ConstructionTest;

TEST_F(PlacementTest, ObjectAppearsAtTheLowerLeftAndFollowsTheFingerWhereverItIsHeld) {
  RichColony();
  Camera& camera = game.scene().camera;
  camera.position = {10, 5};
  game.Fire("CreazaCasa1");
  const Object& placement = game.FindObject("tag:build");
  EXPECT_TRUE((Rect{{6, 1}, {3.301f, 3.301f}}.Contains(placement.position)));
  EXPECT_EQ(state().pozitieConstructie, placement.position);
  EXPECT_TRUE(manager().panels.PmutaCladirea.active());

  // By the handle, by the foot of the building and by its roof: it moves as far as the finger, whether the finger
  // moves in the step it goes down or after. Each hold takes it back, so that it stays clear of the HUD wherever it
  // appeared.
  // Up first: it starts near the bottom of the view, and a building let go of partly off the screen comes back in.
  Vec2 move{1.5f, 0.75f};
  const Vec2 grips[] = {PreBuild::kOffsetFromPointer * -1, {0, 0}, {0.4f, -1.2f}};
  for (const bool sameStep : {true, false}) {
    for (const Vec2 grip : grips) {
      const Vec2 start = placement.position;
      const Vec2 held = start + grip;
      game.engine().Send({PointerEvent::Kind::Down, camera.WorldToScreen(held)});
      if (!sameStep) game.Steps(1);
      game.engine().Send({PointerEvent::Kind::Move, camera.WorldToScreen(held + move)});
      game.Steps(2);
      game.engine().Send({PointerEvent::Kind::Up, camera.WorldToScreen(held + move)});
      game.Steps(1);
      EXPECT_LT(Distance(state().pozitieConstructie, start + move), 0.001f) << grip.x << ", " << grip.y;
      move = move * -1;
    }
  }
  EXPECT_EQ(camera.position, (Vec2{10, 5}));
  EXPECT_TRUE(state().MmutaCladirea);
  EXPECT_FALSE(manager().panels.PmutaCladirea.active());
}

/// The pixels that the picture takes up, as its art is drawn.
Rect PixelsOf(const SpriteRenderer& picture, const Camera& camera) {
  std::ifstream file(FindAssets() / "art" / (picture.sprite + ".svg"));
  const std::string svg{std::istreambuf_iterator<char>(file), {}};
  constexpr std::string_view kBox = "viewBox=\"";
  const std::size_t box = svg.find(kBox);
  EXPECT_NE(box, std::string::npos) << picture.sprite;
  std::istringstream numbers(svg.substr(box + kBox.size()));
  Vec2 origin;
  Vec2 size;
  numbers >> origin.x >> origin.y >> size.x >> size.y;
  const Vec2 scale = picture.object().WorldScale() * picture.zoom * camera.PixelsPerUnit() / kArtPixelsPerUnit;
  const Vec2 anchor = camera.WorldToScreen(picture.object().WorldPosition());
  return {anchor + origin * scale, size * scale};
}

/// Everything of the interface that paints over the map.
std::vector<Rect> PaintedPanels(const Scene& scene) {
  std::vector<Rect> panels;
  for (const Widget* widget : ShownWidgets(scene)) {
    if (widget->style.paint.fill.a > 0 && !widget->style.backdrop)
      panels.push_back(widget->rect() * CanvasScale(scene));
  }
  return panels;
}

/// Every picture of the placement object is on screen, and, unless `roomForIt` is false, under no panel.
void ExpectWhollySeen(const Object& placement, const Scene& scene, bool roomForIt = true) {
  const Camera& camera = scene.camera;
  const Rect screen{{}, camera.viewport};
  const std::vector<Rect> panels = roomForIt ? PaintedPanels(scene) : std::vector<Rect>{};
  for (const auto& part : placement.children()) {
    const auto* picture = part->Get<SpriteRenderer>();
    if (!picture) continue;
    const Rect drawn = PixelsOf(*picture, camera);
    EXPECT_TRUE(screen.Encloses(drawn)) << picture->sprite;
    for (const Rect& panel : panels) {
      EXPECT_FALSE(panel.Overlaps(drawn))
          << picture->sprite << " under a panel at " << panel.origin.x << ", " << panel.origin.y;
    }
  }
}

/// Takes it by its handle, moves the finger to that pixel and lets go there.
void LetGoAt(Driver& game, const Object& placement, Vec2 drop) {
  const Camera& camera = game.scene().camera;
  game.engine().Send(
      {PointerEvent::Kind::Down, camera.WorldToScreen(placement.position - PreBuild::kOffsetFromPointer)});
  game.Steps(1);
  game.engine().Send({PointerEvent::Kind::Move, drop});
  game.Steps(1);
  game.engine().Send({PointerEvent::Kind::Up, drop});
  game.Steps(2);
}

TEST_F(PlacementTest, StartsWhollyOnScreenAndClearOfEveryPanelWhereTheViewHasRoomForIt) {
  // Built up around the lower left of the middle, where a placement would like to start. A colonist is free to
  // build, so that the note that nobody is stays away.
  RichColony([](ColonyState& colony) {
    colony.nrOameni = 1;
    int slot = 0;
    for (float x = -5; x < 0; x += 1.9f) {
      for (float y = -4.5f; y < 0; y += 1.3f) PutBuilding(colony, ++slot, BuildingType::Storage, {x, y});
    }
  });
  Camera& camera = game.scene().camera;
  // The smallest, the tallest and the widest.
  const BuildingType types[] = {House1, LookoutPost, Market};
  for (const Vec2 shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
    game.engine().Resize(shape);
    for (const float zoom : {4.0f, 5.5f, 7.5f, 10.0f}) {
      for (const BuildingType type : types) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", zoom " << zoom << ", "
                                        << ItemOf(type).place);
        camera.position = {};
        camera.orthographicSize = zoom;
        game.Steps(1);
        Pick(type);
        // At the closest view of 4:3 the panels leave the tallest no room: it starts where the least of it is hidden.
        const bool roomForIt = !(shape.x == 960 && zoom == 4 && type == LookoutPost);
        ExpectWhollySeen(game.FindObject("tag:build"), game.scene(), roomForIt);
        EXPECT_EQ(camera.orthographicSize, zoom);
        EXPECT_EQ(camera.position, Vec2{});
        game.Press("AnuleazaConstructiaCasa1");
      }
    }
  }
}

// The view is the player's: where the panels leave the tallest building no room at this zoom, it starts where the
// least of it is hidden, and the map neither moves nor zooms out to make room.
TEST_F(PlacementTest, APlacementLeavesTheCameraAsThePlayerSetIt) {
  RichColony([](ColonyState& colony) { colony.nrOameni = 1; });
  game.engine().Resize({960, 720});
  Camera& camera = game.scene().camera;
  camera.position = {2, -1};
  camera.orthographicSize = 4;
  game.Steps(1);
  Pick(LookoutPost);
  game.Steps(2);
  EXPECT_EQ(camera.orthographicSize, 4);
  EXPECT_EQ(camera.position, (Vec2{2, -1}));
  const Object& placement = game.FindObject("tag:build");
  EXPECT_EQ(state().pozitieConstructie, placement.position);
  ExpectWhollySeen(placement, game.scene(), false);

  // Let go of over the placement panel, it comes out as far as the view allows, and the view stays.
  const Vec2 drop = camera.viewport * Vec2{0.75f, 0.85f};
  LetGoAt(game, placement, drop);
  EXPECT_EQ(camera.orthographicSize, 4);
  EXPECT_EQ(camera.position, (Vec2{2, -1}));
  ExpectWhollySeen(placement, game.scene(), false);
}

TEST_F(PlacementTest, AFingerThatLetsGoOverThePanelsOrAtTheScreensEdgeLeavesItWhollyInView) {
  RichColony();
  Camera& camera = game.scene().camera;
  // Where the finger lets go of the handle, as a share of the screen: on the placement panel, on the stocks bar, on
  // the buttons, and in each corner.
  const Vec2 drops[] = {{0.75f, 0.85f}, {0.5f, 0.02f}, {0.05f, 0.95f}, {1, 1}, {0, 0}, {1, 0}, {0, 1}};
  // Views with room for the tallest clear of the panels: 4:3 has it a little way out from the first view.
  const std::pair<Vec2, float> views[] = {{{1024, 768}, 7}, {{1600, 720}, 5.5f}, {{2340, 1080}, 5.5f}};
  for (const auto& [shape, zoom] : views) {
    game.engine().Resize(shape);
    camera.orthographicSize = zoom;
    for (const Vec2 drop : drops) {
      SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", let go at " << drop.x << ", " << drop.y);
      Pick(LookoutPost);
      const Object& placement = game.FindObject("tag:build");
      LetGoAt(game, placement, shape * drop);
      ExpectWhollySeen(placement, game.scene());
      EXPECT_EQ(state().pozitieConstructie, placement.position);
      game.Press("AnuleazaConstructiaCasa1");
    }
  }
}

// The map does not pan while a building is placed: a zoom or a turned screen that left it out of view would lose it.
TEST_F(PlacementTest, AZoomOrATurnOfTheScreenThatLeavesItOutOfViewBringsItBackIn) {
  const std::function<void(Driver&)> changes[] = {
      [](Driver& driver) {
        driver.engine().Send({PointerEvent::Kind::Move, {1200, 120}});  // far from where it starts, lower left
        driver.engine().Scroll(99);
      },
      [](Driver& driver) {
        driver.engine().Resize({720, 1280});
      },
  };
  RichColony([](ColonyState& colony) { colony.nrOameni = 20; });
  for (const auto& change : changes) {
    Pick(House1);
    const Object& placement = game.FindObject("tag:build");
    change(game);
    game.Steps(2);
    ExpectWhollySeen(placement, game.scene());
    EXPECT_EQ(state().pozitieConstructie, placement.position);
    game.Press("AnuleazaConstructiaCasa1");
    game.scene().camera.orthographicSize = 5;
  }
}

TEST_F(PlacementTest, ANoticeWhereTheFingerLetsGoLeavesItThere) {
  // Colonists free to build, so that the note that nobody is, which blocks taps, stays away from the notice.
  RichColony([](ColonyState& colony) { colony.nrOameni = 20; });
  const Camera& camera = game.scene().camera;
  Pick(House1);
  game.engine().notices.Post("building_menu.upgrade.waits_for_a_site");
  game.WaitUntil([this] { return !NoticeOnScreen().empty(); }, 5);
  ShownWidgets(game.scene());
  const Vec2 drop = game.FindObject("Notices").Get<NoticeBar>()->bar->rect().Center() * CanvasScale(game.scene());
  const Object& placement = game.FindObject("tag:build");
  LetGoAt(game, placement, drop);
  ASSERT_FALSE(NoticeOnScreen().empty());
  EXPECT_LT(Distance(placement.position, camera.ScreenToWorld(drop) + PreBuild::kOffsetFromPointer), 0.001f);
}

TEST_F(PlacementTest, EachNewBuildingStartsOnFreeGroundThoughTheLastWasAcceptedWhereItStarted) {
  RichColony();
  for (const Vec2 shape : {Vec2{960, 720}, Vec2{1680, 720}}) {
    game.engine().Resize(shape);
    game.Steps(1);
    for (int house = 1; house <= 5; ++house) {
      Pick(House1);
      EXPECT_TRUE(state().mergeConstruit) << shape.x << ": house " << house;
      game.Fire("ConstruiesteCasa1");
    }
  }
  EXPECT_EQ(Count("tag:InConstructie"), 10);
}

TEST_F(PlacementTest, EverythingThatStandsOnTheMapIsInTheWay) {
  RichColony();
  Build(House1);
  const Vec2 taken[]{kFreeSpot, kWaterGeneratorPosition, game.FindObject("cort_depozit").position,
                     game.FindObject("Deposit1").position, game.FindObject("Deposit5").position};
  game.Fire("CreazaCasa1");
  Object& placement = game.FindObject("tag:build");
  const auto freeAt = [&](Vec2 spot) {
    game.Drag(placement, spot);
    return state().mergeConstruit;
  };
  for (const Vec2 spot : taken) EXPECT_FALSE(freeAt(spot)) << spot.x << ", " << spot.y;

  constexpr Vec2 kOpenGround{1, -3};
  manager().AddColonists(1, kOpenGround);
  EXPECT_TRUE(freeAt(kOpenGround));
  for (const Buildable& item : Buildables()) {
    Object& building = manager().CreateBuilding(item.type, 1, kOpenGround);
    game.Steps(1);
    EXPECT_FALSE(state().mergeConstruit) << item.place;
    building.Destroy();
    game.Steps(2);
    EXPECT_TRUE(state().mergeConstruit) << item.place;
  }
}

TEST_F(PlacementTest, ConfirmNeedsOnePlacementObjectOnGroundThatIsReallyFree) {
  RichColony();
  const std::vector<float> before = Stocks();
  Place(House1);
  game.Fire("CreazaCasa2");
  EXPECT_EQ(Count("tag:build"), 1);
  game.Press("AnuleazaConstructiaCasa1");
  EXPECT_EQ(Count("tag:build"), 0);
  game.Fire("ConstruiesteCasa1");

  Place(House1, kWaterGeneratorPosition);
  state().mergeConstruit = true;
  state().numarConstructori = 0;
  game.Fire("ConstruiesteCasa1");
  EXPECT_EQ(state().numarConstructori, 2);
  EXPECT_EQ(Stocks(), before);
  EXPECT_EQ(Count("tag:InConstructie") + Count("tag:build"), 0);
  EXPECT_FALSE(state().inConstructie || state().esteDeschisMeniu);
}

TEST_F(PlacementTest, AcceptTakesNoTapWhileTheSpotIsTakenAndSaysWhy) {
  RichColony();
  Place(House1, kWaterGeneratorPosition);
  EXPECT_FALSE(game.CanPress("ConstruiesteCasa1"));
  EXPECT_EQ(Count("text:Something is in the way"), 1);
  game.Drag(game.FindObject("tag:build"), kFreeSpot);
  game.Steps(1);
  EXPECT_TRUE(game.CanPress("ConstruiesteCasa1"));
  EXPECT_EQ(Count("text:Something is in the way"), 0);
}

TEST_F(PlacementTest, NoMenuOpensWhilePlacingEvenIfTheLockIsLost) {
  RichColony();
  Place(House1);
  EXPECT_FALSE(game.CanPress("DeschideMeniu"));
  state().esteDeschisMeniu = false;
  game.TapAt(game.engine().viewport() / 2);
  EXPECT_FALSE(manager().TryOpenMenu());
}

void FillBuildingSlots(ColonyState& state, int count) {
  for (int slot = 1; slot <= count; ++slot) state.NumeCladire[slot] = CodeOf(Storage);
}

TEST_F(PlacementTest, RefusedBuildingSaysWhyAndCostsNothing) {
  struct Case {
    BuildingType type;
    const char* notice;
    void (*change)(ColonyState&);
  };
  const Case cases[] = {
      {House1, "Not enough", [](ColonyState& s) { s.Rlemn = 14; }},
      {DefenseTower, "Not enough", [](ColonyState& s) { s.Rcherestea = 30; }},
      {Market, "only one", [](ColonyState& s) { s.existaMarket = true; }},
      {Market, "only one", [](ColonyState& s) { s.cladireNeterminata[4] = CodeOf(Market); }},
      {LookoutPost, "only one", [](ColonyState& s) { s.existaLookoutPost = true; }},
      {LookoutPost, "only one", [](ColonyState& s) { s.cladireNeterminata[10] = CodeOf(LookoutPost); }},
      {DefenseTower, "6 towers", [](ColonyState& s) { s.numarDefenseTower = 6; }},
      {WeaponsWorkshop, "6 towers", [](ColonyState& s) { s.numarDefenseTower = 6; }},
      {Market, "10 sites", [](ColonyState& s) { s.cladireNeterminata.items.fill(CodeOf(House1)); }},
      {Graveyard, "50 buildings", [](ColonyState& s) { FillBuildingSlots(s, 50); }},
      {House1, "50 buildings",
       [](ColonyState& s) {
         FillBuildingSlots(s, 48);
         s.UpgradeCladire[49] = kUpgradeOrder;
         s.cladireNeterminata[1] = CodeOf(Canteen);
       }},
  };
  RichColony();
  const ColonyState rich = state();
  for (const auto& [type, notice, change] : cases) {
    SCOPED_TRACE(notice);
    AwaitNoNotice();
    state() = rich;
    change(state());
    const std::vector<float> before = Stocks();
    Place(type);
    EXPECT_EQ(Count(std::string("text:") + notice), 1);
    EXPECT_FALSE(game.CanPress(ItemOf(type).confirm));
    EXPECT_EQ(game.CanPress("RenuntaConstructieFaraEnergie"), notice == std::string("Not enough"));
    game.Fire(ItemOf(type).confirm);
    EXPECT_THAT(NoticeOnScreen(), testing::HasSubstr(notice)) << "a confirm pressed anyway says why it builds nothing";
    EXPECT_EQ(Stocks(), before);
    EXPECT_EQ(Count("tag:InConstructie"), 0);
  }
}

TEST_F(PlacementTest, LimitsSpareTheBuildingsThatTheyDoNotConcern) {
  RichColony();
  state().cladireNeterminata.items.fill(CodeOf(House1));
  EXPECT_EQ(JudgeBuilding(state(), Graveyard), Verdict::Allowed);

  state().cladireNeterminata = {};
  state().cladireNeterminata[1] = CodeOf(Market);
  state().numarDefenseTower = 5;
  FillBuildingSlots(state(), 49);
  EXPECT_EQ(JudgeBuilding(state(), DefenseTower), Verdict::Allowed);
  FillBuildingSlots(state(), 50);
  EXPECT_EQ(JudgeBuilding(state(), LookoutPost), Verdict::Allowed);
}

TEST_F(PlacementTest, AcceptFollowsTheStocksInTheFrameOfAChangeAndAFractionShortIsEnough) {
  RichColony([](ColonyState& colony) { colony.Rlemn = 14; });
  Place(House1);
  EXPECT_FALSE(game.CanPress("ConstruiesteCasa1"));
  state().Rlemn = 14.5f;
  game.Steps(1);
  EXPECT_TRUE(game.CanPress("ConstruiesteCasa1"));
  state().Rlemn = 14;
  game.Steps(1);
  EXPECT_FALSE(game.CanPress("ConstruiesteCasa1")) << "nor is it offered a moment after the wood is gone";
  state().Rlemn = 14.5f;
  game.Steps(1);
  game.Press("ConstruiesteCasa1");
  EXPECT_EQ(state().Rlemn, -0.5f);
}

TEST_F(PlacementTest, OnlyTheFirstShackMovesTheHelpOn) {
  RichColony();
  EXPECT_TRUE(manager().panels.p3case.active());
  Build(House1);
  EXPECT_FALSE(manager().panels.p3case.active());
  EXPECT_EQ(Count("text:We need Wood"), 1);
  game.Press("CloseHelp");
  Build(House1, {1, -3});
  EXPECT_EQ(Count("text:We need Wood"), 0);
}

TEST_F(PlacementTest, EveryCategoryWithSomethingResearchedCanBeReached) {
  NewColony();
  Play("press OpenConstructionMenu");
  for (const char* hidden : {"RefreshAdunareResurse", "RefreshProductie", "RefreshAparare", "CreazaCasa2"}) {
    EXPECT_FALSE(game.CanPress(hidden)) << hidden;
  }
  Play(R"(press InchideFereastraMeniuCladiriBTN
          set cercetareSera true
          set cercetareWeaponsWokshop true
          press OpenConstructionMenu
          press RefreshOameni
          press RefreshAparare)");
  EXPECT_TRUE(game.CanPress("CreazaWeaponsWorkshop"));
  EXPECT_FALSE(game.CanPress("CreazaDefenseTower"));
  Play("press RefreshProductie\npress CreazaGreenhouse");
}

}  // namespace
}  // namespace dustwell
