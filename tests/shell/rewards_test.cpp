/*
 * Checks what videos, shared pictures and star ratings add to the energy in Rcurent, by pressing
 * the game's own buttons and reading the state afterwards. The fixture starts from a new colony
 * with 5 energy and the energy panel open, so the sums expected below count from 5. The first test
 * puts a scripted service in place of the game's own advertising, and the star dialog runs one
 * test over a table of answers.
 */
#include "shell/rewards.h"

#include "shell/rewarded_video.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

/// A service that does whatever the test sets it to.
struct ScriptedAdvertising : Advertising, VideoContent {
  bool ready = true;
  // Points at the service itself, which is also a VideoContent; a test swaps it for plain content
  // or null, neither of which may pay.
  PlacementContent* content = this;
  ShowResult result = ShowResult::Finished;

  void Initialize(std::string_view /*gameId*/, bool testMode) override { EXPECT_FALSE(testMode); }
  bool IsReady(std::string_view /*placement*/) const override { return ready; }
  PlacementContent* GetPlacementContent(std::string_view /*placement*/) override { return content; }
  // Reports the result before returning, so a test can read the reward straight after ShowAd
  // without stepping the game.
  void Show(std::function<void(ShowResult)> onClosed) override { onClosed(result); }
};

class RewardsTest : public GameTest {
 protected:
  void SetUp() override {
    NewColony();
    state().Rcurent = 5;
    game.Press("DeschideCanvasMonetizare");
  }

  // Opens the panel again at the end, so that checks of the share button that follow find it on
  // screen.
  void Share() { Play("press ShareSocialMedia\npress CloseShareSheet\npress DeschideCanvasMonetizare"); }
  std::string ShareCaption() { return game.FindObject("EnergyPanel").Get<ADSsiAltele>()->shareCaption->text; }
};

TEST_F(RewardsTest, RequestsWaitForTheServiceAndOnlyAFinishedVideoPays) {
  ScriptedAdvertising service;
  auto& ads = game.scene().Create("Ads").Add<Vendo_ADS>(state(), service, AdSettings{});
  service.ready = false;
  ads.ShowAd();
  ads.ShowAd();
  game.Steps(5);
  EXPECT_EQ(state().Rcurent, 5);
  service.ready = true;
  game.Steps(1);
  // Both waiting requests are served in this one step, at 3 energy each: 5 + 3 + 3 = 11.
  EXPECT_EQ(state().Rcurent, 11);

  PlacementContent banner;
  for (PlacementContent* content : {&banner, static_cast<PlacementContent*>(nullptr)}) {
    service.content = content;
    ads.ShowAd();
  }
  service.content = &service;
  service.result = ShowResult::Failed;
  ads.ShowAd();
  EXPECT_EQ(state().Rcurent, 11);
}

TEST_F(RewardsTest, TheTwentyFirstVideoIsTheLastAndTakesItsRealTimeAtAnySpeed) {
  for (int request = 1; request <= 20; ++request) Play("press ShowAd\npress SkipVideo");
  game.engine().timeScale = kFastSpeed;
  game.Press("ShowAd");
  game.Steps(9 * 60);
  // The twenty skipped videos paid nothing, and after 540 steps, nine seconds, the last is still
  // running. The next 61 steps take it just past ten seconds, and it pays 3.
  EXPECT_EQ(state().Rcurent, 5);
  game.Steps(61);
  EXPECT_EQ(state().Rcurent, 8);
  EXPECT_FALSE(game.CanPress("ShowAd"));
  EXPECT_EQ(Count("text:No more videos"), 1);
}

