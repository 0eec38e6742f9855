/*
 * Drives the message window from a bubble's name to the result of an answer. Opening resets the
 * window, parses the name and fills in the news or the question. An answer is drawn, applied to
 * the colony and listed as changes, then goes through the same close as the button. The open
 * bubble, held as an optional, tells whether there is still something to answer, and a flag keeps
 * the window visible over one close.
 */
#include "events/message_window.h"

#include <fmt/core.h>

#include "shell/i18n.h"

namespace dustwell {
namespace {

constexpr std::string_view kCouncilPicture = "encounters/council";
constexpr std::string_view kMourningPicture = "encounters/mourning";

std::string_view PictureOf(Message message) {
  switch (message) {
    case Message::Attack:
      return "encounters/attack";
    case Message::PassersBy:
      return "encounters/camp";
    case Message::Newcomers:
      return "encounters/newcomers";
    case Message::NewYear:
      return kCouncilPicture;
    case Message::Sandstorm:
      return "encounters/sandstorm";
    case Message::HomelessDeath:
    case Message::HomelessDeaths:
    case Message::DiedOfHunger:
    case Message::DiedOfThirst:
    case Message::UnburiedDead:
    case Message::Burial:
      return kMourningPicture;
    default:
      return "encounters/news";
  }
}

std::string KeyOf(const Question& question, std::string_view part) {
  return fmt::format("question.{}.{}", question.slug, part);
}

}  // namespace

void codMesaje::Open(std::string_view bubbleName) {
  panelMesaje.Show();
  OfferAnswers(false);
  ShowChanges({});

  numarBulaDeschisa_ = ParseBubbleName(bubbleName);
  // An unknown name leaves the window up with its closing row, so the player can still close it
  // and release the menu lock.
  if (!numarBulaDeschisa_) return;
  if (const Question* question = numarBulaDeschisa_->question) {
    manager_.QuestionRead(question->code);
    MesajeCuRaspuns(*question);
  } else {
    Mesaj(numarBulaDeschisa_->slot);
  }
}

void codMesaje::Mesaj(int slot) {
  const MessageText* news = FindMessageText(manager_.state.textMesaj[slot]);
  if (!news) return;
  picture->sprite = PictureOf(news->message);
  I18n::Write(*title, "message.title");
  I18n::Write(*txtMesaj, news->key);
}

void codMesaje::MesajeCuRaspuns(const Question& question) {
  picture->sprite = kCouncilPicture;
  I18n::Write(*title, KeyOf(question, "title"));
  I18n::Write(*txtMesaj, KeyOf(question, "text"));
  OfferAnswers(true);
}

void codMesaje::OfferAnswers(bool offered) {
  panel_mesaj_cu_raspuns.SetActive(offered);
  closingRow.SetActive(!offered);
}

void codMesaje::ShowChanges(std::span<const Change> list) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i].Show(i < list.size() ? std::optional(list[i]) : std::nullopt);
  }
}

void codMesaje::InchideMesaj() {
  manager_.InchideMeniu();
  OfferAnswers(false);
  // Emptying the bubble lets a second close pass without clearing a slot, and lets Answer see that
  // nothing is open.
  if (const auto bubble = std::exchange(numarBulaDeschisa_, std::nullopt)) {
    manager_.state.textMesaj[bubble->slot].clear();
  }
  // An answer with a result closes twice: the first pass, from Answer, resets the flag and keeps
  // the window; the second, from the closing row, hides it.
  if (!std::exchange(lasaDeschis_, false)) panelMesaje.Hide();
  manager_.SavePlayer();
}

void codMesaje::Answer(Reply reply) {
  // Once answered, the question is no longer open, and a second answer would only close its result.
  const Question* question = numarBulaDeschisa_ ? numarBulaDeschisa_->question : nullptr;
  if (!question) return;
  const Consequence consequence = DrawConsequence(*question, reply, manager_.state, random());
  ShowChanges(Apply(consequence));
  if (consequence.deathCry) picture->sprite = kMourningPicture;
  // An empty result, as from a no to "signal", hides the window at once.
  lasaDeschis_ = !consequence.result.empty();
  if (lasaDeschis_) I18n::Write(*txtMesaj, KeyOf(*question, consequence.result));
  InchideMesaj();
}

std::vector<Change> codMesaje::Apply(const Consequence& consequence) {
  ColonyState& state = manager_.state;
  state.Rapa += consequence.water;
  state.Rlemn += consequence.wood;
  state.Rcurent += consequence.energy;
  state.Rfericire += consequence.happiness;
  // Losses come before arrivals, so no newcomer can be among them. The count returned may be below
  // consequence.lost, and the figure shown uses it.
  const int lost = DistrugeOmDinColonie(consequence);
  OameniDeInstantiat(consequence.joining);
  if (consequence.deathCry) manager_.Play(Sound::SoundMoarte);
  if (consequence.unlocks) state.*consequence.unlocks = true;
  if (consequence.followUp) manager_.Post(*consequence.followUp);

  // The order is also the priority: ShowChanges has three views and would drop a fourth change.
  // "collapse" fills them with colonists -1, water -2 and wood -5.
  std::vector<Change> made{Change::Colonists(consequence.joining - lost),
                           Change::Of(Resource::Energy, consequence.energy),
                           Change::Of(Resource::Water, consequence.water), Change::Of(Resource::Wood, consequence.wood),
                           Change::Happiness(consequence.happiness)};
  std::erase_if(made, [](const Change& change) { return change.amount == 0; });
  return made;
}

// Bodies and the death cry are separate: "ambush" has the cry, yet its two lost are removed
// without bodies.
int codMesaje::DistrugeOmDinColonie(const Consequence& consequence) {
  return consequence.leavesBodies ? manager_.KillColonists(consequence.lost)
                                  : manager_.RemoveColonists(consequence.lost);
}

void codMesaje::OameniDeInstantiat(int count) {
  // They walk in from the north-east, each from a spot of their own.
  for (int i = 0; i < count; ++i) manager_.AddColonists(1, {random().Whole(14, 15), random().Whole(8, 11)});
}

}  // namespace dustwell
