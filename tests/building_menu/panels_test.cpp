/*
 * Covers the building menu from its panel table to the screen: finding a panel by a building's
 * name, pricing repairs, and showing, refreshing and closing the one menu that the buildings
 * share. Opening a building stores its name in numeCladireMeniuDeschis and sets esteDeschisMeniu,
 * and the menu works out from that name which slot its buttons act on. Most tests therefore close
 * one building before they open the next. The last ones deal with the marker that shows worn
 * buildings on the map.
 */
#include <gmock/gmock.h>

#include <set>

#include "building_menu/menu_fixture.h"
#include "core/building_slots.h"
#include "platform/base/numbers.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

using enum BuildingType;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Stands in for the real sound effects and keeps what was played, in order.
struct SoundLog final : SoundEffects {
  void Play(Sound sound) override { heard.push_back(sound); }
  std::vector<Sound> heard;
};

TEST(BuildingPanels, AreFoundByTheWholeName) {
  // A building's name is its type's name followed by its slot, and the type's name may itself end
  // in digits. Matching the beginning alone would take Casa12_1, a House2 in slot 1, for a House1.
  EXPECT_EQ(FindPanel("Casa1_12"), FindPanel(House1));
  EXPECT_EQ(FindPanel("Casa12_1"), FindPanel(House2));
  // Among those refused are a name without a slot, a slot of 51 and a slot written with a leading
  // zero.
  for (const char* name :
       {"", "Cantina", "Cantina51", "Cantina07", "DefenseTower1", "Cimitir1", "Greenhouse1", "LookoutPost"}) {
    EXPECT_EQ(FindPanel(name), nullptr) << name;
  }
}

TEST(BuildingPanels, PriceRepairsInFloatsWithHalvesToEven) {
  // A condition below zero is valid input too. The quantities follow the order of the panel's
  // fullRepair list.
  const struct {
    BuildingType type;
    float condition;
    std::vector<float> price;
  } kCases[] = {{House1, 70, {4, 6}},           {House2, 41, {29, 21, 9}},     {WoodOutpost, -18, {24, 29}},
                {FoodOutpost, -5, {31, 16}},    {MetalOutpost, 30, {21, 24}},  {Canteen, 50, {32, 20, 10}},
                {Toolsmaker, 25, {52, 60, 30}}, {Carpentry, 41, {59, 29, 41}}, {WeaponsWorkshop, 25, {150, 188}},
                {DefenseTower, 79, {42, 52}}};
  // The prices are rounded to whole numbers, so the floats can be compared exactly.
  for (const auto& [type, condition, price] : kCases) {
    std::vector<float> asked;
    for (const Amount& amount : RepairPrice(FindPanel(type)->fullRepair, condition)) asked.push_back(amount.quantity);
    EXPECT_EQ(asked, price) << InfoOf(type).slug;
  }
}

