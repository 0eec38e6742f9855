#pragma once

#include <array>

#include "core/game_manager.h"
#include "events/change.h"
#include "events/message_bubble.h"
#include "platform/ui/action.h"

namespace dustwell {

/// The message window. It shows the news or the question behind a bubble, and carries out the player's answer.
class codMesaje final : public Component {
 public:
  explicit codMesaje(GameManager& manager) : manager_(manager) {}

  Switchable panelMesaje;  ///< The whole window.
  Label* title = nullptr;
  Image* picture = nullptr;
  Label* txtMesaj = nullptr;          ///< The news, the question or its result.
  Switchable panel_mesaj_cu_raspuns;  ///< The yes and no buttons.
  Switchable closingRow;              ///< Takes their place when there is nothing to answer.
  std::array<ChangeView, 3> changes;  ///< What the answer brought and cost.

  /// Shows the message of the bubble with that full name.
  void Open(std::string_view bubbleName);

  // Buttons.

  void RaspunsDa() { Answer(Reply::Yes); }  ///< Yes.
  void RaspunsNu() { Answer(Reply::No); }   ///< No.
  /// Closes the message: frees its slot, releases the menu lock and saves.
  void InchideMesaj();

 private:
  /// Shows the news in a message slot.
  void Mesaj(int slot);
  /// Shows a question.
  void MesajeCuRaspuns(const Question& question);
  void OfferAnswers(bool offered);
  void ShowChanges(std::span<const Change> list);

  void Answer(Reply reply);
  /// Returns what has changed.
  std::vector<Change> Apply(const Consequence& consequence);
  /// Takes away the colonists who are lost, and returns how many there were to lose.
  int DistrugeOmDinColonie(const Consequence& consequence);
  /// Brings the colonists who join.
  void OameniDeInstantiat(int count);

  GameManager& manager_;
  std::optional<Bubble> numarBulaDeschisa_;  ///< The open bubble, until its message is closed or answered.
  bool lasaDeschis_ = false;                 ///< The next close leaves the window up, to show a result.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&codMesaje::RaspunsDa> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&codMesaje::RaspunsNu> = Stake::Costs;

}  // namespace dustwell
