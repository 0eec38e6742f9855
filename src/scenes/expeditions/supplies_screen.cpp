/*
 * Builds the two supply windows that lie hidden over the big map, and the label that shows advice
 * on supplies. Each function takes a component, binds widgets to its fields and wires buttons back
 * to its methods. The component therefore has to outlive the window, and its fields are of use
 * only once the window is built.
 */
#include "expeditions/supplies_panel.h"
#include "scenes/common/live_nodes.h"
#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

/// A window over the big map, hidden at first.
Node MapModal(Node dialog) { return Modal(std::move(dialog)).Radius(14).Hidden(); }

Node Stepper(PrepTrimite& panel) {
  return Row({IconButton("minus").Width(64).Does(Call<&PrepTrimite::BTNscadeZI>(panel)).Bind(panel.btnMinusZi),
              Number("0").FontSize(22).Centered().Grow().Bind(panel.textZileMisiune),
              IconButton("plus").Width(64).Does(Call<&PrepTrimite::BTNadaugaZI>(panel)).Bind(panel.btnPlusZi)})
      .Gap(kGap);
}

// The warning in `exhausted` starts hidden, so the line opens with the ordinary note beside the
// two amounts.
Node Bill(PrepTrimite& panel) {
  const Node exhausted = Caption("supplies.no_more").Ink(palette::kBad).Hidden().Bind(panel.stocksExhausted);
  return Row({Either(exhausted, Caption("supplies.note")).Grow(),
              Quantity(Resource::Water, Number("0").Bind(panel.textApaNecesara)).Width(58),
              Quantity(Resource::Meals, Number("0").Bind(panel.textMancareNecesara)).Width(58)})
      .Gap(kGap);
}

// The bar is full at 1, so `coverage` is a share: 0.5 fills half of it.
Node Safety(PrepTrimite& panel) {
  return Well({Row({Text("supplies.needed").Grow(), Number().FontSize(20).Ink(palette::kAccent).Bind(panel.safeDays)}),
               Bar(1, palette::kGood).Bind(panel.coverage), Advice(panel.advice)})
      .Gap(6);
}

}  // namespace

// The assignment replaces the whole struct, so it must come before the label is bound, or it would
// reset that too.
Node Advice(SupplyAdvice& advice) {
  advice = {.neutral = palette::kMuted, .good = palette::kGood, .bad = palette::kBad};
  return Text().Bind(advice.label);
}

// The confirm button carries two actions: preparing the supplies, and the same closing that the
// close button runs.
Node SuppliesWindow(PrepTrimite& panel) {
  const Action close{"CloseSupplies", [&panel] { panel.Close(); }};
  return MapModal(Dialog(460, Title("supplies.title"), IconButton("close").Does(close),
                         {Well({Caption("supplies.days").Centered(), Stepper(panel), Bill(panel)}), Safety(panel),
                          TextButton("supplies.confirm", Tone::Primary, "check")
                              .Does(Call<&PrepTrimite::BTNpregatesteResursele>(panel))
                              .Does("", close.run)}))
      .Bind(panel.window);
}

// The lambda reads the field from `map` at the press, so it may be written before `Bind` fills
// that field.
Node ShortSuppliesWindow(Ico_Oameni& map) {
  const Node close = IconButton("close").Does("CloseShortSupplies", [&map] { map.fereastraPregatesteResurse.Hide(); });
  return MapModal(Dialog(420, Title("supplies.short.title"), close,
                         {Row({Icon("storage", 56), Text("supplies.short.text").Grow()}).Gap(12)}))
      .Bind(map.fereastraPregatesteResurse);
}

}  // namespace dustwell