TEST_F(BuildingMenuTest, EachPanelShowsOnlyItsOwnWhicheverWasOpenBefore) {
  const std::vector<std::pair<BuildingType, std::vector<std::string>>> panels = {
      {Storage, {"In storage", "Extend", "Recycle"}},
      {WoodOutpost, {"Workers", "Condition", "Repair", "Cooling", "Install", "Recycle"}},
      {Graveyard, {"Bury"}},
      {House1, {"Residents", "Condition", "Repair", "Upgrade", "Recycle"}},
      {FoodOutpost, {"Workers", "Condition", "Repair", "Recycle"}},
      {House2, {"Residents", "Condition", "Repair", "Cooling", "Install", "Recycle"}},
      {SandPit, {"Workers"}},
      {Canteen, {"Workers", "Condition", "Repair", "Cooling", "Install", "Recycle"}},
      {DefenseTower, {"Condition", "Repair"}},
      {Toolsmaker, {"Workers", "Condition", "Repair", "Cooling", "Install", "Recycle"}},
      {MetalOutpost, {"Workers", "Condition", "Repair", "Recycle"}},
      {Carpentry, {"Workers", "Condition", "Repair", "Cooling", "Install", "Recycle"}},
      {WeaponsWorkshop, {"Workers", "Condition", "Repair"}},
      {Tent, {"In storage"}}};
  std::vector<BuildingType> types;
  // Every text that belongs to at least one of the panels. A text left over from another panel is
  // in this set and fails the check, while names, numbers and other texts are ignored.
  std::set<std::string> telltales;
  for (const auto& [type, texts] : panels) {
    types.push_back(type);
    telltales.insert(texts.begin(), texts.end());
  }
  ColonyWith(types, [](ColonyState& colony) {
    // The Repair and Bury entries are expected with worn buildings and one dead colonist.
    std::ranges::fill(colony.viataCladire, 79.0f);
    colony.nrOameniMorti = 1;
  });

  const auto check = [&](int slot) {
    const auto& [type, expected] = panels[slot - 1];
    Open(type, slot);
    std::vector<std::string> texts = game.TextsOnScreen();
    EXPECT_THAT(texts, testing::Contains(I18n::Text("building." + std::string(InfoOf(type).slug))));
    std::erase_if(texts, [&](const std::string& text) { return !telltales.contains(text); });
    // Compares counts as well, so a text shown twice fails, but leaves the order free.
    EXPECT_THAT(texts, UnorderedElementsAreArray(expected)) << InfoOf(type).slug;
    Close();
  };
  // Going up and then down opens each panel after both of its neighbours in the list, and the last
  // one twice in a row.
  const int count = static_cast<int>(panels.size());
  for (int slot = 1; slot <= count; ++slot) check(slot);
  for (int slot = count; slot >= 1; --slot) check(slot);
}

TEST_F(BuildingMenuTest, HoldsTheLockAndBlocksTheScreenUntilClosed) {
  ColonyWith({Canteen, Storage});
  Open(Canteen, 1);
  EXPECT_THROW(Open(Storage, 2), PlayError);  // The menu covers it.
  // Still the first building: the refused tap has not changed what the menu belongs to.
  EXPECT_EQ(state().numeCladireMeniuDeschis, "Cantina1");
  EXPECT_TRUE(state().esteDeschisMeniu);
  EXPECT_FALSE(game.CanPress("DeschideMeniu"));

  Close();
  EXPECT_FALSE(state().esteDeschisMeniu);
  EXPECT_TRUE(game.CanPress("DeschideMeniu"));
}

TEST_F(BuildingMenuTest, SoundsOncePerOpeningAndShowsEachChangeInTheFrameOfIt) {
  ColonyWith({Canteen, Storage});
  SoundLog log;
  manager().soundEffects = &log;
  Open(Canteen, 1);
  // Changed behind the menu's back while it is open, so one step must be enough for the new values
  // to appear.
  state().viataCladire[1] = 79;
  state().NumarAngajatiNecesari[1] = 2;
  game.Steps(1);
  EXPECT_TRUE(Shows("79%"));
  EXPECT_EQ(menu().widgets.workers.numarAngajati->text, "2");
  // A long stay with the menu open must not repeat the sound. The two entries in the log come from
  // the two openings.
  game.Wait(30);
  Close();
  Open(Canteen, 1);
  EXPECT_THAT(log.heard, ElementsAre(Sound::SoundCladireCanteen, Sound::SoundCladireCanteen));
  Close();

  // The storage shows the stocks as the bar at the top does, not as the last tick added them up.
  Open(Storage, 2);
  const float stored = state().totalResurse;
  state().Rlemn += 100;
  game.Steps(1);
  // Had a tick updated the total, the next check could not tell live stocks from the last sum.
  ASSERT_EQ(state().totalResurse, stored) << "no tick came in between";
  EXPECT_EQ(menu().widgets.stock.numarAngajati->text, FormatF0(stored + 100));
}

