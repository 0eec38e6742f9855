/*
 * Ties the code of each piece of news to its translation key, its English wording and, for some, a
 * flag in the colony's state, all in one constant table. Lookups go in by code or by the exact
 * English wording, and what they hand back points into that table, so it needs no freeing and
 * stays valid for the whole run. The check for a showing today builds on the lookup by code and
 * reads the flags without setting them. The names of bubbles don't use the table: they come from
 * the slot and the code alone.
 */
#include "core/messages.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace dustwell {
namespace {

// Rows with the same code must stay next to each other, as the two for Burial do, because a lookup
// by code returns one unbroken run. The English text is also a lookup key: after a change of even
// one space, a slot that holds the old wording no longer finds its row. A row without a fourth
// member has a null guard. Rows may share a guard: once mesajFoameBagat is set, both Hungry and
// Starving count as shown.
constexpr MessageText kTexts[] = {
    {Message::WoodTooFar, "message.wood_too_far",
     "Some of your workers can not get to resources! This building should be built closer to resources. Wood "
     "Gatherer Outpost",
     &ColonyState::mesajDistantaLemne},
    {Message::CoolingUnaffordable, "message.cooling_unaffordable",
     "We do not have enough resources to implement an air conditioning system to this building."},
    {Message::SummerHeat, "message.summer_heat",
     "This is not summer, call it oven! People content decreases in the warm months."},
    {Message::WinterRelief, "message.winter_relief",
     "The heat seems to move away! Should we still call it winter since we have no snow? People feel better and "
     "overall content increased."},
    {Message::Homeless, "message.homeless",
     "You have some homless pals facing the heat out there! Build some HOUSES to protect your people from intense "
     "heat and other exposures."},
    {Message::HomelessDeath, "message.homeless_death",
     "One of your men died. Your people's morale is getting low.. Build some HOUSES to protect your people from "
     "intense heat and other exposures."},
    {Message::HomelessDeaths, "message.homeless_deaths",
     "More people started to die. Your people's morale is getting low.. Build some HOUSES to protect your people "
     "from intense heat and other exposures."},
    {Message::AllHoused, "message.all_housed", "We have all homes now!"},
    {Message::ColonistLeft, "message.colonist_left",
     "Your people started leaving the settlement looking for something better.. Definitely out there is no better "
     "thing but try to increase people's trust to make them stay! Happiness is all we need."},
    {Message::StorageFull, "message.storage_full",
     "The storage limit has been reached and the surplus of resources has been lost.. We need to build more storages"
     " !",
     &ColonyState::mesajResurseBagat},
    {Message::Hungry, "message.hungry", "We are hungry..find us some food..", &ColonyState::mesajFoameBagat},
    {Message::Starving, "message.starving", "People started starving.", &ColonyState::mesajFoameBagat},
    {Message::DiedOfHunger, "message.died_of_hunger", "There was a death due to hunger."},
    {Message::Thirsty, "message.thirsty", "There is no water for us?", &ColonyState::mesajSeteBagat},
    {Message::Parched, "message.parched", "We can really use some water in this desert.. ",
     &ColonyState::mesajSeteBagat},
    {Message::DiedOfThirst, "message.died_of_thirst", "One of us died of thirst. Let's do something about!"},
    {Message::NoRawFood, "message.no_raw_food", "No more raw food for cooking at the Canteen.",
     &ColonyState::mesajMancareBrutaBagat},
    {Message::NoToolMaterials, "message.no_tool_materials", "No resources available for crafting tools.",
     &ColonyState::mesajToolsBagat},
    {Message::NoPlankMaterials, "message.no_plank_materials", "No resources available for crafting wood planks.",
     &ColonyState::mesajScanduriBagat},
    {Message::UnburiedDead, "message.unburied_dead",
     "We have to bury the bodies, our happiness is dwindling. Check the burial place.. develop and build it."},
    {Message::Burial, "message.burial_ceremony", "It was a beautiful burial ceremony, wasn't it?"},
    {Message::Burial, "message.burial_place", "It is a good thing to have the burial place."},
    {Message::Newcomers, "message.newcomers", "Some people are on the way to join our colony."},
    {Message::Attack, "message.attack", "Our colony is under attack!"},
    {Message::PassersBy, "message.passers_by",
     "We noticed a tent near the colony.We should check the area more often, especially at night when we see their "
     "campfire easier."},
    {Message::NewYear, "message.new_year",
     "Tonight we will be in the New Year! We do not have much time to spend the holiday but at least now we know we "
     "are not completely lost here. +5 Happiness"},
    {Message::LightingRefused, "message.lighting_refused",
     "We do not have enough energy for our man to make the public lighting system. We would have felt safer. - 5 "
     "Happiness"},
    {Message::WaterDayRefused, "message.water_day_refused",
     "We would all have a special day with water at your discretion. Life goes on even without much water. -5 "
     "Happiness"},
    {Message::WaterDayHeld, "message.water_day_held",
     "We are all happier after all this water. Life seems more beautiful in the colony. +10 Happiness"},
    {Message::LightingInstalled, "message.lighting_installed",
     "Is awesome! The lighting system is installed.We wait for the night to see the light show. +20 Happiness"},
    {Message::MetalTooFar, "message.metal_too_far",
     "Some of your workers can not get to resources! This building should be built closer to resources. Metal "
     "Gatherer Outpost",
     &ColonyState::aBagatMesajFier},
    {Message::GeneratorBurnsPlanks, "message.generator_burns_planks",
     "We have no wood for the Water Generator, we are just starting to use Planks."},
    {Message::NoWeaponMaterials, "message.no_weapon_materials", "No resources available for crafting Weapons.",
     &ColonyState::mesajArmeBagat},
    {Message::DropWater, "message.drop_water",
     "We found 15 Water in the air drop. We cannot figure out where these come from."},
    {Message::DropMeals, "message.drop_meals",
     "We found 10 Food Meals in the air drop. We found a message that says we will receive drops periodically."},
    {Message::DropRawFood, "message.drop_raw_food",
     "We found 10 Raw Food in the air drop. Who sent the plane? A message that says we will receive drops "
     "periodically was found."},
    {Message::DropWeapons, "message.drop_weapons",
     "We found 3 Weapons in the air drop. Does the army send these? Is anyone still there?"},
    {Message::DropEnergy, "message.drop_energy",
     "We found 3 Energy in the air drop. I found a message that says we will receive drops periodically."},
    {Message::Sandstorm, "message.sandstorm",
     "SAND STORM!! We all need to take shelter during it. Let's hope it won't last long and we'll be back to work "
     "soon."},
    {Message::ColonistDismissed, "message.colonist_dismissed",
     "People are worried because you drove a colonist away. -3 Happiness"},
};

}  // namespace

