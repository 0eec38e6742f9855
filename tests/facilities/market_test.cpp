/*
 * Checks the market, where goods are paid for at once and delivered later by a caravan. The
 * fixture writes a standing market into the prepared colony and opens its menu; its helpers set up
 * an offer and send a caravan from a fixed place. The pending order lives in the colony state as a
 * kind and an amount, which is why it can be set directly, saved and reloaded. It is cleared when
 * a caravan reaches the market and delivers.
 */
#include "core/tags.h"
#include "facilities/market_menu.h"
#include "facilities/trade_goods.h"
#include "support/game_fixture.h"
#include "trade_steps.h"

namespace dustwell {
namespace {

class MarketTest : public GameTest {
 protected:
  void SetUp() override {
    PreparedColony([](ColonyState& colony) {
      colony.nrOameni = colony.Runelte = 0;
      colony.Rapa = 160;
      colony.Rmancare = 60;
      colony.Rlemn = 110;
      colony.existaMarket = true;
      colony.NumeCladireMarket = CodeOf(BuildingType::Market);
      colony.LocatieCladireMarket = {-19, 1};
      colony.viataCladireMarket = 100;
    });
    Play("tap tag:Market");
  }

  void Offer(int presses, const std::string& sold, const std::string& bought) {
    Play("press btnVinde\npress " + sold + "\npress btnCumpara\npress " + bought);
    for (int i = 0; i < presses; ++i) game.Press("PlusResursa");
  }