TEST_F(BuildingMenuTest, OpenedOverAnotherBuildingItIdentifiesTheNewOne) {
  ColonyWith({DefenseTower, Canteen});
  bool ranges = false;
  // Replaces the menu's own callback, so the flag shows whether the ranges were last switched on
  // or off.
  menu().widgets.showTowerRanges = [&ranges](bool shown) { ranges = shown; };
  Open(DefenseTower, 1);
  EXPECT_TRUE(ranges);

  // As a tap would, were the lock released and the map uncovered.
  state().numeCladireMeniuDeschis = "Cantina2";
  menu().Open();
  game.Steps(1);
  EXPECT_FALSE(ranges);
  EXPECT_FALSE(Shows("Defense Tower"));
  // Shows that the buttons have moved along with the menu: the new worker is asked for in slot 2,
  // not in the tower's slot 1.
  game.Press("AngajeazaOameniPlus");
  EXPECT_EQ(state().NumarAngajatiNecesari[2], 1);
}

TEST_F(BuildingMenuTest, MarksBuildingsBelow70UntilTheyAreRepaired) {
  ColonyWith({Canteen, House1, DefenseTower}, [](ColonyState& colony) {
    // The limit is strict, so 69 is marked and 70 is not. The tower is at 69 as well but stays
    // unmarked, because not every type shows its wear this way.
    colony.viataCladire[1] = colony.viataCladire[3] = 69;
    colony.viataCladire[2] = 70;
  });
  const auto marked = [&](BuildingType type, int slot) {
    return Building(type, slot).FindChild("nevoieDeReparatii")->active();
  };
  EXPECT_TRUE(marked(Canteen, 1));
  EXPECT_FALSE(marked(House1, 2));
  EXPECT_FALSE(marked(DefenseTower, 3));

  Open(Canteen, 1);
  game.Press("ReparaCladirea");
  // The repair takes the marker away at once, without waiting for the next periodic check.
  EXPECT_FALSE(marked(Canteen, 1));

  // Wear that takes the house below 70 is found by its next check, 500 s of game time after the last one.
  state().viataCladire[2] = 69.5f;
  game.engine().timeScale = kFastSpeed;
  // 490 seconds fall short of the check, and 15 more make 505, just past it.
  game.Wait(490);
  EXPECT_FALSE(marked(House1, 2));
  game.Wait(15);
  EXPECT_TRUE(marked(House1, 2));
}

TEST_F(BuildingMenuTest, ATapOnTheRepairMarkerOpensItsBuilding) {
  std::vector<BuildingType> marked;
  // Read from the panel table, so a type that starts to mark its wear is covered without a change
  // here.
  for (const BuildingPanel& panel : BuildingPanels()) {
    if (panel.repairable() && panel.marksWear) marked.push_back(panel.type);
  }
  const int count = static_cast<int>(marked.size());
  ColonyWith(marked, [&](ColonyState& colony) {
    for (int slot = 1; slot <= count; ++slot) colony.viataCladire[slot] = 50;
  });
  for (int slot = 1; slot <= count; ++slot) {
    const BuildingType type = marked[static_cast<std::size_t>(slot - 1)];
    SCOPED_TRACE(InstanceName(type, slot));
    Object& building = Building(type, slot);
    const Object& marker = *building.FindChild("nevoieDeReparatii");
    ASSERT_TRUE(marker.active());
    // The top of the badge, well above the roof.
    Camera& camera = game.scene().camera;
    // Centres the view on the marker before its screen position is worked out, since that position
    // depends on the camera.
    camera.position = marker.WorldPosition();
    game.TapAt(camera.WorldToScreen(marker.WorldPosition() + Vec2{0, 0.3f}));
    EXPECT_EQ(state().numeCladireMeniuDeschis, InstanceName(type, slot));
    // The open menu would cover the next building and block the tap on its marker.
    Close();
  }
}

}  // namespace
}  // namespace dustwell
