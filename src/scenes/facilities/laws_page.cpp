/*
 * Builds the page of laws: a card for the working hours, one for the dogs, and one to dismiss a
 * colonist. Hours and Dogs describe their law as data, and LawCard turns either into a card with a
 * stepper, a row of pips and a NoticeBoard. A press wipes the board and then runs the law's
 * method, which may show a notice. The board and the pips look at the current state again as the
 * page runs, so nobody has to tell them of a change.
 */
#include "scenes/facilities/laws_page.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "scenes/common/asking.h"
#include "scenes/common/live_nodes.h"
#include "scenes/facilities/facility_screen.h"

namespace dustwell {
namespace {

constexpr float kCardHeight = 104;
constexpr float kControlsWidth = 160;
constexpr float kNoticeSeconds = 3;
// The row always has this many pips, so a value above it looks no different from 14.
constexpr int kMostPips = 14;
constexpr float kBeyondLimitOpacity = 0.15f;

/// Lets a law's notices take the place of its explanation, until the next press or for a few real seconds.
class NoticeBoard final : public Component {
 public:
  // Both are bound when the card is built, and have to be set before the first LateUpdate, which
  // uses them unchecked.
  Widget* explanation = nullptr;
  Widget* notices = nullptr;

  /// That action, on a board wiped for its notice.
  Action Wiped(const Action& action) {
    // Wipes first, so that a notice shown by `run` stays; the other way round it would be gone at
    // once. The new action takes over only the name and `run`.
    return {action.name, [this, run = action.run] {
              Wipe();
              run();
            }};
  }

  void LateUpdate(float /*dt*/) override {
    // The time counts from the last wipe. A press at 10 s keeps its notice until just after 13 s,
    // and another press at 12 s moves that to 15 s. While nothing is pressed the wipe simply
    // repeats, on notices that are already hidden.
    if (engine().clock() - wipedAt_ > kNoticeSeconds) Wipe();
    // Worked out anew from the notices on each update, so the law's methods only need to show a
    // notice and needn't hide the explanation themselves.
    explanation->SetActive(std::none_of(notices->children().begin(), notices->children().end(),
                                        [](const Widget* notice) { return notice->active(); }));
  }

 private:
  void Wipe() {
    for (Widget* notice : notices->children()) notice->Hide();
    wipedAt_ = engine().clock();
  }

  float wipedAt_ = 0;
};

/// How far a law has been taken.
struct Reading {
  float value;
  float free;  ///< Up to here it costs nothing.
  // Pips beyond it are dimmed, unless the value itself reaches further.
  float limit;
};

/// Shows a reading on a row of pips, one for each step up to its limit.
class PipGauge final : public Component {
 public:
  PipGauge(Widget& row, std::function<Reading()> read) : row_(row), read_(std::move(read)) {}

  // With a value of 10, 8 free and a limit of 12, pips 1 to 8 are green, 9 and 10 have the accent
  // colour, 11 and 12 are unlit, and 13 and 14 are unlit and dimmed. The larger of value and limit
  // decides the dimming, so a lit pip never fades when the limit falls below the value.
  void Render() override {
    const Reading reading = read_();
    float step = 0;
    for (Widget* pip : row_.children()) {
      step += 1;
      const Color lit = step <= reading.free ? palette::kGood : palette::kAccent;
      pip->style.paint.fill = step <= reading.value ? lit : palette::kEdge;
      pip->style.opacity = step <= std::max(reading.value, reading.limit) ? 1 : kBeyondLimitOpacity;
    }
  }

