/*
 * Answers expedition events and checks the gains and losses, what a restart keeps, how a lost team
 * is reported and what the back key does. The table test writes each event into the state and
 * fires its answers without a step in between, while the other tests march a team and press
 * buttons as a player would. Difference puts the change between two states into words, which must
 * match kOutcomes to the letter, including their order.
 */
#include <fmt/core.h>

#include "expedition_fixture.h"
#include "platform/scene/audio_source.h"
#include "scenes/colony/colony_screen.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

class EventTest : public ExpeditionTest {
 protected:
  // Closes the first day's event with answer 4, which changes nothing, and gives answer 3 to the
  // second, which adds three people and loses the team. The result window is still open on return,
  // so the caller decides when to close it.
  void AnswerFatallyOnTheSecondDay() {
    FormTeam();
    SetOut(1);
    PassDays(1);
    AnswerAndClose(4);
    PassDays(1);
    Answer(3);
  }
};

/// What has changed, in the words of `kOutcomes`.
std::string Difference(const ColonyState& before, const ColonyState& after) {
  // The order here is the order of the words in kOutcomes, so moving a figure breaks each entry
  // that names it with others.
  constexpr std::pair<std::string_view, float ColonyState::*> kFigures[] = {
      {"metal", &ColonyState::Rfier},    {"tools", &ColonyState::Runelte},  {"water", &ColonyState::Rapa},
      {"meals", &ColonyState::Rmancare}, {"energy", &ColonyState::Rcurent}, {"people", &ColonyState::nrOameni},
      {"joy", &ColonyState::Rfericire}};
  std::string words;
  for (const auto& [name, figure] : kFigures) {
    // The plus sign is fixed text, so a loss of 5 joy would read "joy+-5".
    if (after.*figure != before.*figure) words += fmt::format(" {}+{}", name, after.*figure - before.*figure);
  }
  if (after.cercetarePostMilitie != before.cercetarePostMilitie) words += " tower";
  // Looks at the later state alone, so a caller that compares several answers has to clear the
  // flag before each.
  if (after.auMuritInMisiune) words += " lost";
  // Cuts off the leading space. An empty string has none, and substr(1) on it would throw.
  return words.empty() ? words : words.substr(1);
}

constexpr const char* kScrap = "metal+40 tools+20 energy+30";
constexpr const char* kCrate = "tools+50 water+20 meals+60 energy+100";
constexpr const char* kBase = "tools+20 energy+50 people+2";
// Row is the event and column the answer, both less one: event 1, answer 2 is "meals+12 energy+7".
// An empty entry means that none of the watched figures changed.
constexpr const char* kOutcomes[kFinalEvent][4] = {
    {"lost", "meals+12 energy+7", "", ""},
    {"people+3", "meals+12 people+3", "people+3 lost", "meals+12 people+3"},
    {"lost", "lost", "lost", "tower"},
    {"", "people+4", "", "people+1"},
    {"lost", "lost", "lost", "lost"},
    {"", kScrap, "metal+40 tools+20 energy+30 people+1", kScrap},
    {"lost", "lost", "lost", "lost"},
    {"lost", "tools+50", "tools+50", ""},
    {"", "", "", ""},
    {"", kCrate, kCrate, ""},
    {"", kBase, kBase, kBase},
    {"joy+30", "joy+30", "joy+30", "joy+30"},
    {"lost", "lost", "lost", "lost"},
    {"lost", "lost", "lost", "lost"},
    {"", "", "", ""},
};

// Finds the button by the action it is wired to, whatever its name. Only reachable buttons count,
// so an answer that is hidden or covered ends the test with an error.
Button& ButtonThatDoes(Driver& game, std::string_view action) {
  for (Button* button : game.ReachableButtons()) {
    if (std::ranges::count(button->actions, action, &Action::name) > 0) return *button;
  }
  throw PlayError(fmt::format("no button does {}", action));
}

TEST_F(EventTest, EveryAnswerHasItsOutcome) {
  FormTeam();
  SetOut(1);
  for (int event = 1; event <= kFinalEvent; ++event) {
    for (int answer = 1; answer <= 4; ++answer) {
      SCOPED_TRACE(fmt::format("event {}, answer {}", event, answer));
      // Puts the event back to unanswered with its window closed and the team alive. Without this,
      // one fatal answer would add "lost" to every outcome after it.
      state().nrEveniment = static_cast<float>(event);
      state().suntEvenimenteMisiune = true;
      state().eventAnswered = false;
      state().fereastraEvenimentDeschisa = state().auMuritInMisiune = false;
      game.Fire("OpenBigMap");

      // Without a step, in which the colonists would be busy too.
      const ColonyState before = state();
      const AudioSource& effects = *manager().object().Get<ColonyScreen>()->effects;
      const int played = effects.playCount();
      ButtonThatDoes(game, fmt::format("Misiuni_evenimente.ButonRaspuns{}", answer)).Fire();
      EXPECT_EQ(Difference(before, state()), kOutcomes[event - 1][answer - 1]);
      // Event 1 is the exception: it can lose the team without a scream.
      const bool screams = state().auMuritInMisiune && event != 1;
      // The clip may still be the scream of an earlier answer, so the play count must have changed
      // too.
      EXPECT_EQ(effects.playCount() != played && effects.clip() == "deadScream", screams);
      EXPECT_EQ(Count("text:The team is lost"), state().auMuritInMisiune ? 1 : 0);
    }
  }
}

