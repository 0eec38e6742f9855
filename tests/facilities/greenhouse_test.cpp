/*
 * Checks the greenhouse: first the yield as a plain function of day and second, then planting and
 * harvesting through the menu. The fixture puts a finished greenhouse into a prepared colony
 * without colonists and opens its menu. The menu works out its harvest figure on opening, while
 * the picture on the map follows the clock, so the two may differ while the menu stays open.
 */
#include "facilities/greenhouse.h"

#include "support/game_fixture.h"

namespace dustwell {
namespace {

TEST(CropTest, TheYieldPeaksOnTheFourthDay) {
  // A day has 720 seconds. The pairs around a limit show where a step lies: on day 4 second 299
  // gives 55 and second 300 gives 60, the peak, which has fallen to 45 by second 400.
  const std::array<float, 3> daySecondYield[] = {
      {1, 719, 0},  {2, 0, 20},   {3, 719, 30}, {4, 99, 40},  {4, 100, 47.5f}, {4, 299, 55}, {4, 300, 60},
      {4, 400, 45}, {4, 500, 35}, {4, 600, 30}, {5, 350, 25}, {6, 0, 0},       {40, 350, 0}};
  for (const auto& [day, second, yield] : daySecondYield) {
    EXPECT_EQ(HarvestYield(HarvestPercentage(day, second)), yield) << "day " << day << ", second " << second;
  }
}

class GreenhouseTest : public GameTest {
 protected:
  void SetUp() override {
    PreparedColony([](ColonyState& colony) {
      colony.nrOameni = 0;
      PutBuilding(colony, 1, BuildingType::Greenhouse, {-4, -2});
    });
    Play("tap Greenhouse1(Clone)");
  }
};

TEST_F(GreenhouseTest, PlantingNeedsStocksButTakesNone) {
  Play("set RmancareBruta 19\nset Rapa 45\npress Planteaza\nexpect seraEplantata == false");
  // Half a unit short still counts as enough: 19.5 raw food and 44.5 water pass, while 19 or 44
  // stops the planting.
  Play("set RmancareBruta 19.5\nset Rapa 44\npress Planteaza\nexpect seraEplantata == false");
  // The 9 left in the day counter must be overwritten, as a new crop starts on day 1.
  Play("set Rapa 44.5\nset seraZilePlantate 9\npress Planteaza\nexpect seraZilePlantate == 1");
  // A harvest on the first day yields nothing, so the unchanged stocks also prove that planting
  // took none.
  Play("press Recolteaza\nexpect RmancareBruta == 19.5\nexpect Rapa == 44.5\nexpect seraEplantata == false");
}

TEST_F(GreenhouseTest, ASavedCropIsPicturedAndPaysOnceWhatTheMenuShowedOnOpening) {
  Play("press Planteaza\nset seraZilePlantate 3\nset RmancareBruta 0\nsave");
  Reload();
  Play("tap Greenhouse1(Clone)");
  EXPECT_EQ(game.FindObject("Greenhouse1(Clone)").Get<SpriteRenderer>()->sprite, "buildings/greenhouse_planted");
  EXPECT_EQ(game.FindObject("Canvas_meniuSera").Get<SeraMeniu>()->widgets.imagineSera->sprite,
            "buildings/greenhouse_menu_planted");

  // Left open from the third day into the fourth, when the crop would now give 70 %, the menu keeps the figure it
  // opened with, and the harvest pays that.
  Play(
      "expect \"text:+30\" == 1\nset inumaraSecunde 719.9\nuntil seraZilePlantate == 4 1\nset inumaraSecunde "
      "420\nsteps 2");
  EXPECT_EQ(game.FindObject("Greenhouse1(Clone)").Get<SpriteRenderer>()->sprite, "buildings/greenhouse_ripe")
      << "the picture on the map ripens all the same";
  const GreenhouseWidgets& menu = game.FindObject("Canvas_meniuSera").Get<SeraMeniu>()->widgets;
  EXPECT_EQ(menu.nivelRecolta->text, "40 %");
  Play("expect \"text:+30\" == 1\nexpect \"text:+45\" == 0");
  // The second harvest is fired at a greenhouse that is already empty. Paying twice would give 60.
  Play("press Recolteaza\nfire Recolteaza\nexpect RmancareBruta == 30");

  // Opened again, it works the figure out afresh; planting keeps it until the next opening.
  Play("press InchideMeniuSera\nset seraEplantata true\ntap Greenhouse1(Clone)\nexpect \"text:+45\" == 1");
  // The earlier 30 and the 45 of this harvest make 75.
  Play("press Recolteaza\nexpect RmancareBruta == 75\npress Planteaza");
  EXPECT_EQ(menu.nivelRecolta->text, "0 %");
}

}  // namespace
}  // namespace dustwell
