/*
 * Works the building menu through its buttons and checks what the colony pays, gains or loses. A
 * test seeds a colony, opens the menu of one slot and presses buttons, directly or through Play
 * scripts that mix presses with changes and checks of the state. Slots count from 1 in the order
 * of the types given to ColonyWith, and one menu is closed before the next is opened. Fire reaches
 * an action even when its button takes no press, which tests the guard in the action itself.
 */
#include "building_menu/house_upgrades.h"
#include "building_menu/menu_fixture.h"
#include "platform/ui/canvases.h"
#include "shell/i18n.h"

namespace dustwell {
namespace {

using enum BuildingType;

TEST_F(BuildingMenuTest, HiresUpToThreeAndWithdrawsDownToNone) {
  ColonyWith({WoodOutpost});
  Open(WoodOutpost, 1);
  // Compares the label with the state as well, so a count that changes without a redraw fails too.
  const auto press = [&](std::string_view button, int expected) {
    game.Press(button);
    EXPECT_EQ(state().NumarAngajatiNecesari[1], expected);
    EXPECT_EQ(menu().widgets.workers.numarAngajati->text, std::to_string(expected));
  };
  // The third hire fills the building without a notice; the fourth press leaves the count at 3 and
  // brings it.
  for (const int hired : {1, 2, 3}) press("AngajeazaOameniPlus", hired);
  EXPECT_FALSE(Shows("No room for more"));
  press("AngajeazaOameniPlus", 3);
  EXPECT_TRUE(Shows("No room for more"));
  // The second 0 is a press with nobody left to withdraw: the count must not go negative.
  for (const int hired : {2, 1, 0, 0}) press("AngajeazaOameniMinus", hired);
}

// A house keeps its beds in NumarAngajatiNecesari, the field that holds the hired count of a
// workplace. House1 has 2, so a hire that got through would show as 3 after the first call.
TEST_F(BuildingMenuTest, HiringLeavesTheBedsOfAHouseAlone) {
  ColonyWith({House1});
  Open(House1, 1);
  game.Fire("AngajeazaOameniPlus");
  EXPECT_EQ(state().NumarAngajatiNecesari[1], 2);
  game.Fire("AngajeazaOameniMinus");
  EXPECT_EQ(state().NumarAngajatiNecesari[1], 2);
}

TEST_F(BuildingMenuTest, CoolingIsResearchedThenBoughtThenSwitchedForEachBuilding) {
  ColonyWith({Canteen, House2}, [](ColonyState& colony) { colony.cercetareSistemRacire = false; });
  Open(Canteen, 1);
  EXPECT_FALSE(game.CanPress("SistemRacireActiveaza"));
  Close();

  // SistemRacireCladire is 0 before the purchase, 1 when installed but off and 2 when running.
  // Rfier is 0.1 short of the 30 needed, so the first press buys nothing and posts message 2.
  Play("set cercetareSistemRacire true\nset Rlemn 5\nset Rfier 29.9");
  Open(Canteen, 1);
  EXPECT_TRUE(Shows("NONE")) << "before it is installed";
  Play("press SistemRacireActiveaza\nexpect SistemRacireCladire1 == 0\nexpect mesajeInJoc == 2");
  // Stocks that exactly match the price are enough, and both end at 0.
  Play("set Rfier 30\npress SistemRacireActiveaza\nexpect SistemRacireCladire1 == 1");
  Play("expect Rlemn == 0\nexpect Rfier == 0");
  Play("press SistemRacireActiveaza\nexpect SistemRacireCladire1 == 2\nexpect text:ENABLED == 1");
  Close();

  // The second building still shows NONE, which proves that the purchase belongs to slot 1 and not
  // to the whole colony.
  Open(House2, 2);
  EXPECT_TRUE(Shows("NONE"));
  Close();
  Open(Canteen, 1);
  EXPECT_TRUE(Shows("ENABLED"));
  Play("press SistemRacireDezactiveaza\nexpect SistemRacireCladire1 == 1\nexpect text:DISABLED == 1");
}

TEST_F(BuildingMenuTest, RepairIsOfferedBelow80AndNeedsMoreThanTheShownPrice) {
  ColonyWith({Canteen, Canteen}, [](ColonyState& colony) {
    // Exactly 80 is the edge at which repair is not yet offered.
    colony.viataCladire[1] = 80;
    colony.viataCladire[2] = 50;
  });
  Open(Canteen, 1);
  EXPECT_FALSE(game.CanPress("ReparaCladirea"));
  Close();

  Open(Canteen, 2);
  // Holding exactly 10 Rnisip is refused, unlike the other services here, which accept an exact
  // match. With 10.5 the repair goes through and leaves 0.5.
  Play("set Rnisip 10\npress ReparaCladirea\nexpect viataCladire2 == 50\nexpect Rlemn == 100");
  Play("set Rnisip 10.5\nset viataCladire2 45\npress ReparaCladirea\nexpect viataCladire2 == 100");
  Play("expect Rlemn == 68\nexpect Rfier == 80\nexpect Rnisip == 0.5\nexpect Runelte == 100");
  EXPECT_FALSE(game.CanPress("ReparaCladirea"));
}

TEST_F(BuildingMenuTest, NothingIsPaidOnceTheOpenNameIsNoBuildings) {
  // The damage matters: at 80 or above the repair button would not be offered, and its press would
  // prove nothing.
  ColonyWith({House1}, [](ColonyState& colony) { colony.viataCladire[1] = 50; });
  Open(House1, 1);
  Play("set numeCladireMeniuDeschis altele\nwait 20\npress ReparaCladirea\npress AskUpgrade\npress UpgradeCladire");
  Play("expect Rlemn == 100\nexpect Rcherestea == 100\nexpect nrOameniCuCasa == 2\nexpect NumeCladire1 == 11");
}

TEST_F(BuildingMenuTest, BuriesAllTheDeadForTwoWoodEach) {
  ColonyWith({Graveyard}, [](ColonyState& colony) { colony.nrOameniMorti = 4; });
  Open(Graveyard, 1);
  // Four bodies at 2 Rlemn come to 8, so 7.5 buries none of them rather than three.
  Play("set Rfericire 98\nset Rlemn 7.5\npress IngroapaCadavre");
  EXPECT_TRUE(Shows("4 dead bodies"));
  Play("set Rlemn 8\npress IngroapaCadavre\nexpect nrOameniMorti == 0\nexpect Rlemn == 0\nexpect mesajeInJoc == 21");
  EXPECT_FALSE(game.CanPress("IngroapaCadavre"));
  // Firing again with no dead left checks the action behind the unavailable button. Rfericire ends
  // 7 above the 98 it began with, so it is not capped at 100.
  Play("fire IngroapaCadavre\nexpect Rfericire == 105");
}

TEST_F(BuildingMenuTest, ExtendsStorageForTenOfEach) {
  ColonyWith({Storage}, [](ColonyState& colony) { colony.spatiuDepozit = 200; });
  Open(Storage, 1);
  // One stock short by 0.1 refuses the whole order. With 10 of each, the capacity goes from 200 to
  // 250.
  Play("set Rcherestea 10\nset Rfier 10\nset Runelte 9.9\npress MaresteSpatiuDepozit\nexpect spatiuDepozit == 200");
  Play("set Runelte 10\npress MaresteSpatiuDepozit\nexpect text:/250 == 1");
  Play("expect Rcherestea == 0\nexpect Rfier == 0\nexpect Runelte == 0");
}

TEST_F(BuildingMenuTest, UpgradeTestsTheStocksAgainThenLeavesASiteWhereTheHouseStood) {
  ColonyWith({House1});
  Open(House1, 1);
  // AskUpgrade still opens the confirmation with too little Rmancare; the refusal comes at
  // UpgradeCladire, takes no other stock and leaves the house (code 11) standing.
  Play("set Rmancare 4.9\npress AskUpgrade\npress UpgradeCladire\nexpect NumeCladire1 == 11\nexpect Rcherestea == 100");
  EXPECT_FALSE(game.CanPress("UpgradeCladire"));
  Close();

  // Starting numarConstructori at 0 shows that the 2 expected below comes from the upgrade.
  Play("set Rmancare 5\nset NumarAngajatiLocatari1 2\nset numarConstructori 0");
  Open(House1, 1);
  Play(
      "press AskUpgrade\npress UpgradeCladire\nexpect Rmancare == 0\nexpect Rcherestea == 90\nexpect nrOameniCuCasa == "
      "0");
  Play("expect NumeCladire1 == 0\nexpect NumarAngajatiLocatari1 == 0\nexpect name:Casa1_1(Clone) == 0");
  // The site takes over with code 12, which is House2, and the order is cleared because a site was
  // free at once.
  Play("expect cladireNeterminata1 == 12\nexpect UpgradeCladire1 == 0\nexpect numarConstructori == 2");
  // A site object is named after its site slot, not its building slot; here both are 1.
  EXPECT_EQ(game.FindObject("1(Clone)").position, PlaceOf(1));
  EXPECT_FALSE(state().upgrade || state().esteDeschisMeniu);
}

TEST_F(BuildingMenuTest, AnUpgradeOrderWaitsForRoomAndHoldsItsGroundEvenThroughALoad) {
  // With every site slot taken, the upgrade cannot start and stays behind as an order in
  // UpgradeCladire.
  ColonyWith({House1}, [](ColonyState& colony) { std::ranges::fill(colony.cladireNeterminata, CodeOf(Canteen)); });
  Open(House1, 1);
  Play("press AskUpgrade\npress UpgradeCladire\nsave");
  Reload();
  Play("steps 5\nexpect UpgradeCladire1 == 12");

  // The waiting order keeps its plot reserved, so a new building dragged there may not be
  // confirmed.
  game.Fire("CreazaCimitir");
  game.Drag(game.FindObject("tag:build"), PlaceOf(1));
  Play("expect mergeConstruit == false");
  // A free site slot is not enough while a placement is in progress. Cancelling the placement lets
  // the order start, in slot 4.
  Play("set cladireNeterminata4 0\nsteps 5\nexpect UpgradeCladire1 == 12");
  Play("press AnuleazaConstructiaCasa1\nexpect UpgradeCladire1 == 0\nexpect cladireNeterminata4 == 12");
  Play("expect name:ReservedPlot(Clone) == 0");
  EXPECT_EQ(state().LocatiecladireNeterminata[4], PlaceOf(1));
}

TEST_F(BuildingMenuTest, AWaitingUpgradeSaysWhyOnATapOfItsSignUntilItStarts) {
  ColonyWith({House1}, [](ColonyState& colony) { std::ranges::fill(colony.cladireNeterminata, CodeOf(Canteen)); });
  Open(House1, 1);
  Play("press AskUpgrade\npress UpgradeCladire\nsteps 5");
  const auto tapTheSign = [&](std::string_view why) {
    // An earlier notice has to be gone first, or its text could pass for the answer to this tap.
    AwaitNoNotice();
    Object* const sign = game.FindObject("ReservedPlot(Clone)").FindChild(kUpgradeWaitsSign);
    ASSERT_TRUE(sign && sign->shown());
    game.Tap(*sign);
    EXPECT_EQ(NoticeOnScreen(), I18n::Text(why));
    // Beside the sign, above or below it: the sign is about 27 units high at this zoom.
    const Vec2 seen = ToCanvas(game.scene(), game.scene().camera.WorldToScreen(sign->WorldPosition()));
    ShownWidgets(game.scene());
    const Rect notice = game.FindObject("Notices").Get<NoticeBar>()->bar->rect();
    // The nearer of the notice's two horizontal edges counts, so it may lie on either side of the
    // sign.
    EXPECT_LT(std::min(std::abs(notice.origin.y - seen.y), std::abs(notice.End().y - seen.y)), 40);
  };
  tapTheSign("building_menu.upgrade.waits_for_a_site");
  AwaitNoNotice();
  game.Tap(game.FindObject("ReservedPlot(Clone)"));
  EXPECT_EQ(NoticeOnScreen(), I18n::Text("building_menu.upgrade.waits_for_a_site")) << "a tap on the plot";
  game.Fire("CreazaCimitir");  // Placing a building, while every site is still taken.
  game.Drag(game.FindObject("tag:build"), PlaceOf(1) + Vec2{6, -3});
  tapTheSign("building_menu.upgrade.waits_for_a_site");
  // Both reasons held until now, and the lack of a site was the one given. Freeing slot 4 leaves
  // the placement as the reason.
  Play("set cladireNeterminata4 0\nsteps 5\nexpect UpgradeCladire1 == 12");
  tapTheSign("building_menu.upgrade.waits_for_placing");

  Play("press AnuleazaConstructiaCasa1\nexpect UpgradeCladire1 == 0\nexpect name:ReservedPlot(Clone) == 0");
  EXPECT_EQ(Count("name:" + std::string(kUpgradeWaitsSign)), 0);
}

TEST_F(BuildingMenuTest, RecyclingRefundsAndFreesTheSlotAlikeForEveryType) {
  const std::vector types{Storage, WoodOutpost, FoodOutpost, MetalOutpost, House1,
                          House2,  Canteen,     Toolsmaker,  Carpentry};
  ColonyWith(types);
  const float capacity = state().spatiuDepozit;
  int slot = 0;
  for (const BuildingType type : types) {
    SCOPED_TRACE(InfoOf(type).slug);
    ++slot;
    // Nonzero values everywhere, so that the zeros expected after recycling cannot be left over
    // from the setup.
    state().NumarAngajatiLocatari[slot] = state().NumarAngajatiNecesari[slot] = state().SistemRacireCladire[slot] = 1;
    // The Ref turns false once its object is destroyed, which is how the removal is checked below.
    const Ref<Object> building = &Building(type, slot);
    Open(type, slot);
    game.Press("AskRecycle");
    game.Press("RecicleazaCladire");

    EXPECT_FALSE(building);
    // Sites from earlier rounds are still on the map, so the one just made is the last in the
    // list.
    EXPECT_EQ(game.scene().FindAllWithTag("InConstructie").back()->position, PlaceOf(slot));
    EXPECT_EQ(state().NumeCladire[slot], 0);
    EXPECT_EQ(state().LocatieCladire[slot], Vec2{});
    EXPECT_EQ(state().NumarAngajatiLocatari[slot] + state().NumarAngajatiNecesari[slot], 0);
    // FoodOutpost is the exception: its cooling value outlasts the recycling.
    EXPECT_EQ(state().SistemRacireCladire[slot], type == FoodOutpost ? 1 : 0);
  }
  // Sums over all nine types, so a changed refund for one of them shows here and not in its own
  // round.
  Play("expect Rlemn == 235\nexpect Rfier == 145\nexpect nrOameniCuCasa == 0\nexpect numarConstructori == 3");
  // Recycling Storage and Canteen does not take back capacity, although building them adds it.
  EXPECT_EQ(state().spatiuDepozit, capacity);
}

}  // namespace
}  // namespace dustwell