  Object& SendCaravan() { return game.scene().Instantiate(manager().templates.caravanaMarket, {-23, 0}); }
};

TEST(TradeOfferTest, ClimbsByOnesThenTensThenOnesUpToTheStock) {
  // A step of ten is taken from 10 upwards while it leaves at least ten in stock. Of 32, going
  // from 10 to 20 leaves 12, but 30 would leave 2, so 21 follows.
  std::vector<float> offers{8};
  for (int i = 0; i < 7; ++i) offers.push_back(RaisedOffer(offers.back(), 32));
  EXPECT_EQ(offers, (std::vector<float>{8, 9, 10, 20, 21, 22, 23, 24}));
  EXPECT_EQ(RaisedOffer(10, 25), 11);
  EXPECT_EQ(RaisedOffer(32, 32), 32);
  EXPECT_EQ(LoweredOffer(0), 0);
}

TEST_F(MarketTest, EachStepperButtonShowsWhatItsNextTapDoes) {
  state().Rlemn = 40;
  Offer(0, "btnLemne", "btnApa");
  const auto& menu = *game.FindObject("canvasMeniuCladireMARKET").Get<MARKETmeniu>();
  const std::vector<float> steps = TapThroughTheSteps(game, menu.widgets, "PlusResursa", "MinusResursa");
  EXPECT_EQ(steps, (std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(MarketTest, AnOrderIsPaidAtOnceAndDeliveredUnroundedByTheCaravan) {
  Rig(5, 19, 12);
  Offer(1, "btnApa", "btnMancareGatita");
  game.Wait(0.6f);
  EXPECT_EQ(Count("text:0.67"), 1) << "the offer shows what it brings";
  // One Water and one energy for the order are gone at once; the meals have not come yet.
  Play("press PlaseazaComanda\nexpect Rapa == 159\nexpect Rcurent == 49\nexpect Rmancare == 60");
  EXPECT_EQ(Count("text:+0.67"), 1) << "the order shows what will come";

  // Some three units of walking, and then the wait.
  const Object& caravan = SendCaravan();
  game.Wait(26);
  // The caravan stops a little to the left of the market and below it, at (-19.4, 0.5), and has
  // delivered nothing so far.
  EXPECT_EQ(caravan.position, state().LocatieCladireMarket + (Vec2{-0.4f, -0.5f}));
  EXPECT_EQ(state().Rmancare, 60);

  game.Wait(6);
  EXPECT_FLOAT_EQ(state().Rmancare, 60 + 2.0f / 3);
  // Having delivered, it has left its stopping place and moves on to the right.
  EXPECT_GT(caravan.position.x, -19.4f);
  EXPECT_EQ(Count("text:Waiting for"), 0);
  EXPECT_TRUE(game.CanPress("PlaseazaComanda"));
}

TEST_F(MarketTest, TheCaravanMeetsTheMarketFromAnyDirection) {
  Object& market = *game.scene().FindWithTag(tags::kMarket);
  game.Fire("VitezaX5");
  // The caravan starts at (-23, 0), so these places lie above it, below it and behind it.
  for (const Vec2 place : {(Vec2{-22, 3}), (Vec2{-22, -3}), (Vec2{-25, 0})}) {
    market.position = place;
    // Writes the pending order straight into the state, without a payment: one unit of kind 7,
    // which arrives as Sand.
    Play("set tipResursaCumparata 7\nset cantitateResursaCumparata 1");
    Object& caravan = SendCaravan();
    Play("until tipResursaCumparata == 0 60");
    caravan.Destroy();
  }
  EXPECT_EQ(state().Rnisip, 3);
}

TEST_F(MarketTest, APendingOrderSurvivesARestartExactlyOnce) {
  Offer(10, "btnLemne", "btnUnelte");
  Play("press PlaseazaComanda\nsave\nexpect Runelte == 0");
  Reload();
  SendCaravan();
  // The save comes after the delivery, so the second reload would show a delivery lost or made
  // twice. Ten Wood bring 2.5 Tools.
  Play("wait 40\nsave");
  Reload();
  Play("expect Runelte == 2.5\nexpect Rlemn == 100\nexpect tipResursaCumparata == 0");
}

TEST_F(MarketTest, AnOrderThatCannotStandTakesNothing) {
  state().Rlemn = 3;
  Offer(2, "btnLemne", "btnApa");
  // The offer is 2 Wood. It is refused when the stock is no more than that, when there is less
  // than one energy, when another order is pending, and after the picker was reopened and closed.
  for (const char* obstacle : {"set Rlemn 2", "set Rcurent 0.5", "set tipResursaCumparata 6",
                               "press btnCumpara\npress ClosePicker\npress PlusResursa"}) {
    SCOPED_TRACE(obstacle);
    Play("set Rlemn 3\nset Rcurent 1\nset tipResursaCumparata 0");
    Play(obstacle);
    // A copy taken after the obstacle is in place, so that only the effect of the order is
    // compared.
    const ColonyState before = state();
    game.Fire("MARKETmeniu.PlaseazaComanda");
    EXPECT_EQ(state().Rlemn, before.Rlemn);
    EXPECT_EQ(state().Rcurent, before.Rcurent);
    EXPECT_EQ(state().cantitateResursaCumparata, 0);
  }
}

TEST_F(MarketTest, ARepairNeedsMoreThanItsPriceAndIsPaidOnce) {
  Play("set Rcherestea 35\nset Runelte 100\nset Rnisip 100\nset viataCladireMarket 80\nwait 0.6");
  // At 80 health the button is not available. At 50 it can be pressed, but 35 Planks, exactly the
  // price, are not enough.
  EXPECT_FALSE(game.CanPress("ReparaCladireMarket"));
  Play("fire ReparaCladireMarket\nexpect viataCladireMarket == 80");

  Play("set viataCladireMarket 50\nwait 0.6\npress ReparaCladireMarket\nexpect viataCladireMarket == 50");
  // The press repairs the market and the fired repeat must not charge again: 35 Planks, 32 Tools
  // and 42 Sand are taken once.
  Play("set Rcherestea 100\npress ReparaCladireMarket\nfire ReparaCladireMarket");
  Play("expect viataCladireMarket == 100\nexpect Rcherestea == 65\nexpect Runelte == 68\nexpect Rnisip == 58");
}

TEST_F(MarketTest, AnOrderPlacedAfterTheCaravanTurnedAwayWaitsForTheNext) {
  // A Ref becomes empty when its object is destroyed, which the last line relies on; a plain
  // reference would dangle by then.
  const Ref<Object> caravan = &SendCaravan();
  game.Wait(20);
  Offer(1, "btnLemne", "btnNisip");
  Play("press PlaseazaComanda\nfire VitezaX5\nwait 260\nexpect Rnisip == 0");
  EXPECT_EQ(caravan->position, (Vec2{22, 0}));

  // The order is filled by a later caravan, and the first one no longer exists by that time.
  Play("until Rnisip == 1 500");
  EXPECT_FALSE(caravan);
}

TEST_F(MarketTest, ACaravanThatFindsNoMarketWalksOnAndLeavesTheOrderPending) {
  Offer(1, "btnLemne", "btnNisip");
  game.Press("PlaseazaComanda");
  // The market goes after the order is paid, so the caravan has nowhere to deliver and the order
  // must stay as it is.
  game.scene().FindWithTag(tags::kMarket)->Destroy();
  const Object& caravan = SendCaravan();
  Play("fire VitezaX5\nwait 260\nexpect tipResursaCumparata == 7");
  EXPECT_EQ(caravan.position, (Vec2{22, 0}));
}

}  // namespace
}  // namespace dustwell
