/*
 * Provides the parts of an event window: a card of fixed size, two kinds of footer, and the chips
 * for the closing one. Both footers use the same closing width, which keeps the closing button's
 * place free while answers are shown.
 */
#include "scenes/events/event_card.h"

namespace dustwell {
namespace {

/// As high as it can be without covering the stocks.
constexpr Vec2 kCardSize{480, 368};
constexpr Vec2 kPictureSize{456, 264};
constexpr float kLeastPictureHeight = 90;
/// The closing button's width, which the answers leave free at the end of their row.
constexpr float kClosingWidth = 130;

}  // namespace

Node EventCard(EventCardDef def) {
  const Node plate = Row({def.title.FontSize(19)}).Pad(10, 3).Fill(palette::kPanel.WithAlpha(0.9f)).Radius(8);
  const Node header = Row({plate, Spacer(), Node(def.closeButton).WayOut()}).AlignItems(Align::Start).Gap(kGap).Pad(6);
  // The picture keeps its full height of 264 and stands on the banner's bottom edge, so a banner
  // squeezed to 90 shows only the lowest 90.
  const Node banner =
      Stack({def.picture.Fit(PictureFit::Cover).Size(kPictureSize.x, kPictureSize.y).Anchor(kBottom), header})
          .Clips()
          .Height(kLeastPictureHeight)
          .Grow();
  return Panel({banner, def.text, def.footer}).Size(kCardSize.x, kCardSize.y).Anchor(kCenter);
}

Node ClosingRow(Nodes chips, Node button) {
  return Row({Row(std::move(chips)).Gap(6).Grow(), button.Size(kClosingWidth, kTapSize)}).Gap(kGap);
}

Node AnswerRow(Nodes answers) {
  for (Node& answer : answers) answer.Grow();
  answers.push_back(Spacer().Width(kClosingWidth));
  return Row(std::move(answers)).Gap(kGap);
}

Node Chip(Nodes content) {
  return Row(std::move(content)).Gap(5).Pad(kGap, 2).MinSize(0, kTapSize).Fill(palette::kWell).Radius(8);
}

// Changes the view it is given: the colours are set at once, and the picture, figure and section
// are bound to the new chip.
Node ChangeChip(ChangeView& view) {
  view.gainColor = palette::kGood;
  view.lossColor = palette::kBad;
  return Chip({Picture().Size(26).Bind(view.picture), Number().FontSize(18).Bind(view.figure)}).Bind(view.section);
}

}  // namespace dustwell
