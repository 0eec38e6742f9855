/*
 * Checks the exchange, where energy buys goods or colonists at once. The fixture opens the window
 * in a new colony, and its helper picks the goods and raises the offer to the full stock of
 * energy. Orders are then placed either straight on the component or through the button, and the
 * tests compare stocks, head count and what the window shows.
 */
#include "facilities/exchange.h"

#include "support/game_fixture.h"
#include "trade_steps.h"

namespace dustwell {
namespace {

class ExchangeTest : public GameTest {
 protected:
  void SetUp() override {
    NewColony();
    game.Press("OpenExchange");
  }

  EnergieResurse& exchange() { return *game.FindObject("Exchange").Get<EnergieResurse>(); }

  /// Offers all the energy of a colony that has that much.
  void Offer(const std::string& goods, float energy) {
    state().Rcurent = energy;
    Play("press EnergieResurse.btnCumpara\npress EnergieResurse." + goods);
    // A hundred presses are more than enough even for 300 energy: 10 steps of one, 28 of ten and
    // 10 of one again make 48. Presses beyond the stock add nothing.
    for (int press = 0; press < 100; ++press) exchange().PlusResursa();
  }
};

TEST_F(ExchangeTest, GoodsComeAtTheirRateWhateverRoomThereIs) {
  // The amounts are what 10 energy buys, so 40 Water means 4 for one energy, and 20 Planks 2 for
  // one.
  const std::tuple<const char*, Resource, float> cases[] = {
      {"btnApa", Resource::Water, 40},           {"btnMancareBruta", Resource::RawFood, 40},
      {"btnMancareGatita", Resource::Meals, 20}, {"btnLemne", Resource::Wood, 40},
      {"btnCherestea", Resource::Planks, 20},    {"btnFier", Resource::Metal, 40},
      {"btnNisip", Resource::Sand, 30},          {"btnUnelte", Resource::Tools, 20},
  };
  state().spatiuDepozit = 0;
  for (const auto& [button, resource, amount] : cases) {
    Offer(button, 10);
    // Starting from 1 rather than 0 shows that the goods are added to the stock. The storage space
    // was set to 0 above and must not limit them.
    Stock(state(), resource) = 1;
    exchange().PlaseazaComanda();
    EXPECT_EQ(Stock(state(), resource), 1 + amount) << button;
    EXPECT_EQ(state().Rcurent, 0);
    EXPECT_EQ(exchange().widgets.txtResurseVandute->text, "0");
    EXPECT_EQ(exchange().widgets.imgResurseCumparate->sprite, "");
  }
}

TEST_F(ExchangeTest, ColonistsTakeTheWholeOfferAndComeTenAtMost) {
  // A colonist costs 25 energy. 24 buys nobody and is kept; 49 buys one and the other 24 are lost
  // as well; 300 would pay for twelve, but ten come.
  const std::pair<float, int> cases[] = {{24, 0}, {25, 1}, {49, 1}, {300, 10}};
  for (const auto& [energy, newcomers] : cases) {
    Offer("btnOameni", energy);
    const int before = Count("tag:Om");
    exchange().PlaseazaComanda();
    EXPECT_EQ(Count("tag:Om"), before + newcomers) << energy;
    EXPECT_EQ(state().nrOameni, before + newcomers);
    EXPECT_EQ(state().Rcurent, newcomers > 0 ? 0 : energy);
    EXPECT_EQ(state().mesajeInJoc == 22, newcomers > 0);
  }
}

TEST_F(ExchangeTest, AnOrderOutlivesTheWindowButNotTheEnergyForIt) {
  Offer("btnOameni", 250);
  game.Press("EnergieResurse.InchideMeniul");
  // One short of the 250 that the remembered order for ten colonists costs.
  state().Rcurent = 249;
  Play("press OpenExchange\npress EnergieResurse.PlaseazaComanda");
  EXPECT_EQ(state().nrOameni, 6);
  EXPECT_EQ(state().Rcurent, 249);
  // The advice under the order, and the notice that answers the press.
  EXPECT_EQ(Count("text:Not enough Energy"), 2);
  EXPECT_EQ(NoticeOnScreen(), "Not enough Energy.");
  EXPECT_LT(exchange().widgets.btnPlaseazaComanda->style.opacity, 1);

  state().Rcurent = 250;
  game.Press("EnergieResurse.PlaseazaComanda");
  // The same order goes through without being entered again: 6 colonists and 10 newcomers.
  EXPECT_EQ(state().nrOameni, 16);
}

TEST_F(ExchangeTest, TheButtonsAlwaysAgreeWithTheEnergyShown) {
  for (const float energy : {0.0f, 90.0f}) {
    state().Rcurent = energy;
    // Eleven looks a tenth of a second apart cover the time in which the shown figure may lag
    // behind the stock. The button has to follow the figure, not the stock, at each of them.
    for (int tenth = 0; tenth < 11; ++tenth) {
      game.Wait(0.1f);
      EXPECT_EQ(game.CanPress("GoToEnergy"), exchange().widgets.energy->text == "0");
    }
    EXPECT_EQ(game.CanPress("PlaseazaComanda"), energy > 0);
  }
}

TEST_F(ExchangeTest, EachStepperButtonShowsWhatItsNextTapDoes) {
  state().Rcurent = 50;
  Play("press EnergieResurse.btnCumpara\npress EnergieResurse.btnApa");
  const std::vector<float> steps =
      TapThroughTheSteps(game, exchange().widgets, "EnergieResurse.PlusResursa", "EnergieResurse.MinusResursa");
  // With 50 energy the offer climbs by ones to 10, by tens to 40, and by ones to 50.
  EXPECT_EQ(steps, (std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace dustwell