// The slot goes in as it is, without padding or a range check. Compare whole names, not
// beginnings: "Mesaj1" also begins "Mesaj10" and the name of a question in slot 1.
std::string NewsBubbleName(int slot) { return "Mesaj" + std::to_string(slot); }

std::string QuestionBubbleName(int slot, float code) {
  // The code is a float, and std::to_string would write 105 as "105.000000", which gives the
  // bubble a different name.
  return NewsBubbleName(slot) + "_cu_raspuns" + FormatGeneral(code);
}

// A view of the whole table, not a copy.
std::span<const MessageText> MessageTexts() { return kTexts; }

// Code 21 gives the two Burial rows, 22 gives one, and 102 gives an empty span, so a caller must
// not take the first element unchecked.
std::span<const MessageText> TextsOfCode(float code) {
  // Exact comparison of floats is sound here, since small whole numbers convert without rounding.
  // A code such as 21.5, or NaN, matches no row.
  const auto matches = [code](const MessageText& text) { return CodeOf(text.message) == code; };
  const MessageText* first = std::find_if(std::begin(kTexts), std::end(kTexts), matches);
  // The run ends at the first row with another code: for 21 it starts at the ceremony and stops
  // before Newcomers. When nothing matched, first is already the end of the table, so this search
  // stops at once and the span is empty.
  return {first, std::find_if_not(first, std::end(kTexts), matches)};
}

const MessageText* FindMessageText(std::string_view english) {
  // The whole text has to agree, with its case, punctuation and spaces: the wording of Parched
  // ends in a space and isn't found without it. If two rows had the same wording, the first would
  // win.
  const MessageText* found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                          [&](const MessageText& text) { return text.english == english; });
  // The end of the array is not a row and must not be read, so a failed search becomes null.
  return found == std::end(kTexts) ? nullptr : found;
}

// One set guard among the wordings is enough. News without a guard, and questions, which have no
// rows, give false however often they were posted.
bool ShownToday(const ColonyState& state, Message message) {
  const std::span<const MessageText> texts = TextsOfCode(CodeOf(message));
  // The null test has to come first, because reading the state through a null member pointer is
  // undefined.
  return std::any_of(texts.begin(), texts.end(),
                     [&state](const MessageText& text) { return text.guard && state.*text.guard; });
}

}  // namespace dustwell
