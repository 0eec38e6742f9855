/*
 * Runs a tour of event screens on a new colony, audits the layout and figures of each screen it
 * visits, and then checks that every text under the tour's key prefix was seen.
 */
#include <gmock/gmock.h>

#include <set>

#include "playtest/figure_audit.h"
#include "playtest/screen_audit.h"
#include "shell/i18n.h"
#include "support/event_tour.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

class EventTourTest : public GameTest {
 protected:
  /// Expects the tour to show every text whose key begins so, each on a screen where everything fits.
  void ExpectAllShown(void (*tour)(Driver&, const ScreenVisitor&), std::string_view prefix) {
    NewColony();
    std::set<std::string> shown;
    tour(game, [&](const std::string& screen) {
      EXPECT_THAT(AuditScreen(game.engine()), testing::IsEmpty()) << screen;
      EXPECT_THAT(AuditFigures(game.engine()), testing::IsEmpty()) << screen;
      for (const std::string& text : game.TextsOnScreen()) shown.insert(text);
    });
    // Screens give texts and not keys, so two keys with the same wording both pass once it is
    // seen. A text that never appeared is reported by its key.
    for (const auto& [key, text] : I18n::Fields()) {
      EXPECT_TRUE(!key.starts_with(prefix) || shown.contains(text)) << key;
    }
  }
};

TEST_F(EventTourTest, EveryPieceOfNewsIsShownAndFits) { ExpectAllShown(TourNews, "message."); }
TEST_F(EventTourTest, EveryQuestionAndResultIsShownAndFits) { ExpectAllShown(TourQuestions, "question."); }
TEST_F(EventTourTest, EveryEncounterIsShownAndFits) { ExpectAllShown(TourEncounters, "encounter."); }

}  // namespace
}  // namespace dustwell
