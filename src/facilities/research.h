#pragma once

#include <functional>
#include <vector>

#include "core/game_manager.h"
#include "core/technologies.h"
#include "platform/ui/action.h"
#include "platform/ui/widgets.h"
#include "shell/attention.h"

namespace dustwell {

/// The research screen: technologies in columns that open tier by tier, bought with energy. It also has the window's
/// dismissal of a colonist.
class CercetareAfiseaza final : public Component {
 public:
  /// One for each tier, and one that opens when nothing is left to research.
  static constexpr int kColumnCount = kTierCount + 1;

  struct TechnologyWidgets {
    Sprite picture;
    Switchable knownMark;
    /// What a purchase tints, on its own button and on those that lead to the building that it opens.
    std::vector<Color*> newItemMarks;
  };

  Numbered<Switchable, kColumnCount> coloana;  ///< The columns.
  Numbered<TechnologyWidgets, kTechnologyCount> technologies;
  std::function<void(int tier)> showCurrentTier;

  Switchable fereastraCerceteaza;   ///< The details of the selected technology.
  Image* imagineCladire = nullptr;  ///< Its picture.
  Label* name = nullptr;
  Label* description = nullptr;
  Switchable happinessBonus;
  Label* happinessFigure = nullptr;
  Switchable txtResurseNecesare;  ///< The words that go with its cost.
  Switchable imgResursa1;         ///< The energy icon.
  Label* txtResursa1 = nullptr;   ///< The cost.
  Switchable butonCerceteaza;     ///< Research button.
  Switchable BTNSpreEnergie;      ///< Go-to-energy button, in its place while energy is short.
  Switchable lockedNote;          ///< In their place while the technology's column is still locked.

  explicit CercetareAfiseaza(GameManager& manager) : manager_(manager) {}

  void Start() override;
  /// While the screen is open, it shows the colony as it is in every frame.
  void LateUpdate(float dt) override;

  void DeschideFereastraCercetare() { fereastraCercetareDeschisa_ = true; }  ///< The screen is opened.
  void InchideFereastraCercetare();                                          ///< The screen is closed.
  void InchideFereastraCercetareLegiBTN();                                   ///< The whole window is closed.

  /// Shows what the technology does, and its price; a locked one also shows what it waits for, and is not for sale.
  void Select(const Technology& technology);
  void ButonCerceteaza();           ///< Buys the selected technology.
  Refusal PurchaseRefusal() const;  ///< Its check.
  void KickColonist();

 private:
  bool Known(const Technology& technology) const { return manager_.state.*technology.flag; }
  bool CanBuy(const Technology& technology) const;
  /// The first tier with something left to research, or the last column when there is none.
  int CurrentTier() const;
  /// Its column is open: every technology of the tiers before it is known.
  bool Unlocked(const Technology& technology) const { return technology.tier <= CurrentTier(); }
  void ShowProgress();
  void ShowOffer(const Technology& technology);

  GameManager& manager_;
  bool fereastraCercetareDeschisa_ = false;                 ///< The screen is open.
  const Technology* cerceteazaObiectulSelectat_ = nullptr;  ///< The selection.
};

// What the buttons put at stake.
template <>
inline constexpr Stake kStakeOf<&CercetareAfiseaza::ButonCerceteaza> = Stake::Costs;
template <>
inline constexpr Stake kStakeOf<&CercetareAfiseaza::KickColonist> = Stake::Destroys;
template <>
inline constexpr auto kCheckOf<&CercetareAfiseaza::ButonCerceteaza> = &CercetareAfiseaza::PurchaseRefusal;

}  // namespace dustwell
