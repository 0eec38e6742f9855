/*
 * Moves the merchant towards one target at a time, the market or the exit. Touching the market
 * either starts a wait, if an order is pending, or sends it on to the exit. After the wait, the
 * order goes into the stocks and is cleared, and the exit becomes the target.
 */
#include "facilities/caravan.h"

#include "core/resources.h"
#include "core/tags.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"

namespace dustwell {
namespace {

constexpr Vec2 kExit{22, 0};
constexpr Vec2 kInFrontOfMarket{-0.4f, -0.5f};
constexpr float kStepPerFrame = 0.003f;
/// A little under a day, so that it is gone before the next one sets out.
constexpr float kLifeSeconds = 700;
constexpr int kShortestWaitSeconds = 5;
constexpr int kLongestWaitSeconds = 19;

}  // namespace

void CaravanaMarket::Start() {
  const Object* market = colony_.existaMarket ? scene().FindWithTag(tags::kMarket) : nullptr;
  directieMers_ = market ? market->position + kInFrontOfMarket : kExit;
  object().DestroyAfter(kLifeSeconds);
}

void CaravanaMarket::Update(float /*dt*/) {
  object().position = MoveTowards(object().position, directieMers_, kStepPerFrame * colony_.vitezaJoc);
}

void CaravanaMarket::OnTriggerEnter(Collider& other) {
  if (other.tag() != tags::kMarket) return;
  if (colony_.tipResursaCumparata != 0) {
    Launch(AsteaptaInFataLaMarket());
  } else {
    directieMers_ = kExit;
  }
}

Routine CaravanaMarket::AsteaptaInFataLaMarket() {
  co_await Wait::Seconds(random().Whole(kShortestWaitSeconds, kLongestWaitSeconds));
  SchimbResurse();
}

void CaravanaMarket::SchimbResurse() {
  // The order is read after the wait, so what is delivered is the order as it stands then.
  if (const std::optional<Resource> ordered = ResourceOfMarketCode(colony_.tipResursaCumparata)) {
    Stock(colony_, *ordered) += colony_.cantitateResursaCumparata;
  }
  // A zero code is what OnTriggerEnter takes for no order, so the next caravan won't deliver this
  // one again.
  colony_.tipResursaCumparata = colony_.cantitateResursaCumparata = 0;
  directieMers_ = kExit;
}

}  // namespace dustwell
