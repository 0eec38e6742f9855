#include "agents/needs.h"

#include "platform/base/random.h"

namespace dustwell {
namespace {

constexpr float kMildDays = 2;

struct NeedRule {
  Resource stock;
  std::optional<Resource> substitute;
  float portionAbove;  ///< A stock above this gives a whole portion.
  Message mild;
  Message grave;
  Message death;
  bool graveDayNeedsMessage;  ///< A grave day counts only while the colony has not yet complained that day.
  int soonestDeath;           ///< In days without.
  int latestDeath;
};

/// In the order of `Need`.
constexpr NeedRule kRules[] = {
    {Resource::Meals, Resource::RawFood, 0.7f, Message::Hungry, Message::Starving, Message::DiedOfHunger, true, 4, 7},
    {Resource::Water, std::nullopt, 0.5f, Message::Thirsty, Message::Parched, Message::DiedOfThirst, false, 3, 5},
};

bool TakePortion(ColonyState& state, const NeedRule& rule) {
  const auto take = [&](Resource resource) {
    float& stock = Stock(state, resource);
    const bool enough = stock > rule.portionAbove;
    if (enough) stock -= 1;
    return enough;
  };
  return take(rule.stock) || (rule.substitute && take(*rule.substitute));
}

NeedOutcome GoWithout(GameManager& manager, const NeedRule& rule, float& days) {
  if (days >= static_cast<float>(rule.soonestDeath)) {
    if (days < manager.random().Whole(rule.soonestDeath, rule.latestDeath)) return NeedOutcome::Pending;
    manager.Post(rule.death);
    return NeedOutcome::Fatal;
  }
  const bool grave = days >= kMildDays;
  const bool uncounted = grave && rule.graveDayNeedsMessage && ShownToday(manager.state, rule.grave);
  if (!uncounted) days += 1;
  Complain(manager, grave ? rule.grave : rule.mild);
  return NeedOutcome::Settled;
}

}  // namespace

NeedOutcome MeetNeed(GameManager& manager, Need need, float& daysWithout) {
  const NeedRule& rule = kRules[static_cast<std::size_t>(need)];
  if (TakePortion(manager.state, rule)) {
    daysWithout = 0;
    return NeedOutcome::Settled;
  }
  // While there are crumbs, the colonist waits for them to grow into a portion.
  if (Stock(manager.state, rule.stock) > 0) return NeedOutcome::Pending;
  return GoWithout(manager, rule, daysWithout);
}

void Complain(GameManager& manager, Message message) {
  if (!ShownToday(manager.state, message)) manager.Post(message);
}

}  // namespace dustwell