TEST_F(EventTest, ARestartAtAnyStageNeitherStallsTheJourneyNorPaysTwice) {
  FormTeam();
  SetOut(1);
  Midday();  // Raised, and saved before its window opens.
  ReloadAndOpenMap();
  EXPECT_TRUE(manager().hud.semnulExclamariiMisiuniHartaMare.active());

  manager().SavePlayer();  // With the window open.
  ReloadAndOpenMap();
  const float energy = state().Rcurent;
  Answer(2);

  manager().SavePlayer();  // With the result showing.
  ReloadAndOpenMap();
  // Answer 2 to the first event brings 7 energy. It must be there after the load, and only once.
  EXPECT_EQ(state().Rcurent, energy + 7);
  EXPECT_FALSE(game.CanPress("ButonRaspuns2"));
  EXPECT_FALSE(manager().hud.semnulExclamariiMisiuniHartaMare.active());

  PassDays(1);
  // Read after the day has passed, so that only the answer can change it.
  const float colonists = state().nrOameni;
  AnswerAndClose(1);
  ReloadAndOpenMap();  // The answer was never saved, and neither was its reward.
  AnswerAndClose(1);
  // Three more and not six, although the answer was given twice, because the load undid the first.
  EXPECT_EQ(state().nrOameni, colonists + 3);

  PassDays(1);
  ReloadAndOpenMap();
  PassDays(1);
  EXPECT_FALSE(state().suntPlecatiInMisiune);
  EXPECT_TRUE(game.CanPress("ButonWeaponsDealer"));
}

TEST_F(EventTest, AFatalResultStaysUntilItIsClosedAndItsDiscoveryIsKept) {
  AnswerFatallyOnTheSecondDay();
  Tick();
  EXPECT_FALSE(state().suntExploratoriLookoutPost);
  EXPECT_EQ(Count("text:radio has gone silent"), 0);
  // The place found on the way appears on the map only after the result is closed.
  EXPECT_FALSE(game.CanPress("ButonWeaponsDealer"));
  EXPECT_TRUE(manager().hud.butonHartaMare.active()) << "while the result is still to be read";
  game.Press("ButonInchideRezultat");
  Tick();
  EXPECT_TRUE(game.CanPress("ButonWeaponsDealer"));
  EXPECT_FALSE(manager().hud.butonHartaMare.active());
}

TEST_F(EventTest, AFatalResultClosedAtOnceIsTheOnlyNewsOfTheLoss) {
  AnswerFatallyOnTheSecondDay();
  // No Tick comes between the answer and the close, so the loss is dealt with when the window is
  // already gone. The radio message must still not appear on top of it.
  game.Press("ButonInchideRezultat");
  Tick();
  EXPECT_FALSE(state().suntExploratoriLookoutPost);
  EXPECT_EQ(Count("text:radio has gone silent"), 0);
}

TEST_F(EventTest, TheBackKeyWaitsForTheAnswerAndThenClosesTheResultAsItsCloseDoes) {
  FormTeam();
  SetOut(1);
  PassDays(1);
  // Neither key may close the event or the map while an answer is due.
  for (const Key key : {Key::Escape, Key::Back}) game.PressKey(key);
  EXPECT_TRUE(game.CanPress("ButonRaspuns4")) << "the event waits for its answer";
  EXPECT_TRUE(game.CanPress("CloseBigMap")) << "and the map behind it stays open";

  Answer(4);
  game.PressKey(Key::Back);
  Tick();
  EXPECT_FALSE(state().suntEvenimenteMisiune);
  EXPECT_FALSE(game.CanPress("ButonInchideRezultat"));
  EXPECT_TRUE(game.CanPress("CloseBigMap")) << "the map stays open, as after the result's own button";

  // Jumps straight to the last event by writing it into the state, and the Tick opens its window.
  state().nrEveniment = kFinalEvent;
  state().suntEvenimenteMisiune = true;
  Tick();
  Answer(1);
  game.PressKey(Key::Escape);
  EXPECT_TRUE(game.WaitUntil([&] { return game.engine().sceneIndex() == kEndingScene; }, 10))
      << "the last event's result leads to the ending";
}

}  // namespace
}  // namespace dustwell
