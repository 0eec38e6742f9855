/*
 * Holds the expedition events as a compile-time table and looks them up by number. A row's
 * position is its event number, so inserting a row in the middle renumbers those after it, and the
 * numbers in `kDestinations` that say which event reveals a place would no longer fit. Each row
 * pairs the event's slug and picture with four answers, and the small helpers build the common
 * kinds of answer. The event window builds text keys from the slugs and carries out the chosen
 * answer's outcome.
 */
#include "expeditions/event_table.h"

#include "core/destinations.h"

namespace dustwell {
namespace {

using enum Resource;

// These pictures only illustrate a result. Whether the team survives is decided by
// `Outcome::team`: "stay" in "old_beast" shows this one, yet the team lives.
constexpr std::string_view spriteMor = "result_loss";               // Death.
constexpr std::string_view spriteRESURSE = "result_goods";          // Goods.
constexpr std::string_view spriteMERGmaiDEPARTE = "result_onward";  // Going on.
// Serves as the event's picture and as that of three of its results, so the image stays the same
// after those answers.
constexpr std::string_view kHandcart = "event_handcart";

constexpr Cost kFoodSack{{Meals, 12}};
// Shared by three answers of "diggers", so a change here alters all three; "follow_lamp" adds a
// colonist on top.
constexpr Cost kPumpHouse{{Metal, 40}, {Tools, 20}, {Energy, 30}};
constexpr Cost kToolStore{{Tools, 50}};
constexpr Cost kAidCrate{{Tools, 50}, {Water, 20}, {Meals, 60}, {Energy, 100}};
// Three of the four answers in "last_watch" give this; "salute" gives nothing.
constexpr Outcome kSoldiers{.goods = {{Tools, 20}, {Energy, 50}}, .colonists = 2};
constexpr Outcome kGoodNews{.happiness = 30};

// The team is lost and the colony gains nothing. Fatal answers that differ are written out in the
// table: "climb_in" is LostInSilence, and "climb_span" still brings 3 colonists.
constexpr EventAnswer Fatal(std::string_view slug) { return {slug, spriteMor, {.team = TeamFate::Lost}}; }
constexpr EventAnswer Find(std::string_view slug, const Outcome& outcome) { return {slug, spriteRESURSE, outcome}; }
// Without an outcome the answer changes nothing: no goods, no colonists, and the team lives.
constexpr EventAnswer Onward(std::string_view slug, const Outcome& outcome = {}) {
  return {slug, spriteMERGmaiDEPARTE, outcome};
}

/// By event number.
constexpr Numbered<ExpeditionEvent, kFinalEvent> kEvents{{{
    {"sunken_bus",
     "event_sunken_bus",
     {EventAnswer{"climb_in", spriteMor, {.team = TeamFate::LostInSilence}},
      Find("use_rope", {.goods = {{Energy, 7}, {Meals, 12}}}), Onward("throw_stone"), Onward("walk_on")}},
    {"three_found",
     "place_lost_colonists",
     {Onward("leave_now", {.colonists = 3}), Onward("fetch_sack", {.goods = kFoodSack, .colonists = 3}),
      EventAnswer{"climb_span", spriteMor, {.colonists = 3, .team = TeamFate::Lost}},
      Onward("rest", {.goods = kFoodSack, .colonists = 3})}},
    {"dealer",
     "place_weapons_dealer",
     {Fatal("haggle"), Fatal("threaten"), Fatal("sneak"), Find("listen", {.research = BuildingType::DefenseTower})}},
    {"handcart",
     kHandcart,
     {EventAnswer{"question", kHandcart}, EventAnswer{"invite", kHandcart, {.colonists = 4}},
      EventAnswer{"send_back", kHandcart}, Onward("show_map", {.colonists = 1})}},
    {"hollow_tank",
     "place_other_big_colony",
     {Fatal("promise"), Fatal("tell_crowd"), Fatal("climb_wall"), Fatal("crawl_pipe")}},
    {"diggers",
     "event_diggers",
     {Onward("flee"), Find("decoy", {.goods = kPumpHouse}), Find("follow_lamp", {.goods = kPumpHouse, .colonists = 1}),
      Find("wait_noon", {.goods = kPumpHouse})}},
    {"salt_crust", "place_lake", {Fatal("run"), Fatal("board_ferry"), Fatal("keep_still"), Fatal("pour_water")}},
    {"kennels",
     "place_scientific_lab",
     {Fatal("open_door"), Find("search_workshop", {.goods = kToolStore}), Find("read_diary", {.goods = kToolStore}),
      Onward("leave")}},
    // The grave in the second result is the beast's.
    {"old_beast",
     "event_old_beast",
     {Onward("take_bearing"), EventAnswer{"stay", spriteMor}, Onward("wet_cloth"), Onward("go_round")}},
    {"late_delivery",
     "event_late_delivery",
     {Onward("leave_it"), Find("climb_rack", {.goods = kAidCrate}), Find("start_crane", {.goods = kAidCrate}),
      Onward("shake_rack")}},
    {"last_watch",
     "place_military_base",
     {Onward("salute"), Onward("relieve", kSoldiers), Onward("new_post", kSoldiers), Onward("supper", kSoldiers)}},
    {"tomatoes",
     "place_lonely_old_man",
     {Onward("taste", kGoodNews), Onward("show_nest", kGoodNews), Onward("ask_well", kGoodNews),
      Onward("invite", kGoodNews)},
     BuildingType::Greenhouse},
    {"lair", "place_beasts_lair", {Fatal("fight"), Fatal("light_fire"), Fatal("go_deeper"), Fatal("call_names")}},
    {"switch", "event_switch", {Fatal("together"), Fatal("draw_straws"), Fatal("wear_suits"), Fatal("call_home")}},
    {"green_speck",
     "event_green_speck",
     {Onward("look_closer"), Onward("radio_home"), Onward("trace_route"), Onward("read_names")}},
}}};

}  // namespace

// The number is a float, as the window keeps it, and becomes an index only if WholeBetween accepts
// it for 1 to `kFinalEvent`. Callers must be ready for null, for instance for 0, the window's
// value before its first event.
const ExpeditionEvent* FindExpeditionEvent(float number) {
  const std::optional<int> index = WholeBetween(number, 1, kFinalEvent);
  return index ? &kEvents[*index] : nullptr;
}

}  // namespace dustwell
