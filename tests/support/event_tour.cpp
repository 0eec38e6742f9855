/*
 * Puts one event screen after another up in a running game and calls the visitor while each is
 * showing. Messages are posted and then opened by tapping their bubble, encounters by tapping a
 * camp, and rigged draws choose which result follows. The tours share one colony, so what one of
 * them changes is still there for the next.
 */
#include "support/event_tour.h"

#include <fmt/core.h>

#include <set>

#include "core/game_manager.h"
#include "events/questions.h"

namespace dustwell {
namespace {

/// Enough for every loss to be suffered in full.
constexpr int kExtraColonists = 20;

/// The lowest roll of each band of the answers' dice. The smaller die has only 9 faces.
constexpr int kAnswerRolls[] = {1, 5, 9, 19};

/// One kind of encounter outcome.
struct Outcome {
  std::string_view name;
  int roll;
  int texts;
};

// The rolls are not in rising order: attack, on 63, stands after flee, on 71, so that the outcome
// which starts an attack is toured last.
constexpr Outcome kOutcomes[] = {{"talk", 0, 13},   {"trade", 31, 7}, {"join", 51, 5},  {"killed", 57, 3},
                                 {"learn", 67, 16}, {"flee", 71, 1},  {"attack", 63, 1}};

/// Lifts the rigs that were set during its life.
class RigScope {
 public:
  explicit RigScope(Driver& game) : random_(game.engine().random), earlier_(random_.rig) {}
  RigScope(const RigScope&) = delete;
  ~RigScope() { random_.rig = earlier_; }

 private:
  // Has to stay declared before `earlier_`, whose initialiser reads the rig through it.
  Random& random_;
  decltype(Random::rig) earlier_;
};

void OpenMessage(Driver& game, float code) {
  DeliverMessage(game, code);
  const std::string bubble = IsQuestion(code) ? QuestionBubbleName(1, code) : NewsBubbleName(1);
  game.Tap(game.FindObject(bubble + std::string(kCloneSuffix)));
}

void TourResults(Driver& game, const Question& question, std::string_view answer, const ScreenVisitor& visit) {
  std::set<std::vector<std::string>> seen;
  // A roll of 19 gives 19 on the large die and 9 on the small one; a roll of 5 gives 5 on both.
  for (const int roll : kAnswerRolls) {
    OpenMessage(game, question.code);
    const RigScope scope(game);
    game.Rig(1, 19, roll);
    game.Rig(1, 9, std::min(roll, 9));
    game.Press(answer);
    game.colony().mesajeInJoc = 0;  // What follows up an answer is news, which has its own tour.
    if (!game.CanPress("InchideMesaj")) continue;
    // Rolls that lead to the same texts are visited once, under the lowest of them: if 1 and 5
    // read alike, only the name ending in 1 is used.
    if (seen.insert(game.TextsOnScreen()).second) visit(fmt::format("question.{}.{}.{}", question.slug, answer, roll));
    game.Press("InchideMesaj");
  }
}

}  // namespace

void TourNews(Driver& game, const ScreenVisitor& visit) {
  for (const MessageText& news : MessageTexts()) {
    const RigScope scope(game);
    // Compares addresses, not texts: the first entry among those that share a code gets a draw of
    // 5, a later one 0.
    const bool firstWording = &news == &TextsOfCode(CodeOf(news.message)).front();
    game.Rig(0, 5, firstWording ? 5 : 0);
    if (news.guard) game.colony().*news.guard = false;
    OpenMessage(game, CodeOf(news.message));
    visit(std::string(news.key));
    game.Press("InchideMesaj");
  }
}

void TourQuestions(Driver& game, const ScreenVisitor& visit) {
  GameManager::instance->AddColonists(kExtraColonists, {});
  for (const Question& question : Questions()) {
    OpenMessage(game, question.code);
    visit(fmt::format("question.{}", question.slug));
    // Closed unanswered; `TourResults` delivers the question anew for every roll.
    game.Press("InchideMesaj");
    for (const std::string_view answer : {"RaspunsDa", "RaspunsNu"}) TourResults(game, question, answer, visit);
  }
}

void TourEncounters(Driver& game, const ScreenVisitor& visit) {
  GameManager::instance->AddColonists(kExtraColonists, {});
  game.colony().cercetareIluminat = false;  // A question may have taught it.
  Object& camp = PitchCamp(game);
  game.Tap(camp);
  visit("encounter");
  game.Press("BTN_LasaInPace");
  camp.Destroy();

  for (const Outcome& outcome : kOutcomes) {
    for (int text = 0; text < outcome.texts; ++text) {
      game.Tap(PitchCamp(game));
      const RigScope scope(game);
      game.Rig(0, 99, outcome.roll);
      // The second draw picks the text. Talk has 13, so 0 to 12 is rigged to each in turn, and the
      // names run from talk.1 to talk.13.
      game.Rig(0, outcome.texts - 1, text);
      game.Press("BTN_Contacteaza");
      visit(fmt::format("encounter.{}.{}", outcome.name, text + 1));
      game.Press("CanvasOameniInTreacat.InchideMeniul");
    }
  }
}

void TourEvents(Driver& game, const ScreenVisitor& visit) {
  TourNews(game, visit);
  TourQuestions(game, visit);
  TourEncounters(game, visit);
}

void DeliverMessage(Driver& game, float code) {
  GameManager::instance->Post(static_cast<Message>(code));
  // A delay already below zero lets the single step below bring the bubble out, which
  // `OpenMessage` looks for straight afterwards.
  game.colony().timpDelay = -1;
  game.Steps(1);
}

Object& PitchCamp(Driver& game) {
  return game.scene().Instantiate(GameManager::instance->templates.OameniInTreacat, {15, 0});
}

}  // namespace dustwell
