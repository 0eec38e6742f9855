/*
 * Runs an expedition event from question to closed result. CalculeazaRaspuns copies the pending
 * event's number, shows its question and unlocks what meeting it reveals; one answer is then
 * accepted, shown and applied to the colony; closing the result clears the event's flags. The
 * flags in the colony's state decide whether an answer still counts, while the window's own copy
 * of the number carries the event through to the closing step.
 */
#include "expeditions/event_window.h"

#include <fmt/core.h>

#include "core/destinations.h"
#include "platform/base/numbers.h"
#include "platform/engine/engine.h"
#include "shell/i18n.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

void Unlock(ColonyState& state, std::optional<BuildingType> building) {
  if (building) state.*InfoOf(*building).research = true;
}

// Hides the whole row when there is nothing to gain, by switching the widget that holds the label.
void ShowGain(Label& label, float gain) {
  label.text = "+" + FormatGeneral(gain);
  label.parent()->SetActive(gain > 0);
}

void Summarise(const OutcomeSummary& summary, const ExpeditionEvent& event, const Outcome& outcome) {
  summary.list->Show();
  // An outcome lists only the goods it gives, so every row is cleared first; otherwise rows from
  // an earlier result would stay. After "use_rope" just Energy "+7" and Meals "+12" remain among
  // the goods.
  for (Label* label : summary.goods) ShowGain(*label, 0);
  for (const auto& [resource, amount] : outcome.goods) {
    ShowGain(*summary.goods[static_cast<std::size_t>(resource)], amount);
  }
  ShowGain(*summary.colonists, static_cast<float>(outcome.colonists));
  ShowGain(*summary.happiness, outcome.happiness);

  // There is one label for two sources, and the answer's own building takes precedence over the
  // one that the event teaches.
  const std::optional<BuildingType> unlocked = outcome.research ? outcome.research : event.teaches;
  summary.research->parent()->SetActive(unlocked.has_value());
  if (unlocked) I18n::Write(*summary.research, fmt::format("building.{}", InfoOf(*unlocked).slug));
  summary.teamLost.SetActive(outcome.team != TeamFate::Lives);
}

}  // namespace

void Misiuni_evenimente::CalculeazaRaspuns() {
  ColonyState& state = manager_.state;
  if (state.suntEvenimenteMisiune) {
    nrEveniment_ = state.nrEveniment;
    grupButoaneRaspuns.Show();
    butonInchideEveniment.Hide();
  }
  const ExpeditionEvent* event = FindExpeditionEvent(nrEveniment_);
  if (!event) return;

  ShowQuestion(*event);
  for (const Destination& destination : kDestinations) {
    // Several destinations may share one event, so the loop doesn't stop at the first match.
    if (static_cast<float>(destination.discoveredBy) == nrEveniment_) state.misiuneAflata[destination.number] = true;
  }
  Unlock(state, event->teaches);
}

void Misiuni_evenimente::ShowQuestion(const ExpeditionEvent& event) {
  imagineEveniment->sprite = fmt::format("expedition/{}", event.picture);
  I18n::Write(*title, fmt::format("expedition.{}.title", event.slug));
  I18n::Write(*textEveniment, fmt::format("expedition.{}.text", event.slug));
  for (int number = 1; number <= kAnswerCount; ++number) {
    I18n::Write(*raspuns[number], fmt::format("expedition.{}.{}.answer", event.slug, event.answers[number].slug));
  }
  summary.list->Hide();
}

bool Misiuni_evenimente::AwaitsAnswer() const {
  const ColonyState& state = manager_.state;
  return state.suntEvenimenteMisiune && !state.eventAnswered;
}

void Misiuni_evenimente::Answer(int number) {
  if (!AwaitsAnswer()) return;
  butonInchideEveniment.Show();
  // The buttons are swapped before the event is looked up, so even an unknown number leaves the
  // player a way to close the window.
  grupButoaneRaspuns.Hide();
  const ExpeditionEvent* event = FindExpeditionEvent(nrEveniment_);
  if (!event) return;

  const EventAnswer& answer = event->answers[number];
  ShowResult(*event, answer);
  Apply(answer.outcome);
}

void Misiuni_evenimente::ShowResult(const ExpeditionEvent& event, const EventAnswer& answer) {
  imagineEveniment->sprite = fmt::format("expedition/{}", answer.picture);
  I18n::Write(*textEveniment, fmt::format("expedition.{}.{}.result", event.slug, answer.slug));
  Summarise(summary, event, answer.outcome);
}

void Misiuni_evenimente::Apply(const Outcome& outcome) {
  ColonyState& state = manager_.state;
  // From here AwaitsAnswer is false, so a second tap can't pay out again.
  state.eventAnswered = true;
  Receive(state, outcome.goods);
  manager_.AddColonists(outcome.colonists, state.punctRandomOameniInTreacat);
  state.Rfericire += outcome.happiness;
  Unlock(state, outcome.research);
  // Both kinds of loss set these flags; LostInSilence merely skips the sound below. Goods and
  // colonists have already been granted, even when the team dies.
  if (outcome.team != TeamFate::Lives) state.auMuritInMisiune = state.lossTold = true;
  if (outcome.team == TeamFate::Lost) manager_.Play(Sound::SoundMoarte);
}

void Misiuni_evenimente::ButonInchideRezultat() {
  ColonyState& state = manager_.state;
  state.suntEvenimenteMisiune = false;
  state.fereastraEvenimentDeschisa = false;
  state.eventAnswered = false;
  state.aFostVazutaMisiunea = false;
  manager_.hud.semnulExclamariiMisiuniHartaMare.Hide();
  // The result of a fatal answer was the last thing on the map for a team that is gone.
  if (!state.suntExploratoriLookoutPost) manager_.hud.butonHartaMare.Hide();
  // Tests the window's own copy, since the colony's number may be gone by now.
  if (nrEveniment_ == kFinalEvent) engine().LoadScene(kEndingScene);
}

}  // namespace dustwell
