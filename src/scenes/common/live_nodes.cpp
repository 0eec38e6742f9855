/*
 * Builds widgets that poll their source instead of waiting to be told of a change. Each builder
 * hangs a small component on the built widget: the number and the fallback are settled in
 * LateUpdate, the bar's colour in Render.
 */
#include "scenes/common/live_nodes.h"

#include "core/building_slots.h"
#include "platform/base/numbers.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

class FigureFollower final : public Component {
 public:
  FigureFollower(Label& label, const float& value) : label_(label), value_(value) {}

  void LateUpdate(float /*dt*/) override {
    // The exchange stores the new value and yields the old one, so text is formatted only on a
    // change. An empty written_ differs from every number, so the first pass writes even a 0.
    if (std::exchange(written_, value_) != value_) label_.text = FormatF0(value_);
  }

 private:
  Label& label_;
  const float& value_;
  std::optional<float> written_;
};

class WearColor final : public Component {
 public:
  explicit WearColor(Slider& bar) : bar_(bar) {}

  void Render() override {
    constexpr float kRundown = 40;
    const Color worn = bar_.value < kRundown ? palette::kBad : palette::kAccent;
    // Both comparisons are strict: a bar at exactly kRepairCondition is still green.
    bar_.fillColor = bar_.value < kRepairCondition ? worn : palette::kGood;
  }

 private:
  Slider& bar_;
};

class FallbackSwitch final : public Component {
 public:
  FallbackSwitch(const Widget& primary, Widget& fallback) : primary_(primary), fallback_(fallback) {}

  void LateUpdate(float /*dt*/) override { fallback_.SetActive(!primary_.active()); }

 private:
  const Widget& primary_;
  Widget& fallback_;
};

}  // namespace

Node LiveNumber(const float& value) {
  return Number().With<Label>([&value](Label& label) { label.object().Add<FigureFollower>(label, value); });
}

Node ConditionBar() {
  return Bar(kFullCondition, palette::kGood).With<Slider>([](Slider& bar) { bar.object().Add<WearColor>(bar); });
}

Node Either(Node primary, Node fallback) {
  return Stack({std::move(primary), fallback.Hidden()}).With([](Widget& both) {
    // The order in the Stack decides the roles: front is primary, back is fallback.
    both.object().Add<FallbackSwitch>(*both.children().front(), *both.children().back());
  });
}

}  // namespace dustwell