TEST_F(RewardsTest, SharingPaysOnceUntilTheOfferReturnsInEveryThirdMonth) {
  EXPECT_EQ(ShareCaption(), "Share");
  Share();
  EXPECT_EQ(state().Rcurent, 150);
  EXPECT_TRUE(game.engine().dataFolder().Exists("screenshot.png"));
  EXPECT_FALSE(game.CanPress("ShareSocialMedia"));

  // The morning of day 2 of month 1 brings the button back, with no reward behind it, and the button says so.
  Play("press CloseEnergy\nset inumaraLuni 1\nset inumaraZile 1\nset inumaraSecunde 719.9\nwait 0.2");
  game.Press("DeschideCanvasMonetizare");
  EXPECT_TRUE(game.CanPress("ShareSocialMedia"));
  EXPECT_EQ(ShareCaption(), "Share (no reward)");
  const float energy = state().Rcurent;
  Share();
  EXPECT_EQ(state().Rcurent, energy);

  manager().panels.butonShare.Hide();
  // Month 7 comes first: it must leave the flag from the earlier share set and the button hidden.
  // Month 6 divides by three, so it clears the flag and brings the paid offer back. The other way
  // round, month 7 would start with the flag already cleared.
  for (const float month : {7.0f, 6.0f}) {
    state().inumaraLuni = month;
    state().inumaraSecunde = 700;
    game.Steps(2);
    EXPECT_EQ(state().aDatSharePoza, month == 7);
    EXPECT_EQ(game.CanPress("ShareSocialMedia"), month == 6);
    EXPECT_EQ(ShareCaption(), month == 6 ? "Share" : "Share (no reward)");
  }
}

TEST_F(RewardsTest, NoNumberOfSharesCostsTheColonyItsSave) {
  // A float ends near 3.4e38, so a reward on top of 1e38 comes close to the limit or passes it. A
  // NaN or a reset to a small figure after the reload would fail the comparison.
  state().Rcurent = 1e38f;
  Share();
  Play("save");
  Reload();
  EXPECT_GT(state().Rcurent, 1e38f);
}

TEST_F(RewardsTest, TheSheetSaysSoWhenThePictureCannotBeWritten) {
  // A folder that already has the picture's name makes writing the file fail.
  std::filesystem::create_directory(folder.path() / "screenshot.png");
  game.Press("ShareSocialMedia");
  EXPECT_EQ(Count("text:could not be saved"), 1);
  EXPECT_EQ(Count("text:screenshot.png"), 0);
  EXPECT_TRUE(game.CanPress("CloseShareSheet"));
}

TEST_F(RewardsTest, StarsLightUpForAMoment) {
  const auto& stars = game.FindObject("EnergyPanel").Get<ADSsiAltele>()->img;
  const auto lit = [&] { return std::ranges::count(stars, "icons/star_full", &Image::sprite); };
  Play("press OpenStarDialog\npress BtnStea4");
  EXPECT_EQ(lit(), 4);
  game.Wait(0.25f);
  EXPECT_EQ(lit(), 1);
}

struct Rating {
  const char* answers;
  float energy;
  bool opensStore;
  bool displeased;
};

void PrintTo(const Rating& rating, std::ostream* out) { *out << rating.answers; }

class StarDialogTest : public RewardsTest, public testing::WithParamInterface<Rating> {};

TEST_P(StarDialogTest, TheWeightedMeanDecidesTheReward) {
  game.Press("OpenStarDialog");
  for (const char stars : std::string_view(GetParam().answers)) game.Press(std::string("BtnStea") + stars);
  EXPECT_EQ(Count("text:No link is set"), GetParam().opensStore);
  EXPECT_EQ(state().alaE, GetParam().displeased);
  EXPECT_TRUE(state().aDatRateUs);
  EXPECT_FALSE(game.CanPress("OpenStarDialog"));

  // An answer that comes after the rating is complete must not pay again, so the energy is read
  // only after it.
  game.Fire("BtnStea5");
  EXPECT_EQ(state().Rcurent, GetParam().energy);
}

// The answers do not weigh the same: 5554 has the higher plain sum, 19 against 17, yet only 5525
// opens the store. 3333 has a mean of exactly 3 under any weights and does not count as
// displeased, while 3323 falls below it and does.
INSTANTIATE_TEST_SUITE_P(Answers, StarDialogTest,
                         testing::Values(Rating{"5525", 15, true, false}, Rating{"5554", 50, false, false},
                                         Rating{"3333", 50, false, false}, Rating{"3323", 50, false, true}));

}  // namespace
}  // namespace dustwell
