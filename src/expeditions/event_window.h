#pragma once

#include "core/game_manager.h"
#include "expeditions/event_table.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"

namespace dustwell {

/// What a result lists under its story. Each label is shown and hidden together with the widget that holds it.
struct OutcomeSummary {
  Widget* list = nullptr;
  std::array<Label*, kResources.size()> goods{};  ///< In the order of `Resource`.
  Label* colonists = nullptr;
  Label* happiness = nullptr;
  Label* research = nullptr;
  Switchable teamLost;
};

/// The window in which an expedition event puts its question, takes one of four answers and tells the result.
class Misiuni_evenimente final : public Component {
 public:
  explicit Misiuni_evenimente(GameManager& manager) : manager_(manager) {}

  Label* title = nullptr;
  Image* imagineEveniment = nullptr;       ///< The picture of the event, then of its result.
  Label* textEveniment = nullptr;          ///< The question, then the result.
  Numbered<Label*, kAnswerCount> raspuns;  ///< The answers' labels.
  Switchable grupButoaneRaspuns;           ///< The answer buttons.
  Switchable butonInchideEveniment;        ///< The button that closes the result.
  OutcomeSummary summary;

  /// Sets the window up for the pending event, and discovers what that event reveals. Doing so twice is harmless.
  void CalculeazaRaspuns();

  /// The answers. Each takes effect at once, and only while the event awaits one.
  void ButonRaspuns1() { Answer(1); }
  void ButonRaspuns2() { Answer(2); }
  void ButonRaspuns3() { Answer(3); }
  void ButonRaspuns4() { Answer(4); }

  /// Closes the result: the journey goes on, or after the last event the ending begins.
  void ButonInchideRezultat();

 private:
  void ShowQuestion(const ExpeditionEvent& event);
  bool AwaitsAnswer() const;
  void Answer(int number);
  void ShowResult(const ExpeditionEvent& event, const EventAnswer& answer);
  void Apply(const Outcome& outcome);

  GameManager& manager_;
  float nrEveniment_ = 0;  ///< The event on show. The colony forgets its number as soon as the team is lost.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&Misiuni_evenimente::ButonRaspuns1> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&Misiuni_evenimente::ButonRaspuns2> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&Misiuni_evenimente::ButonRaspuns3> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&Misiuni_evenimente::ButonRaspuns4> = Stake::Costs;

}  // namespace dustwell