 private:
  Widget& row_;
  std::function<Reading()> read_;
};

// Makes `kMostPips` copies of one pip. The component can be added only to a real widget, so that
// waits until the row is built.
Node Gauge(const std::function<Reading()>& read) {
  return Row(Nodes(kMostPips, Stack().Height(10).Radius(2).Grow())).Gap(2).With([read](Widget& row) {
    row.object().Add<PipGauge>(row, read);
  });
}

Node Notice(std::string_view key) { return Heading(key).Hidden(); }
Node Refusal(std::string_view key) { return Text(key).Ink(palette::kBad).Hidden(); }

Node Card(std::string_view icon, std::string_view titleKey, Node words, Nodes controls) {
  return Well({Icon(icon, 68), Column({Title(titleKey).FontSize(18), std::move(words)}).Grow(),
               Column(std::move(controls)).Gap(kGap).Width(kControlsWidth)})
      .Flows(Flow::Row)
      .AlignItems(Align::Center)
      .Pad(12, 4)
      .Gap(12)
      .Height(kCardHeight)
      .Grow();
}

/// A law that is set step by step.
struct Law {
  std::string_view icon;
  std::string_view titleKey;
  std::string_view textKey;
  // A reference to the component's own pointer, so binding the stepper's label fills the field in
  // MeniuLegislatie.
  Label*& figure;
  Action less;
  Action more;
  Nodes notices;
  std::function<Reading()> read;
};

Node LawCard(Object& host, const Law& law) {
  // Each law adds its own board to the same host object, so keep this reference: a lookup by type
  // couldn't tell the boards apart.
  auto& board = host.Add<NoticeBoard>();
  // Explanation and notices share one spot in a stack, so the card keeps its layout when they
  // change places.
  return Card(law.icon, law.titleKey,
              Stack({Text(law.textKey).Bind(board.explanation), Stack(law.notices).Bind(board.notices)}),
              {Stepper(board.Wiped(law.less), law.figure, board.Wiped(law.more)), Gauge(law.read)});
}

Law Hours(MeniuLegislatie& laws, const ColonyState& state) {
  return {.icon = "clock",
          .titleKey = "laws.hours",
          .textKey = "laws.hours.text",
          .figure = laws.txtInfoOreMunca,
          .less = Call<&MeniuLegislatie::MinusOreDeMunca>(laws),
          .more = Call<&MeniuLegislatie::PlusOreDeMunca>(laws),
          .notices = {Notice("laws.hours.gain").Bind(laws.txtInfoFericirePlus),
                      Notice("laws.hours.loss").Bind(laws.txtInfoFericireMinus),
                      Refusal("laws.hours.limit").Bind(laws.txtInfoOreMax)},
          .read = [&state] {
            return Reading{state.oreMunca, kEasyHours, kLongestHours};
          }};
}

Law Dogs(MeniuLegislatie& laws, const ColonyState& state) {
  return {.icon = "dog",
          .titleKey = "laws.dogs",
          .textKey = "laws.dogs.text",
          .figure = laws.txtInfoNrCaini,
          .less = Call<&MeniuLegislatie::MinusCaini>(laws),
          .more = Call<&MeniuLegislatie::PlusCaini>(laws),
          .notices = {Notice("laws.dogs.gain").Bind(laws.txtInfoFericireCainiPlus),
                      Notice("laws.dogs.loss").Bind(laws.txtInfoFericireCainiMinus),
                      Refusal("laws.dogs.limit").Bind(laws.txtInfoCainiMax)},
          .read = [&state] {
            // The free part equals the value, so lit pips are always green here. The limit is
            // asked for at each reading, and so follows the colony's state.
            return Reading{state.nrCaini, state.nrCaini, MostDogs(state)};
          }};
}

// The first button only asks; KickColonist hangs on the confirming one. `place` holds the live
// head count and is the spot that Cancel takes over.
Node Dismissal(CercetareAfiseaza& research, const ColonyState& state) {
  // Sending away can't be undone, so the button asks first; Cancel takes its place.
  auto [place, control] =
      AskFirst(LiveNumber(state.nrOameni).FontSize(24).Centered().Height(32), TextButton("laws.dismiss", Tone::Danger),
               "AskDismissal",
               TextButton("laws.dismiss.confirm", Tone::Danger).Does(Call<&CercetareAfiseaza::KickColonist>(research)));
  return Card("colonists", "resource.colonists", Text("laws.dismiss.text"), {std::move(place), std::move(control)});
}

}  // namespace

Node LawsPage(MeniuLegislatie& laws, CercetareAfiseaza& research, const ColonyState& state) {
  Object& host = laws.object();
  return Column({LawCard(host, Hours(laws, state)), LawCard(host, Dogs(laws, state)), Dismissal(research, state)})
      .Gap(kGap);
}

}  // namespace dustwell
