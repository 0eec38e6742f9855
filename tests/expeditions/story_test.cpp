/*
 * Plays the expedition story from the first destination to the ending and checks what each final
 * choice does to the save. The fixture's helpers build on one another: a team is formed,
 * destinations are discovered, the journey to the last one opens the ending scene beside the
 * colony, and the pages are read before a choice can be made. A separate tour at the end gathers
 * the texts seen on screen and compares them with the story's entries in the text table.
 */
#include <unistd.h>

#include <set>

#include "core/save_system.h"
#include "expedition_fixture.h"
#include "platform/scene/audio_source.h"
#include "playtest/figure_audit.h"
#include "playtest/screen_audit.h"
#include "shell/i18n.h"
#include "support/story_tour.h"
#include "system/process.h"

namespace dustwell {
namespace {

class StoryTest : public ExpeditionTest {
 protected:
  /// Goes there and back, always giving the last answer, which spares the team wherever any answer does.
  void Visit(int number) {
    SetOut(number);
    // Days pass one by one so that an event is answered on the day it appears. The bound of 20
    // makes a team that does not return end the loop instead of hanging the test.
    for (int day = 0; day < 20 && state().suntPlecatiInMisiune; ++day) {
      PassDays(1);
      if (state().suntEvenimenteMisiune) AnswerAndClose(4);
    }
    // A surviving team can go straight on to the next place. A lost one is replaced by four new
    // colonists, who are added before the new team is formed.
    if (state().suntExploratoriLookoutPost) return;
    game.Press("CloseBigMap");
    manager().AddColonists(4, {});
    FormTeam();
  }

  void TravelToTheEnding() {
    SetOut(12);
    PassDays(8);
    AnswerAndClose(1);
    // Two scenes mean that the ending is loaded while the colony stays loaded behind it.
    ASSERT_EQ(Count("scene"), 2);
  }

  // The team has to exist before the journey. Discovering the places directly spares the ten
  // visits of the first test.
  void SkipToTheEnding() {
    FormTeam();
    DiscoverAll();
    TravelToTheEnding();
  }

  void ReadThePages() { Play("press NextPage\npress NextPage\npress DistrugePrimaParte"); }
  bool Saved() { return SaveSystem::Exists(game.engine().dataFolder()); }
};

TEST_F(StoryTest, TheDiscoveriesLeadToTheEndingAndFinishingDeletesTheSave) {
  FormTeam();
  for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(game.CanPress("ButonSatelliteMaps"));
    // Checked before the visit, so place 2 must still be hidden when the team sets out for 1. At
    // 9, place 10 is known already.
    EXPECT_EQ(state().misiuneAflata[number + 1], number == 9);  // The base reveals two places.
    Visit(number);
    EXPECT_TRUE(state().misiuneCompleta[number]);
    // Places are closed in order, and the lair has been left out.
    EXPECT_EQ(game.CanPress(kDestinations[number].operation), number == 11);
  }
  EXPECT_TRUE(state().cercetareSera);

  TravelToTheEnding();
  ReadThePages();
  game.Press("Termina");
  // Choosing to finish leaves the save in place; it is gone once the credits have run out and the
  // game is back in scene 0.
  EXPECT_TRUE(Saved());
  Play("until scene == 0 60");
  EXPECT_FALSE(Saved());
  EXPECT_FALSE(game.CanPress("LoadGame"));
}

TEST_F(StoryTest, TheLastChoiceCountsAndContinuingGivesAPlayableColony) {
  SkipToTheEnding();
  // Fired before a choice has been made, the end of the credits must do nothing, so both scenes
  // are still there two frames later.
  game.Fire("TerminaCredite");
  game.Steps(2);
  ASSERT_EQ(Count("scene"), 2);

  ReadThePages();
  // Finish is chosen first and continue last. The surviving save shows that the later choice
  // replaced the earlier one.
  Play("press Termina\npress AfiseazaHartaTibet\npress Continua\nuntil scene == 1 60");
  EXPECT_TRUE(Saved());
  EXPECT_EQ(game.engine().timeScale, 1);

  // The last event waits again, but need not be answered.
  Play("press OpenBigMap\npress CloseBigMap\ntap LookoutPost(Clone)\npress InchideMeniul");
}

TEST_F(StoryTest, TheBackKeyAtTheEndingLeavesTheCreditsForTheChoiceAndDeletesNothing) {
  SkipToTheEnding();
  // Back is tried on each page and once more at the choice; none of these may skip ahead or close
  // the ending.
  Play("key Back\npress NextPage\nkey Back\npress NextPage\nkey Back\npress DistrugePrimaParte\nkey Back");
  EXPECT_TRUE(game.CanPress("Termina"));
  Play("press Termina\nkey Back");
  EXPECT_FALSE(game.CanPress("TerminaCredite"));
  EXPECT_TRUE(game.CanPress("Continua"));
  EXPECT_EQ(Count("scene"), 2);
  EXPECT_TRUE(Saved());
}

TEST_F(StoryTest, TheMusicStartsASecondAfterTheFirstPartAndOutlastsClicks) {
  SkipToTheEnding();
  const AudioSource& channel = *game.FindObject("Ending").Get<AudioSource>();
  ReadThePages();
  game.Steps(50);
  EXPECT_EQ(channel.clip(), "click1");
  game.Steps(15);
  // The click comes after the music has begun, 65 frames after the last page, and must not replace
  // its clip.
  game.Press("Continua");
  EXPECT_EQ(channel.clip(), "muzicaFinal");
  EXPECT_TRUE(channel.loop);
}

TEST_F(StoryTest, ASaveThatCannotBeDeletedIsReported) {
  SkipToTheEnding();
  ReadThePages();
  ASSERT_TRUE(std::filesystem::exists(folder.path() / SaveSystem::kFileName));
  constexpr int kNoReadOnlyDevice = 2;
  // The folder is mounted read-only and the game played on in a separate process. Failures
  // recorded there do not reach this one, so they travel back as the exit code: 0 passed, 1
  // failed, 2 no mount. Leaving by _exit skips destructors and exit handlers, so the child does
  // not clean up what the parent still uses.
  Process player([&] {
    if (!MountReadOnly(folder.path())) _exit(kNoReadOnlyDevice);
    Play("press Termina\npress TerminaCredite\nuntil \"text:could not be deleted\" == 1 2");
    _exit(HasFailure() ? 1 : 0);
  });
  EXPECT_EQ(player.Wait(), 0) << "2: no device could be mounted read-only";
}

using StoryTourTest = GameTest;

TEST_F(StoryTourTest, EveryTextOfTheStoryComesOnScreenAndFits) {
  NewColony();
  std::set<std::string> seen;
  TourStory(game, [&](const std::string& screen) {
    EXPECT_THAT(AuditScreen(game.engine()), testing::IsEmpty()) << screen;
    EXPECT_THAT(AuditFigures(game.engine()), testing::IsEmpty()) << screen;
    for (const std::string& text : game.TextsOnScreen()) seen.insert(text);
  });
  for (const auto& [key, text] : I18n::Fields()) {
    const bool ofTheStory = key.starts_with("destination.") || key.starts_with("expedition.");
    // Entries outside the two prefixes pass unchecked. A story entry has to match a text seen on
    // screen in full, so one that no screen of the tour shows fails here under its key.
    EXPECT_TRUE(!ofTheStory || seen.contains(text)) << key;
  }
}

}  // namespace
}  // namespace dustwell
