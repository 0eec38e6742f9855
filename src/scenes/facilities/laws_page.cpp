#include "scenes/facilities/laws_page.h"

#include "platform/engine/engine.h"
#include "scenes/common/live_nodes.h"
#include "scenes/common/theme.h"
#include "scenes/facilities/resource_picker.h"

namespace dustwell {
namespace {

constexpr float kNoticeHeight = 52;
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

Node Notice(std::string_view key) { return Heading(key).Centered().Hidden(); }
Node Refusal(std::string_view key) { return Notice(key).FontSize(14).Ink(palette::kAccent); }

Node Stepper(Component& owner, Action minus, Label*& figure, Action plus, Nodes notices) {
  auto& board = owner.object().Add<NoticeBoard>();
  const auto wiping = [&board](Action action) {
    return Action{action.name, [&board, run = action.run] {
                    board.Wipe();
                    run();
                  }};
  };
  return Column({Stack(std::move(notices)).Height(kNoticeHeight).Bind(board.notices),
                 OfferStepper(wiping(minus), figure, wiping(plus)).Justify(Align::Center)});
}

Node Law(std::string_view icon, std::string_view titleKey, std::string_view textKey, Node controls) {
  return Well({Icon(icon, 76), Title(titleKey).FontSize(18).Centered(), Text(textKey).Centered(), Spacer(),
               std::move(controls)})
      .Pad(kGap, 14)
      .Grow();
}

Node Hours(MeniuLegislatie& laws) {
  return Law("clock", "laws.hours", "laws.hours.text",
             Stepper(laws, Call<&MeniuLegislatie::MinusOreDeMunca>(laws), laws.txtInfoOreMunca,
                     Call<&MeniuLegislatie::PlusOreDeMunca>(laws),
                     {Notice("laws.hours.gain").Bind(laws.txtInfoFericirePlus),
                      Notice("laws.hours.loss").Bind(laws.txtInfoFericireMinus),
                      Refusal("laws.hours.limit").Bind(laws.txtInfoOreMax)}));
}

Node Dogs(MeniuLegislatie& laws) {
  return Law("dog", "laws.dogs", "laws.dogs.text",
             Stepper(laws, Call<&MeniuLegislatie::MinusCaini>(laws), laws.txtInfoNrCaini,
                     Call<&MeniuLegislatie::PlusCaini>(laws),
                     {Notice("laws.dogs.gain").Bind(laws.txtInfoFericireCainiPlus),
                      Notice("laws.dogs.loss").Bind(laws.txtInfoFericireCainiMinus),
                      Refusal("laws.dogs.limit").Bind(laws.txtInfoCainiMax)}));
}

Node Dismissal(CercetareAfiseaza& research, const ColonyState& state) {
  const Node count = LiveNumber(state.nrOameni).FontSize(24).Centered().Height(kNoticeHeight);
  const Node button =
      TextButton("laws.dismiss", Tone::Danger, "dismiss").Does(Call<&CercetareAfiseaza::KickColonist>(research));
  return Law("colonists", "resource.colonists", "laws.dismiss.text", Column({count, button}));
}

}  // namespace

Node LawsPage(MeniuLegislatie& laws, CercetareAfiseaza& research, const ColonyState& state) {
  return Row({Hours(laws), Dogs(laws), Dismissal(research, state)}).AlignItems(Align::Stretch).Gap(kGap);
}

}  // namespace dustwell
