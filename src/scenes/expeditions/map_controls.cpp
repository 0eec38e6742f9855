// What lies around the big map's picture.

#include "expeditions/supplies_panel.h"
#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

constexpr float kBarHeight = 52;

Node SuppliesSummary(Ico_Oameni& map) {
  return Column(
             {Row({Text("supplies.days").FontSize(15).OneLine(), Number().Bind(map.textZileMisiuneAsigurate)}).Gap(5),
              Advice(map.advice).FontSize(14)})
      .Justify(Align::Center);
}

Node Status(JourneyStatus& journey) {
  // Two faint prints lie under two bound ones. Showing a bound print makes that step stand out,
  // and hiding it leaves the faint one in view.
  const Node footsteps =
      Stack({Picture("expedition/footstep_left").Opacity(0.2f), Picture("expedition/footstep_right").Opacity(0.2f),
             Picture("expedition/footstep_left").Hidden().Bind(journey.pasiMisiuneSt),
             Picture("expedition/footstep_right").Hidden().Bind(journey.pasiMisiuneDr)});
  const Node daysLeft = Row({Caption("map.days_left").OneLine(), Number().FontSize(14).Bind(journey.daysLeft)}).Gap(4);
  return Row({Node(footsteps).Size(24, 33), Column({Heading().FontSize(15).OneLine().Bind(journey.stage), daysLeft})})
      .Gap(6)
      .Pad(4, 0)
      .Hidden()
      .Bind(journey.panel);
}

}  // namespace

// Title, day strip and text take their own height, with at least 110 for the text, and the picture
// gets the rest. The caption of the round trip is bound as well as its figure, so both can change
// with the place.
Node PlaceCardOf(PlaceCard& card) {
  const Node days = Row({Text("map.round_trip").FontSize(14).OneLine().Bind(card.roundTripCaption),
                         Number().Ink(palette::kAccent).Bind(card.textZileMisiune)})
                        .Gap(5)
                        .Justify(Align::Center)
                        .Pad(6, 2)
                        .Fill(palette::kWell);
  return Column({MapTitle(card.nume), Column({Illustration().Grow().Bind(card.imagineMisiune), days}).Grow(),
                 Text().MinSize(0, 110).Bind(card.descriere)})
      .Gap(6);
}

Node OrdersBar(Ico_Oameni& map) {
  // The panel must already be set on the map, as it is dereferenced here. The button actions keep
  // this reference, so the panel must live as long as the bar.
  PrepTrimite& supplies = *map.suppliesPanel;
  const Node prepare = TextButton("map.prepare", Tone::Plain, "storage")
                           .Does("OpenSupplies", [&supplies] { supplies.Open(); })
                           .Hidden()
                           .Bind(map.butonPregateste);
  // The supplies panel is closed only after BTNpleacaInMisiune has been called, so that method
  // still finds it as the player left it.
  const Node depart = TextButton("map.depart", Tone::Primary, "next")
                          .Does(Call<&Ico_Oameni::BTNpleacaInMisiune>(map))
                          .Does("", [&supplies] { supplies.Close(); })
                          .Hidden()
                          .Bind(map.butonPornesteMisiune);
  // Like the other two buttons, it starts hidden and is bound to the map, so a bar that was just
  // built offers no orders.
  const Node recall = TextButton("map.recall", Tone::Danger, "home")
                          .Does(Call<&Ico_Oameni::BTNcheamaInapoiDinMisiune>(map))
                          .Hidden()
                          .Bind(map.butonCheamaInapoi);
  // Departure and recall replace each other, so they stand at opposite ends: the second tap of a double tap on one
  // must not find the other. Nor may departure lie under the HUD's Map button, which opens this map: the corner is
  // the supplies'.
  return Row({recall, SuppliesSummary(map).Grow().MinSize(200, 0), Status(map.journey), depart, prepare})
      .Gap(kGap)
      .Height(kBarHeight);
}

// Built into the chart's frame after the chart, so it lies over the map and over the layer that
// blocks its taps.
Node NoTeamNotice(Ico_Oameni& map) {
  return Row({Icon("alert"), Heading("map.nobody_to_send")})
      .Gap(kGap)
      .Pad(12, kGap)
      .Fill(palette::kWell)
      .Border(palette::kBad, 2)
      .Radius(10)
      .Anchor(kTop)
      .Offset(0, kGap)
      .Hidden()
      .Bind(map.scrisAtentionareNuEEchipa);
}

}  // namespace dustwell
