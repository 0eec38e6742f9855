#pragma once

#include <span>
#include <string_view>

#include "core/colony_state.h"

namespace dustwell {

/// What can be posted to the mailbox. The values are the codes that `mesajeInJoc` holds.
enum class Message {
  WoodTooFar = 1,
  CoolingUnaffordable = 2,
  SummerHeat = 3,
  WinterRelief = 4,
  Homeless = 5,
  HomelessDeath = 6,
  HomelessDeaths = 7,
  AllHoused = 8,
  ColonistLeft = 9,
  StorageFull = 10,
  Hungry = 11,
  Starving = 12,
  DiedOfHunger = 13,
  Thirsty = 14,
  Parched = 15,
  DiedOfThirst = 16,
  NoRawFood = 17,
  NoToolMaterials = 18,
  NoPlankMaterials = 19,
  UnburiedDead = 20,
  Burial = 21,
  Newcomers = 22,
  Attack = 23,
  PassersBy = 24,
  NewYear = 25,
  LightingRefused = 26,
  WaterDayRefused = 27,
  WaterDayHeld = 28,
  LightingInstalled = 29,
  MetalTooFar = 30,
  GeneratorBurnsPlanks = 31,
  NoWeaponMaterials = 32,
  DropWater = 33,
  DropMeals = 34,
  DropRawFood = 35,
  DropWeapons = 36,
  DropEnergy = 37,
  Sandstorm = 38,
  ColonistDismissed = 39,
  EndOfNews,  ///< Not a message: one past the last piece of news. A new piece goes before it.

  // Questions, which the player answers with yes or no.
  WaterDayQuestion = 101,
  LightingQuestion = 102,
  FirstStoryQuestion = 103,
  LastStoryQuestion = 110,
};

constexpr float CodeOf(Message message) { return static_cast<float>(message); }
constexpr bool IsQuestion(float code) { return code > 99; }

// A bubble is named after its slot, and a question's after its code too: "Mesaj1", "Mesaj2_cu_raspuns105".
std::string NewsBubbleName(int slot);
std::string QuestionBubbleName(int slot, float code);

/// One wording of a piece of news. Questions have none here.
struct MessageText {
  Message message;
  std::string_view key;                ///< Of its translations.
  std::string_view english;            ///< What the message slot holds.
  bool ColonyState::*guard = nullptr;  ///< Set once it has shown today; null when it may show any number of times.
};

/// In the order of their codes. `Message::Burial` has two.
std::span<const MessageText> MessageTexts();
/// The wordings for a code; none for a question or an unknown code.
std::span<const MessageText> TextsOfCode(float code);
/// The wording that a message slot holds, or null.
const MessageText* FindMessageText(std::string_view english);

/// The message has had its one showing for today: posting it would only push another out of the mailbox.
bool ShownToday(const ColonyState& state, Message message);

}  // namespace dustwell
