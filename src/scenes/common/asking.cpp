#include "scenes/common/asking.h"

#include <memory>

#include "platform/engine/engine.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// The widgets that a question switches between.
struct QuestionWidgets {
  Widget* content = nullptr;
  Widget* confirm = nullptr;
  Widget* ask = nullptr;
  Widget* cancel = nullptr;
  bool asked = false;

  /// While asked, the asking button keeps its room but shows nothing and takes no tap, so that Cancel, on top of
  /// it, covers all of the spot where the asking tap may have landed.
  void Put(bool asking) {
    asked = asking;
    content->SetActive(!asked);
    confirm->SetActive(asked);
    ask->style.opacity = asked ? 0 : 1;
    if (auto* button = dynamic_cast<Button*>(ask)) button->interactable = !asked;
    cancel->SetActive(asked);
  }
};

/// Puts the question away while it is off screen: under a disabled canvas, or hidden, which shows as a gap in its
/// steps. A window opened again starts with the question unasked.
class QuestionKeeper final : public Component {
 public:
  QuestionKeeper(std::shared_ptr<QuestionWidgets> widgets, const Widget& control)
      : widgets_(std::move(widgets)), control_(control) {}

  void Update(float /*dt*/) override {
    const Widget* root = &control_;
    while (root->parent()) root = root->parent();
    const float now = engine().clock();
    if (!root->live() || now - lastSeen_ > 1.5f * kStepSeconds) widgets_->Put(false);
    lastSeen_ = now;
  }

 private:
  std::shared_ptr<QuestionWidgets> widgets_;
  const Widget& control_;
  float lastSeen_ = 0;
};

template <auto Member>
Node Keeping(Node node, const std::shared_ptr<QuestionWidgets>& widgets) {
  return node.With([widgets](Widget& built) { (*widgets).*Member = &built; });
}

}  // namespace

AskingNodes AskFirst(Node content, Node ask, std::string_view askName, Node confirm) {
  auto widgets = std::make_shared<QuestionWidgets>();
  const auto put = [widgets](bool asked) { return [widgets, asked] { widgets->Put(asked); }; };
  // The confirming button acts only while the question is asked, and answers it: a second tap that reaches the game in
  // the same step finds it answered.
  confirm.With<Button>([widgets](Button& button) {
    for (Action& action : button.actions) {
      action.run = [widgets, run = std::move(action.run)] {
        if (widgets->asked) run();
      };
    }
    button.actions.push_back({"", [widgets] { widgets->Put(false); }});
  });
  Node place = Stack({Keeping<&QuestionWidgets::content>(std::move(content), widgets),
                      Keeping<&QuestionWidgets::confirm>(confirm.Hidden(), widgets)});
  Node control = Stack({Keeping<&QuestionWidgets::ask>(ask.Does(askName, put(true)), widgets),
                        Keeping<&QuestionWidgets::cancel>(
                            TextButton("common.cancel").Does("Cancel", put(false)).Hidden(), widgets)})
                     .With([widgets](Widget& built) { built.object().Add<QuestionKeeper>(widgets, built); });
  return {std::move(place), std::move(control)};
}

}  // namespace dustwell
