/*
 * Builds the greenhouse window, with a chart of what each day's harvest is worth and a line to
 * plant or harvest. The chart's columns are fixed when built; only the frame around today's column
 * is switched later. One menu serves every greenhouse, and a step added to the building's template
 * gives each new one the component that opens it.
 */
#include "facilities/greenhouse.h"
#include "platform/base/numbers.h"
#include "scenes/common/price_tag.h"
#include "scenes/facilities/facility_screen.h"

namespace dustwell {
namespace {

constexpr float kButtonWidth = 160;

/// A column as high as that day's best harvest.
Node ChartDay(int day, Switchable& today) {
  // The stub keeps a column in sight even at 0 %. At 50 % the column is 3 + 50 * 0.4 = 23 high, at
  // 100 % it is 43.
  constexpr float kStubHeight = 3;
  constexpr float kHeightPerPercent = 0.4f;
  // Taken at `kBestHarvestSecond` of the day, so the chart shows what a day can give at best, not
  // what the crop would give now.
  const float best = HarvestPercentage(static_cast<float>(day), kBestHarvestSecond);
  const Node column = Stack()
                          .Size(26, kStubHeight + best * kHeightPerPercent)
                          .Radius(3)
                          .Fill(day <= kRipeDay ? palette::kGood : palette::kSand);
  const Node name = Row({Caption("greenhouse.day").OneLine(), Number(std::to_string(day)).FontSize(13)}).Gap(3);
  // Aligned to the end, so that columns of different heights stand on one base line. The frame
  // covers the whole tile, figure and name included.
  return Stack({Column({Number(FormatGeneral(best) + " %").FontSize(13), column, name})
                    .AlignItems(Align::Center)
                    .Justify(Align::End)
                    .Gap(1)
                    .Pad(2, 4),
                ChosenFrame().Bind(today)});
}

Node Chart(GreenhouseWidgets& view) {
  Node chart = Grid(kSpoiledDay).Fill(palette::kWell).Radius(8);
  // Days count from 1 up to and including `kSpoiledDay`, which fills the grid's single row.
  // `view.today` is indexed by the day itself, so it has to accept `kSpoiledDay`.
  for (int day = 1; day <= kSpoiledDay; ++day) chart.Add(ChartDay(day, view.today[day]));
  return chart;
}

// Holds the contents of two states side by side: the needs with the plant button, and the harvest
// with its own. All four are bound, so the menu can show one pair and hide the other. The buttons
// share a width, which keeps the line steady at the change.
Node ActionLine(SeraMeniu& menu, const ColonyState& colony) {
  GreenhouseWidgets& view = menu.widgets;
  const Node needs = Row({Text("greenhouse.needs").Grow(), FixedPrice(colony, kPlantingNeeds, kPlantingThreshold)})
                         .Bind(view.afiseazaResurseNecesare);
  const Node harvest = Row({Text("greenhouse.harvest_now").Grow(), Number().FontSize(20).Bind(view.nivelRecolta),
                            Quantity(Resource::RawFood, Number().FontSize(20).Ink(palette::kGood).Bind(view.yield))})
                           .Bind(view.harvest);
  return Well({Row({Node(needs).Gap(12).Grow(), Node(harvest).Gap(12).Grow(),
                    TextButton("greenhouse.plant", Tone::Primary)
                        .Does(Call<&SeraMeniu::Planteaza>(menu))
                        .Width(kButtonWidth)
                        .Bind(view.butonPlanteaza),
                    TextButton("greenhouse.harvest", Tone::Primary)
                        .Does(Call<&SeraMeniu::Recolteaza>(menu))
                        .Width(kButtonWidth)
                        .Bind(view.butonRecolteaza)})
                   .Gap(12)});
}

}  // namespace

void AddGreenhouse(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  auto& menu = NewFacilityMenu<SeraMeniu>(colony, "Canvas_meniuSera");
  GreenhouseWidgets& view = menu.widgets;
  FacilityWindow(520, Title("building.greenhouse"), Call<&SeraMeniu::InchideMeniuSera>(menu),
                 {Row({Picture().Size(190, 146).Bind(view.imagineSera), Text().Grow().Bind(view.advice)}).Gap(12),
                  Chart(view), ActionLine(menu, manager.state)})
      .BuildIn(menu.canvas());

  // Runs for each greenhouse made from the template, after the steps added before it. One of those
  // must have given it a SpriteRenderer, which is dereferenced here.
  manager.BuildingTemplate(BuildingType::Greenhouse).Add([&manager, &menu](Object& greenhouse) {
    greenhouse.Add<OpenSeraMeniu>(*greenhouse.Get<SpriteRenderer>(), manager, menu);
  });
}

}  // namespace dustwell
