// What can come of meeting the passers-by, short of an attack.

#include <fmt/core.h>

#include <algorithm>

#include "core/technologies.h"
#include "events/encounter_dialog.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace dustwell {
namespace {

// Tails of text keys: Conclude puts "encounter." in front, so "trade.scales" is looked up as
// "encounter.trade.scales". The pick changes the wording, not the outcome.
constexpr std::string_view kTradeTexts[] = {"trade.mechanic", "trade.brothers", "trade.solar_hat", "trade.children",
                                            "trade.scales",   "trade.wedding",  "trade.gestures"};
constexpr std::string_view kJoinTexts[] = {"join.cart", "join.family", "join.references", "join.laughter",
                                           "join.one_night"};
constexpr std::string_view kKilledTexts[] = {"killed.open_hands", "killed.tea", "killed.frightened"};

constexpr int kEnvoys = 2;
constexpr Resource kLeftBehind[] = {Resource::Metal, Resource::RawFood, Resource::Tools, Resource::Energy};

/// What passers-by can teach, in the order in which they do.
constexpr bool ColonyState::*kLessons[] = {
    &ColonyState::cercetareAdMancare, &ColonyState::cercetareCimitir,      &ColonyState::cercetarePompaApa,
    &ColonyState::cercetareAdLemne,   &ColonyState::cercetareAdNisip,      &ColonyState::cercetareAdFier,
    &ColonyState::cercetareUnelte,    &ColonyState::cercetareCherestea,    &ColonyState::cercetareCantina,
    &ColonyState::cercetareIluminat,  &ColonyState::cercetareDepozit,      &ColonyState::cercetareCasa2,
    &ColonyState::cercetareMarket,    &ColonyState::cercetareSistemRacire, &ColonyState::cercetarePostMilitie,
};

/// Something that passers-by tell, and what comes of hearing it.
struct Rumour {
  std::string_view text;
  int leaving = 0;  ///< Colonists.
  int joining = 0;  ///< Strangers.
  float happiness = 0;
  float woodStolen = 0;  ///< At most.
};

// Fields left out stay 0, which the outcome takes as nothing to do, so "talk.rain" is only words.
// No row sets both leaving and woodStolen, since both would fill the same section of the report.
constexpr Rumour kRumours[] = {
    {.text = "talk.coast", .leaving = 3, .happiness = -5},
    {.text = "talk.sister", .leaving = 1},
    {.text = "talk.old_friends", .joining = 2, .happiness = 2},
    {.text = "talk.rain"},
    {.text = "talk.ship"},
    {.text = "talk.date"},
    {.text = "talk.goat"},
    {.text = "talk.towns", .happiness = -5},
    {.text = "talk.planes"},
    {.text = "talk.long_story", .woodStolen = 20},
    {.text = "talk.directions", .joining = 2},
    {.text = "talk.old_map"},
    {.text = "talk.dustwell"},
};

int DrawPartySize(Random& random) { return random.Between(2, 3); }

/// Meals if they cover the price, or else raw food, as far as it goes.
Amount FoodFor(float price, const ColonyState& state) {
  // One stock pays alone. At a price of 10, 12 meals give 10 meals; 4 meals and 6.2 raw food give
  // 6 raw food, and the meals stay untouched.
  if (state.Rmancare >= price) return {Resource::Meals, price};
  return {Resource::RawFood, std::clamp(RoundHalfEven(state.RmancareBruta), 0.0f, price)};
}

const Technology* NextLesson(const ColonyState& state) {
  // Goes by the order of kLessons, not by what was taught last: with the first and third known,
  // the second comes next. Each flag listed there needs an entry in kTechnologies, because the
  // search result is used without a check for the end.
  for (const auto flag : kLessons) {
    if (!(state.*flag))
      return std::find_if(kTechnologies.begin(), kTechnologies.end(),
                          [&](const Technology& technology) { return technology.flag == flag; });
  }
  return nullptr;
}

}  // namespace

void CanvasOameniInTreacat::PrimesteResurse() {
  // Energy and price are rolled apart, and the energy comes in full even if the food falls short
  // of the price.
  const float energy = random().Whole(1, 14);
  const Amount food = FoodFor(random().Whole(3, 14), manager_.state);
  Conclude({.picture = "encounters/trade",
            .text = random().Pick(kTradeTexts),
            .given = AddToStock(food.resource, -food.quantity),
            .received = AddToStock(Resource::Energy, energy)});
}

void CanvasOameniInTreacat::PrimesteTehnologii() {
  constexpr std::string_view kPicture = "encounters/lesson";
  const Technology* lesson = NextLesson(manager_.state);
  // Having nothing to teach is still an outcome: it is told and the camp goes, with the technology
  // section hidden.
  if (!lesson) return Conclude({.picture = kPicture, .text = "learn.nothing_new"});

  manager_.state.*lesson->flag = true;
  // Kept in a local because the report only views it and Conclude still has to read it.
  const std::string text = fmt::format("learn.{}", lesson->slug);
  Report report{.picture = kPicture, .text = text, .technology = lesson->slug};
  // The pump fitters stay on.
  if (lesson->flag == &ColonyState::cercetarePompaApa) report.received = Welcome(DrawPartySize(random()));
  Conclude(report);
}

void CanvasOameniInTreacat::SeAlaturaColoniei() {
  const int strangers = DrawPartySize(random());
  Conclude({.picture = "encounters/newcomers", .text = random().Pick(kJoinTexts), .received = Welcome(strangers)});
}

void CanvasOameniInTreacat::UcideOameniiTrimisi() {
  // These are deaths, so they go through KillColonists and not DistrugeOmDinColonie, by which
  // people just leave. The figure is the count returned, which may be below kEnvoys.
  Conclude({.picture = "encounters/mourning",
            .text = random().Pick(kKilledTexts),
            .given = Change::Colonists(-manager_.KillColonists(kEnvoys))});
  manager_.Play(Sound::SoundMoarte);
}

void CanvasOameniInTreacat::Fug() {
  // Drawn once, because the picture and the stock must agree on the goods. The formatted picture
  // name is a temporary that lives until Conclude returns.
  const Resource goods = random().Pick(kLeftBehind);
  // The picture shows what they left, and nothing else.
  Conclude({.picture = fmt::format("encounters/flight_{}", InfoOf(goods).slug),
            .text = "flee",
            .received = AddToStock(goods, random().Whole(1, 5))});
}

void CanvasOameniInTreacat::DoarInformatiiIrelevante() {
  ColonyState& state = manager_.state;
  const Rumour& rumour = random().Pick(kRumours);
  Report report{.picture = "encounters/rumours", .text = rumour.text};
  if (rumour.leaving > 0) report.given = DistrugeOmDinColonie(rumour.leaving);
  if (rumour.joining > 0) report.received = Welcome(rumour.joining);
  if (rumour.woodStolen > 0) {
    // No more wood goes than there is: a stock of 12 loses 12, one of 50 loses 20, and one below
    // zero loses nothing.
    report.given = AddToStock(Resource::Wood, -std::clamp(state.Rlemn, 0.0f, rumour.woodStolen));
  }
  if (rumour.happiness != 0) {
    // Added by hand because Change::Happiness only describes a change, while Welcome and
    // AddToStock also carry theirs out.
    state.Rfericire += rumour.happiness;
    report.happiness = Change::Happiness(rumour.happiness);
  }
  Conclude(report);
}

void CanvasOameniInTreacat::PrimesteInformatiiDespreHartaMare() {
  deznodamantIMG->sprite = "encounters/directions";
  RemoveCamp();
}

}  // namespace dustwell
