#include "scenes/facilities/laws_page.h"

#include "platform/engine/engine.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/theme.h"
#include "scenes/facilities/resource_picker.h"

namespace dustwell {
namespace {

constexpr float kControlsWidth = 176;
constexpr float kNoticeHeight = 38;
constexpr float kNoticeSeconds = 3;

/// The place of a law's notices. It is wiped before each press, and again a few real seconds after the last.
class NoticeBoard final : public Component {
 public:
  Widget* notices = nullptr;

  void Wipe() {
    for (Widget* notice : notices->children()) notice->Hide();
    wipedAt_ = engine().clock();
  }

  void Update(float /*dt*/) override {
    if (engine().clock() - wipedAt_ > kNoticeSeconds) Wipe();
  }

 private:
  float wipedAt_ = 0;
};

Node Notice(std::string_view key) { return Heading(key).FontSize(14).Centered().Hidden(); }
Node Refusal(std::string_view key) { return Notice(key).FontSize(13).Ink(palette::kAccent); }

Node Stepper(Component& owner, Action minus, Label*& figure, Action plus, Nodes notices) {
  auto& board = owner.object().Add<NoticeBoard>();
  const auto wiping = [&board](Action action) {
    return Action{action.name, [&board, run = action.run] {
                    board.Wipe();
                    run();
                  }};
  };
  return Column({OfferStepper(wiping(minus), figure, wiping(plus)).Justify(Align::Center),
                 Stack(std::move(notices)).Height(kNoticeHeight).Bind(board.notices)})
      .Gap(2);
}

Node Law(std::string_view icon, Node title, std::string_view textKey, Node controls) {
  const Node words = Column({std::move(title), Text(textKey)}).Grow();
  return Well({Row({Icon(icon, 48), words, controls.Width(kControlsWidth)}).Gap(12)}).Pad(12, 6).Justify(Align::Center);
}

Node LawTitle(std::string_view key) { return Title(key).FontSize(17); }

Node Hours(MeniuLegislatie& laws) {
  return Law("clock", LawTitle("laws.hours"), "laws.hours.text",
             Stepper(laws, Call<&MeniuLegislatie::MinusOreDeMunca>(laws), laws.txtInfoOreMunca,
                     Call<&MeniuLegislatie::PlusOreDeMunca>(laws),
                     {Notice("laws.hours.gain").Bind(laws.txtInfoFericirePlus),
                      Notice("laws.hours.loss").Bind(laws.txtInfoFericireMinus),
                      Refusal("laws.hours.limit").Bind(laws.txtInfoOreMax)}));
}

Node Dogs(MeniuLegislatie& laws) {
  return Law("dog", LawTitle("laws.dogs"), "laws.dogs.text",
             Stepper(laws, Call<&MeniuLegislatie::MinusCaini>(laws), laws.txtInfoNrCaini,
                     Call<&MeniuLegislatie::PlusCaini>(laws),
                     {Notice("laws.dogs.gain").Bind(laws.txtInfoFericireCainiPlus),
                      Notice("laws.dogs.loss").Bind(laws.txtInfoFericireCainiMinus),
                      Refusal("laws.dogs.limit").Bind(laws.txtInfoCainiMax)}));
}

Node Dismissal(CercetareAfiseaza& research, const ColonyState& state) {
  return Law(
      "colonists", Row({LawTitle("resource.colonists"), LiveNumber(state.nrOameni).FontSize(17)}).Gap(kGap),
      "laws.dismiss.text",
      TextButton("laws.dismiss", Tone::Danger, "dismiss").Does(Call<&CercetareAfiseaza::KickColonist>(research)));
}

}  // namespace

Node LawsPage(MeniuLegislatie& laws, CercetareAfiseaza& research, const ColonyState& state) {
  return Column({Hours(laws).Grow(), Dogs(laws).Grow(), Dismissal(research, state).Grow()}).Gap(6);
}

}  // namespace dustwell
