#include "scenes/colony/hud.h"

#include <algorithm>

#include "core/speed_price.h"
#include "core/text_salvare.h"
#include "platform/base/numbers.h"

namespace dustwell {
namespace {

constexpr float kSavedLabelSeconds = 6;
constexpr float kFigureSize = 15;
/// The rewards multiply energy, so it needs room for more digits than the other stocks.
constexpr float kEnergyShare = 1.35f;

/// A tap on it reads it: it reaches nothing on the map beneath.
Node Plate(Node content) {
  return content.Pad(kGap, 4)
      .Fill(palette::kPanel.WithAlpha(0.93f))
      .Border(palette::kEdge, 1.5f)
      .Radius(10)
      .BlocksTaps();
}

/// Its label is named after the icon, as "figure.water", so that scripted play can read it.
Node Figure(std::string_view icon, Label*& label, std::string_view text = {}) {
  const std::string name = "figure." + std::string(icon);
  return Row({Icon(icon, 20), Number(text).FontSize(kFigureSize).Named(name).Bind(label)}).Gap(3);
}

Node Gauge(std::string_view icon, Node bar) { return Row({Icon(icon, 18), bar.Height(7)}).Gap(4); }

Node Stocks(ColonyScreen& screen) {
  Node row = Row().Gap(2);
  for (const ResourceInfo& info : kResources) {
    const float share = info.resource == Resource::Energy ? kEnergyShare : 1;
    row.Add(Figure(info.slug, screen.stocks[static_cast<std::size_t>(info.resource)])
                .Justify(Align::Center)
                .GrowHolding(share));
  }
  return Plate(row);
}

Node People(ColonyScreen& screen) {
  return Plate(Row({Figure("colonists", screen.colonists), Figure("jobs", screen.jobs),
                    Gauge("happiness", Bar(100, palette::kGood).Width(48).Bind(screen.happiness))})
                   .Gap(10));
}

Node Calendar(ColonyScreen& screen, const ColonyState& start) {
  Node date = Row({Number().FontSize(kFigureSize).Bind(screen.date), Spacer()}).Gap(5);
  date.Add(Figure("temperature", screen.temperature, FormatGeneral(start.temperaturi) + "°C"));

  // The day, then the night, each filling in turn, so that the moon stands where night falls.
  const Node daylight = Bar(kNightfallSecond, palette::kAccent).Grow().Bind(screen.dayTime);
  const Node night = Bar(kDaySeconds - kNightfallSecond, palette::kNight).Grow().Bind(screen.nightTime);
  const Node day = Row({Gauge("sun", daylight).Grow(), Gauge("moon", night).Grow()}).Gap(4);
  const Node airDrop = Gauge("air_drop", Bar(kAirDropSeconds, palette::kWater).Width(42).Bind(screen.airDropWait));
  return Plate(Column({date, Row({Node(day).Grow(), airDrop}).Gap(10)}).Gap(2)).Width(226);
}

Node SavedLabel(ColonyHud& hud) {
  return Plate(Row({Icon("save", 16), Caption("hud.saved").OneLine()}).Gap(4))
      .Hidden()
      .Bind(hud.textSalvare)
      .With([](Widget& label) { label.object().Add<textSalvare>(kSavedLabelSeconds); });
}

Node CaptionedButton(Node picture, std::string_view key, Tone tone) {
  return ButtonOf({std::move(picture), Heading(key).FontSize(12).OneLine()}, tone)
      .Flows(Flow::Column)
      .Gap(0)
      .Pad(6, 2)
      .MinSize(62, 54);
}

/// Shows a price for as long as it has not been paid.
class DuePrice final : public Component {
 public:
  DuePrice(Widget& price, const bool& paid) : price_(price), paid_(paid) {}

  void LateUpdate(float /*dt*/) override { price_.SetActive(!paid_); }

 private:
  Widget& price_;
  const bool& paid_;
};

Node FasterButton(const ColonyState& state) {
  const Node price =
      Row({Icon("energy", 14), Number(FormatGeneral(kFastSpeedPrice)).FontSize(13)}).With([&state](Widget& built) {
        built.parent()->object().Add<DuePrice>(built, state.aFostViteza5Azi);
      });
  return CaptionedButton(Row({Icon("fast_forward", 26), price}).Gap(1), "hud.faster", Tone::Plain);
}

/// Tells the camera how much of the view the plates along the top and the rows of buttons along the bottom take.
/// They take that room whether shown or not, so that the map doesn't move as they come and go.
class CoveredEdges final : public Component {
 public:
  std::vector<Widget*> top;
  std::vector<Widget*> bottom;

  void LateUpdate(float /*dt*/) override {
    Camera& camera = scene().camera;
    const float scale = CanvasScale(scene());
    float lowest = 0;
    float highest = camera.viewport.y / scale;
    for (const Widget* plate : top) lowest = std::max(lowest, plate->rect().End().y);
    for (const Widget* row : bottom) {
      if (row->rect().size.y > 0) highest = std::min(highest, row->rect().origin.y);
    }
    camera.coveredTop = lowest * scale;
    camera.coveredBottom = camera.viewport.y - highest * scale;
  }
};

}  // namespace

Node HudButton(std::string_view icon, std::string_view key, Tone tone) {
  return CaptionedButton(Icon(icon, 26), key, tone);
}

void AddHud(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  ColonyHud& hud = manager.hud;

  Canvas& canvas = NewCanvas(colony.scene, "Hud", CanvasOrder::Hud);
  auto& edges = canvas.object().Add<CoveredEdges>();
  const auto plate = [&edges](Node node) {
    return node.With([&edges](Widget& built) { edges.top.push_back(&built); });
  };

  // The help cards and the saved label come and go, and the map may stay under them meanwhile.
  const Node left =
      Column({plate(People(colony.screen)), Column().Gap(5).Bind(colony.helpCards)}).AlignItems(Align::Start).Gap(5);
  const Node right =
      Column({plate(Calendar(colony.screen, manager.state)), SavedLabel(hud)}).AlignItems(Align::End).Gap(5);
  const Node top =
      Column({plate(Stocks(colony.screen)), Row({left, Spacer(), right}).AlignItems(Align::Start)}).Gap(5).Grow();

  const Node speed = Row({FasterButton(manager.state).Does(Call<&GameManager::VitezaX5>(manager)).Bind(hud.BTNvitezaX2),
                          HudButton("play", "hud.slower", Tone::Primary)
                              .Does(Call<&GameManager::VitezaNormala>(manager))
                              .Hidden()
                              .Bind(hud.BTNvitezaX1)});
  const Node bottom =
      Row({Row({speed}).Gap(6).Bind(colony.sideButtons), Spacer(), Row().Gap(6).Bind(colony.mainButtons)}).Gap(6);

  Column({top, bottom}).Pad(6, 7).BuildIn(canvas);
  edges.bottom = {colony.sideButtons, colony.mainButtons};
}

}  // namespace dustwell
