/*
 * Turns the test player's decisions into taps on named objects and buttons. An action opens its
 * window, presses through it and closes it again, so that the next can start from a clear screen.
 * Targets in the world go through Tap, which reports false when they are covered, and the action
 * is then skipped. Buttons go through Press, and the driver throws PlayError when one can't be
 * reached, so those that may be absent are first asked for with CanPress.
 */
#include "player/hands.h"

#include <fmt/core.h>

#include <algorithm>

#include "construction/buildables.h"
#include "core/game_manager.h"
#include "events/message_bubble.h"
#include "facilities/trade_goods.h"
#include "platform/scene/tap_area.h"
#include "shell/scene_numbers.h"

namespace dustwell {
namespace {

// Game time, not steps: WaitUntil adds the time scale at each step, so at a scale of 5 this runs
// out in a fifth of the steps.
constexpr float kPatienceSeconds = 10;

/// In the order of `Category`.
constexpr std::string_view kBuildTabs[] = {"RefreshOameni", "RefreshAdunareResurse", "RefreshProductie",
                                           "RefreshAparare"};

std::string CloneOf(std::string_view name) { return fmt::format("{}{}", name, kCloneSuffix); }

std::string_view ButtonFor(Resource goods) {
  // The search result is used unchecked, so the goods must be listed in kTradeGoods.
  return std::ranges::find(kTradeGoods, goods, &TradeGood::resource)->button;
}

/// A grid on which no building hides another, nearest plot first.
std::vector<Vec2> PlotsAround(Vec2 near) {
  constexpr float kPlotSize = 2.5f;
  constexpr int kPlotsEachWay = 4;
  std::vector<Vec2> plots;
  for (int row = -kPlotsEachWay; row <= kPlotsEachWay; ++row) {
    for (int column = -kPlotsEachWay; column <= kPlotsEachWay; ++column) {
      plots.push_back(Vec2{static_cast<float>(column), static_cast<float>(row)} * kPlotSize);
    }
  }
  // The 9 by 9 grid spans -10 to 10 on both axes. Plots equally far from the target keep their row
  // order, so the same call tries them in the same sequence.
  std::ranges::stable_sort(plots, {}, [near](Vec2 plot) { return Distance(plot, near); });
  return plots;
}

}  // namespace

Hands::Hands(Driver& game) : game_(game) {
  Press("NewGame");
  // A timeout is not reported here; the press that follows throws if the tutorial's button is
  // still out of reach.
  game_.WaitUntil([this] { return game_.engine().sceneIndex() == kColonyScene; }, kPatienceSeconds);
  Press("TutorialInceputulJocului");
}

bool Hands::AtTheEnding() const { return game_.engine().sceneIndex() == kEndingScene; }

void Hands::SpeedUp() { Press("VitezaX5"); }

void Hands::PickUpGifts() {
  if (Tap("Pumpkin")) Press("CloseGift");
  Tap(CloneOf("obiect_drop_fum"));
}

void Hands::ReadMessages(const std::function<Reply(const Question&)>& answer) {
  for (int slot = 1; slot <= kMessageSlots; ++slot) {
    if (Tap(CloneOf(NewsBubbleName(slot)))) Press("InchideMesaj");
    for (const Question& question : Questions()) {
      // A slot's bubble is named after its question's code, so each code is tried until one takes
      // the tap.
      if (!Tap(CloneOf(QuestionBubbleName(slot, question.code)))) continue;
      Press(answer(question) == Reply::Yes ? "RaspunsDa" : "RaspunsNu");
      // Not every answer leaves a message to close, and pressing a missing button would throw.
      if (game_.CanPress("InchideMesaj")) Press("InchideMesaj");
    }
  }
}

void Hands::Research(const Technology& technology) {
  Press("OpenResearch");
  PressWhenOffered(technology.selector);
  PressWhenOffered("ButonCerceteaza");
  Press("InchideFereastraCercetareLegiBTN");
}

void Hands::AdoptDog() {
  Press("OpenResearch");
  Press("RefreshInfoLegislatie");
  Press("PlusCaini");
  Press("InchideFereastraCercetareLegiBTN");
}

void Hands::Build(BuildingType type, Vec2 near) {
  const Buildable& item = *std::ranges::find(Buildables(), type, &Buildable::type);
  Press("OpenConstructionMenu");
  Press(kBuildTabs[static_cast<std::size_t>(item.category)]);
  Press(item.place);
  // Drags the new building from plot to plot until mergeConstruit says that it may stand there. If
  // no plot will do, the confirm button decides below, and cancelling still closes the placement.
  for (const Vec2 plot : PlotsAround(near)) {
    game_.Drag(game_.FindObject("tag:build"), plot);
    if (colony().mergeConstruit) break;
  }
  // The generator may have burnt some of the price in the meantime.
  Press(game_.CanPress(item.confirm) ? item.confirm : "AnuleazaConstructiaCasa1");
}

void Hands::StaffBuilding(int slot, int workers) {
  // The sign picks the button and the size the number of presses: 3 wanted with 5 there gives -2,
  // two withdrawals. At 0 the building is not even tapped.
  const int change = workers - HeadCount(colony().NumarAngajatiNecesari[slot]);
  if (change == 0 || !Tap(CloneOf(InstanceName(FindBuilding(colony().NumeCladire[slot])->type, slot)))) return;
  ChangeWorkers(change, "AngajeazaOameniPlus", "AngajeazaOameniMinus");
  Press("InchideMeniuCladire");
}

void Hands::StaffDeposit(int number, int workers) {
  const int change = workers - HeadCount(colony().deposits[number].hired);
  if (change == 0 || !Tap(fmt::format("Deposit{}", number))) return;
  ChangeWorkers(change, "AngajeazaPlus", "AngajeazaMinus");
  Press("InchideMeniul");
}

void Hands::BuryTheDead() {
  if (!Tap(CloneOf(InfoOf(BuildingType::Graveyard).prefix))) return;
  if (game_.CanPress("IngroapaCadavre")) Press("IngroapaCadavre");
  Press("InchideMeniuCladire");
}

void Hands::BuildGenerator(int level) {
  if (!Tap("GeneratorApa")) return;
  Press(fmt::format("ButonNiv{}", level));
  Press("InchideMeniul");
}

void Hands::RunGenerator() {
  if (!Tap("GeneratorApa")) return;
  if (game_.CanPress("PornesteGenerator")) {
    // The level is chosen before the start, and only when a start is possible.
    Press(fmt::format("ButonNiv{}", HeadCount(colony().nivelCladireApa)));
    Press("PornesteGenerator");
  }
  Press("InchideMeniul");
}

void Hands::Buy(Resource goods, int energy) {
  Press("OpenExchange");
  Press("btnCumpara");
  Press(ButtonFor(goods));
  Offer(energy, colony().Rcurent);
  Press("PlaseazaComanda");
  Press("InchideMeniul");
}

void Hands::SellForEnergy(Resource goods, int amount) {
  if (!Tap(CloneOf(InfoOf(BuildingType::Market).prefix))) return;
  // The window has a buying and a selling side, and each tab must be open before its goods are
  // picked.
  Press("btnCumpara");
  Press(ButtonFor(Resource::Energy));
  Press("btnVinde");
  Press(ButtonFor(goods));
  Offer(amount, Stock(colony(), goods));
  Press("PlaseazaComanda");
  Press("InchideMeniul");
}

void Hands::FormTeam() {
  if (!Tap(CloneOf(InfoOf(BuildingType::LookoutPost).prefix))) return;
  if (game_.CanPress("CerceteazaExploratoriBTN")) Press("CerceteazaExploratoriBTN");
  Press("InchideMeniul");
}

void Hands::SendTeam(const Destination& destination, int supplyDays) {
  Press("OpenBigMap");
  PressWhenOffered(destination.operation);
  Press("OpenSupplies");
  Press("BTNadaugaZI", supplyDays);
  Press("BTNpregatesteResursele");
  Press("BTNpleacaInMisiune");
  Press("CloseBigMap");
}

void Hands::AnswerTeam(int answer) {
  Press("OpenBigMap");
  PressWhenOffered(fmt::format("ButonRaspuns{}", answer));
  Press("ButonInchideRezultat");
  // An answer can end the game, and the ending scene has no map to close.
  if (!AtTheEnding()) Press("CloseBigMap");
}

void Hands::RecallTeam() {
  Press("OpenBigMap");
  Press("BTNcheamaInapoiDinMisiune");
  Press("CloseBigMap");
}

bool Hands::Tap(std::string_view name) {
  Object* object = game_.scene().Find(name);
  const TapArea* area = object ? object->Get<TapArea>() : nullptr;
  // Only the topmost tap area at the object's centre counts as tapped; anything over that point
  // makes the action wait for a later turn.
  if (!area || TapAreaAt(game_.scene(), area->WorldBounds().Center()) != area) return false;
  game_.Tap(*object);
  return true;
}

void Hands::Press(std::string_view button, int times) {
  // Zero or a negative count presses nothing, which Offer relies on.
  for (int i = 0; i < times; ++i) game_.Press(button);
}

void Hands::PressWhenOffered(std::string_view button) {
  game_.WaitUntil([&] { return game_.CanPress(button); }, kPatienceSeconds);
  Press(button);
}

void Hands::ChangeWorkers(int change, std::string_view hire, std::string_view withdraw) {
  Press(change > 0 ? hire : withdraw, std::abs(change));
}

// Keeps its own count of the offer, so RaisedOffer must match what PlusResursa does. The loop may
// overshoot: if 13 is wanted and the raises reach 20, seven presses of MinusResursa bring it back.
// Where stock ends the loop at 30 of 50, the difference is -20 and nothing is taken off.
void Hands::Offer(int amount, float stock) {
  float offer = 0;
  for (; offer < std::min(static_cast<float>(amount), stock); offer = RaisedOffer(offer, stock)) Press("PlusResursa");
  Press("MinusResursa", static_cast<int>(offer) - amount);
}

}  // namespace dustwell
