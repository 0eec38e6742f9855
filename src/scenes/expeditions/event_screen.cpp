/*
 * Lays out the page of a map event: title, story, a block shared by the answers and the outcome's
 * summary, and a strip for the Close button. The nodes bind to the fields of a Misiuni_evenimente,
 * whose methods take the taps, so that component must exist before the page is made.
 */
#include "expeditions/event_window.h"
#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

constexpr float kAnswerHeight = 50;
constexpr float kAnswerGap = 6;
/// Under the answers: the result's Close, clear of every answer, and room enough that no answer lies over the HUD's
/// Map button, which opens the map on a new event.
constexpr float kClosingHeight = 60;

Node Answers(Misiuni_evenimente& window) {
  // The order matters: an action and its text in window.raspuns are found by the same number,
  // which runs from 1 to kAnswerCount.
  const Numbered<Action, kAnswerCount> actions{
      {Call<&Misiuni_evenimente::ButonRaspuns1>(window), Call<&Misiuni_evenimente::ButonRaspuns2>(window),
       Call<&Misiuni_evenimente::ButonRaspuns3>(window), Call<&Misiuni_evenimente::ButonRaspuns4>(window)}};
  Node grid = Grid(2).Gap(kAnswerGap).Bind(window.grupButoaneRaspuns);
  for (int number = 1; number <= kAnswerCount; ++number) {
    grid.Add(
        ButtonOf({Text().Centered().Grow().Bind(window.raspuns[number])}).Height(kAnswerHeight).Does(actions[number]));
  }
  return grid;
}

Node Chip(Nodes content) { return Row(std::move(content)).Gap(6).Pad(12, 6).Fill(palette::kWell).Radius(18); }

// The figure is a reference to a pointer, so that binding fills in the caller's own field.
Node Gain(std::string_view icon, Label*& figure) {
  return Chip({Icon(icon, 26), Number().FontSize(18).Ink(palette::kGood).Bind(figure)});
}

// The goods follow the order of kResources, so an index means the same resource in both. The last
// chip is bound whole, as it has no figure to fill in.
Node Summary(OutcomeSummary& summary) {
  Node list = Row().Gap(kGap).Justify(Align::Center).Bind(summary.list);
  for (std::size_t i = 0; i < kResources.size(); ++i) list.Add(Gain(kResources[i].slug, summary.goods[i]));
  return list.Add(Gain("colonists", summary.colonists))
      .Add(Gain("happiness", summary.happiness))
      .Add(Chip({Icon("research", 26), Text("expedition.research").OneLine(),
                 Plain().Bold().OneLine().Ink(palette::kGood).Bind(summary.research)}))
      .Add(Chip({Icon("grave", 26), Heading("expedition.team_lost").Ink(palette::kBad)}).Bind(summary.teamLost));
}

// After the window's own method, the second step hides the object that the component sits on,
// which is the whole event panel.
Node CloseResult(Misiuni_evenimente& window) {
  return TextButton("common.close", Tone::Primary)
      .Width(170)
      .Anchor(kCenter)
      .Does(Call<&Misiuni_evenimente::ButonInchideRezultat>(window))
      .Does("", [&window] { window.object().Hide(); })
      .WayOut()
      .Hidden()
      .Bind(window.butonInchideEveniment);
}

}  // namespace

Node EventPage(Misiuni_evenimente& window) {
  const Node story = Row({Illustration().Grow().Bind(window.imagineEveniment),
                          Text().FontSize(18).Grow(2).MinSize(140, 0).Bind(window.textEveniment)})
                         .AlignItems(Align::Stretch)
                         .Gap(14);
  const Node choices = Stack({Answers(window), Summary(window.summary).Anchor(kTop).Offset(0, 6)});
  // The shared block is two rows of answers high, 2 * 50 + 6 = 106, whichever of its two contents
  // is showing, so the story above doesn't change height.
  return Column({MapTitle(window.title), Node(story).Grow(), Node(choices).Height(2 * kAnswerHeight + kAnswerGap),
                 Stack({CloseResult(window)}).Height(kClosingHeight)})
      .Gap(kGap)
      .Grow();
}

}  // namespace dustwell
