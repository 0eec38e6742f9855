/*
 * Decides what a yes or no leads to, without touching the colony, and hands it back as a
 * Consequence for the caller to apply. Two questions follow fixed rules that read the stocks. The
 * others find their rows in a table by code and reply, roll a die sized by the last of those rows,
 * and take the row the roll falls in. An answer without rows yields an empty Consequence.
 */
#include "events/questions.h"

#include <algorithm>

namespace dustwell {
namespace {

// ParseBubbleName knows a question only through this table, so a code missing here would make its
// bubble unreadable.
constexpr Question kQuestions[] = {
    {101, "water_day"}, {102, "lamps"},    {103, "digging"},      {104, "buried_truck"}, {105, "fever"},
    {106, "signal"},    {107, "old_home"}, {108, "green_valley"}, {109, "peaches"},      {110, "radio"},
};

constexpr float kEnergyForLighting = 25;

/// One way in which an answer to a story question can turn out.
struct Band {
  float code;
  Reply reply;
  int lastRoll;  ///< The band begins after the one before it; an answer's last band gives the size of its die.
  Consequence consequence;
  bool rollIsWater = false;  ///< The colony also gains as much water as was rolled.
};

// Stands in lastRoll for an answer with a single sure band, so that no die is rolled.
constexpr int kCertain = 0;

/// An answer that is not listed has no consequence.
constexpr Band kBands[] = {
    {103, Reply::Yes, 4, {.result = "puddle", .wood = -20}, true},
    {103, Reply::Yes, 9, {.result = "seep", .wood = -20}, true},
    {103, Reply::Yes, 19, {.result = "spring", .wood = -20}, true},
    {103, Reply::No, 6, {.result = "dried_up"}},
    {103, Reply::No, 9, {.result = "regret", .happiness = -5}},

    {104,
     Reply::Yes,
     4,
     {.result = "collapse", .water = -2, .wood = -5, .lost = 1, .leavesBodies = true, .deathCry = true}},
    {104, Reply::Yes, 9, {.result = "batteries", .water = -2, .wood = -5, .energy = 16}},
    {104, Reply::Yes, 19, {.result = "stripped", .water = -2, .wood = -5}},

    {105, Reply::Yes, kCertain, {.result = "nursed", .wood = -4}},
    {105, Reply::No, 7, {.result = "died", .happiness = -5, .lost = 1, .leavesBodies = true, .deathCry = true}},
    {105, Reply::No, 9, {.result = "recovered"}},

    {106, Reply::Yes, 4, {.result = "ambush", .lost = 2, .deathCry = true}},
    {106, Reply::Yes, 9, {.result = "rescued", .joining = 3}},
    {106, Reply::Yes, 19, {.result = "tin_lid"}},

    {107, Reply::Yes, 4, {.result = "stayed", .lost = 1}},
    {107, Reply::Yes, 9, {}},
    {107, Reply::Yes, 19, {.result = "returned", .happiness = 5}},
    {107, Reply::No, 4, {.result = "slipped_away", .lost = 1}},
    {107, Reply::No, 9, {}},
    {107, Reply::No, 19, {.result = "homesick", .happiness = -5}},

    {108, Reply::Yes, 4, {.result = "followed", .lost = 2}},
    {108, Reply::Yes, 9, {.result = "settled", .joining = 1}},
    {108, Reply::Yes, 19, {.result = "moved_on"}},

    {109, Reply::Yes, 4, {.result = "left", .lost = 1}},
    {109, Reply::Yes, 9, {.result = "quarrel", .happiness = -6}},
    {109, Reply::Yes, 19, {.result = "confessed", .happiness = 6}},
    {109, Reply::No, kCertain, {.result = "forgiven", .happiness = 6}},

    {110, Reply::Yes, 4, {.result = "static", .happiness = -2}},
    {110, Reply::Yes, 9, {.result = "recording", .happiness = -2}},
    {110, Reply::Yes, 19, {.result = "singing", .happiness = 6}},
    {110, Reply::No, kCertain, {.result = "own_show", .happiness = 3}},
};

Consequence OfWaterDay(Reply reply, const ColonyState& state) {
  // A yes with no water left counts as a refusal.
  if (reply == Reply::No || state.Rapa <= 0) return {.happiness = -5, .followUp = Message::WaterDayRefused};
  // One unit of water a head, as far as it goes: 12 colonists use 12 out of 30, but 8 if only 8
  // are left.
  return {.water = -std::min(state.nrOameni, state.Rapa), .happiness = 10, .followUp = Message::WaterDayHeld};
}

Consequence OfLighting(Reply reply, const ColonyState& state) {
  if (reply == Reply::No) return {};
  // The 25 is a threshold and not a price: the energy stays in stock. Below it a yes costs 5
  // happiness, while a plain no costs nothing.
  if (state.Rcurent < kEnergyForLighting) return {.happiness = -5, .followUp = Message::LightingRefused};
  return {.happiness = 20, .unlocks = &ColonyState::cercetareIluminat, .followUp = Message::LightingInstalled};
}

// The rows of one code and reply must stand together, because the span ends at the first row that
// differs. With no match both ends meet and the span is empty.
std::span<const Band> BandsOf(float code, Reply reply) {
  const auto matches = [=](const Band& band) { return band.code == code && band.reply == reply; };
  const Band* first = std::find_if(std::begin(kBands), std::end(kBands), matches);
  return {first, std::find_if_not(first, std::end(kBands), matches)};
}

Consequence OfStory(std::span<const Band> bands, Random& random) {
  if (bands.empty()) return {};
  // Rows ending at 4, 9 and 19 make a die of 19, with 4, 5 and 10 rolls in their favour.
  const int die = bands.back().lastRoll;
  if (die == kCertain) return bands.back().consequence;

  const int roll = random.Between(1, die);
  const Band& band = *std::lower_bound(bands.begin(), bands.end(), roll,
                                       [](const Band& each, int value) { return each.lastRoll < value; });
  Consequence consequence = band.consequence;
  // A 7 for "digging" lands in "seep": 20 wood spent, 7 water gained. The row is copied first, as
  // the table is constant.
  if (band.rollIsWater) consequence.water += static_cast<float>(roll);
  return consequence;
}

}  // namespace

std::span<const Question> Questions() { return kQuestions; }

Consequence DrawConsequence(const Question& question, Reply reply, const ColonyState& state, Random& random) {
  if (question.code == CodeOf(Message::WaterDayQuestion)) return OfWaterDay(reply, state);
  if (question.code == CodeOf(Message::LightingQuestion)) return OfLighting(reply, state);
  return OfStory(BandsOf(question.code, reply), random);
}

}  // namespace dustwell
