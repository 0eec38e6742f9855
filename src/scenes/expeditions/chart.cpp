// The big map's picture, and what is pinned to it.

#include <fmt/core.h>

#include "scenes/expeditions/screens.h"

namespace dustwell {
namespace {

constexpr Framing kFraming{.size = kBigMapSize, .focus = {{30, 80}, {1160, 770}}};
constexpr Color kInk = Color::Hex(0x8f3a1e);

/// A dotted line over its whole parent, with a larger dot at the end of each day's march.
class RouteLine final : public Widget {
 public:
  // This and the waypoints are shares of the widget's box: 0.5 in a box that is 800 pixels wide
  // and begins at 100 is drawn at 500. The route therefore follows the map at any size.
  Vec2 start;
  std::vector<Vec2> waypoints;

  void DrawContent(Painter& painter, Rect pixels, float scale, Color tint) override {
    const auto dot = [&](Vec2 center, float side, Color fill) {
      // A corner radius of half the side turns the box into a circle.
      const BoxPaint paint{fill * tint, kInk * tint, kRim * scale, side * scale / 2};
      painter.DrawBox(Rect::Around(center, Vec2{side, side} * scale), paint);
    };
    Vec2 from = pixels.origin + pixels.size * start;
    for (const Vec2 waypoint : waypoints) {
      const Vec2 to = pixels.origin + pixels.size * waypoint;
      // The number of gaps in this leg, rounded down. At scale 1 a leg of 70 pixels gives 70 / 6.5
      // = 10, so nine dots stand 7 pixels apart. A very short leg gives 0 or 1, and the loop, with
      // its division, is skipped.
      const int steps = static_cast<int>(Distance(from, to) / (kSpacing * scale));
      for (int step = 1; step < steps; ++step) {
        dot(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), kDot, kInk);
      }
      dot(to, kCamp, palette::kText);
      from = to;
    }
  }

 private:
  static constexpr float kSpacing = 6.5f;
  static constexpr float kDot = 3.5f;
  static constexpr float kCamp = 9;
  static constexpr float kRim = 1.7f;
};

// The lambda copies the start and the waypoints, so the node doesn't depend on the caller's
// vector.
Node Route(Vec2 start, const std::vector<Vec2>& waypoints) {
  return Node::Of<RouteLine>().With<RouteLine>([=](RouteLine& line) {
    line.start = start;
    line.waypoints = waypoints;
  });
}

Node Marker(std::string_view slug) {
  return Pressable({Picture(fmt::format("expedition/marker_{}", slug))}).Size(kTapSize);
}

Node Ring() { return Stack().Size(50).Radius(25).Fill(palette::kAccent).Border(kInk, 2).Hidden(); }

Node VisitedTick() {
  return Stack({Icon("check", 13)}).Size(19).Radius(10).Fill(palette::kPanel).Offset(14, 14).Hidden();
}

// Sets the pins of one place on a single point, in build order: the ring goes under the marker and
// the tick over it. The tap action keeps references to the map and the destination, so both must
// outlive the widget.
void PinDestination(Widget& sheet, Ico_Oameni& map, const Destination& destination, Vec2 point) {
  PlaceWidgets& place = map.places[destination.number];
  const Nodes pins{
      Picture("expedition/marker_unknown").Size(26).Opacity(0.6f).Bind(place.locDrum), Ring().Bind(place.dest),
      Marker(destination.slug)
          .Hidden()
          .Does(fmt::format("Ico_Oameni.{}", destination.operation), [&map, &destination] { map.Choose(destination); })
          .Bind(place.btnDrum),
      VisitedTick().Bind(place.visitedTick)};
  for (Node pin : pins) pin.CenteredAt(point).BuildIn(sheet);
}

}  // namespace

Ico_Oameni& BuildChart(Widget& frame, GameManager& manager, const Routes& routes) {
  Widget& sheet = Picture("expedition/world_map").Fit(PictureFit::Stretch).Framed(kFraming).BuildIn(frame);
  // Built before the team's picture, so routes and pins added to it later still lie beneath the
  // team.
  Widget& ground = Stack().BuildIn(sheet);
  Widget& team = Picture("expedition/team")
                     .Named("Image_Oameni_IN_MISIUNE")
                     .Size(30)
                     .CenteredAt(routes.Pos_colonie)
                     .Offset(0, -18)
                     .BuildIn(sheet);
  // The component lives on the team's object, and must exist before the routes and pins, which
  // bind to its fields.
  auto& map = team.object().Add<Ico_Oameni>(manager, routes, team);

  for (const Destination& destination : kDestinations) {
    const int number = destination.number;
    Route(routes.Pos_colonie, routes.waypoints[number]).Hidden().Bind(map.places[number].imgDrum).BuildIn(ground);
  }
  // A second loop, so that no route is drawn over another place's marker. Each destination needs
  // at least one waypoint, since the last one is where its pins go.
  for (const Destination& destination : kDestinations) {
    PinDestination(ground, map, destination, routes.waypoints[destination.number].back());
  }
  Ring().CenteredAt(routes.Pos_colonie).Bind(map.destOurColony).BuildIn(ground);
  Marker(kColonySlug).CenteredAt(routes.Pos_colonie).Does(Call<&Ico_Oameni::ButonColonie>(map)).BuildIn(ground);
  Stack().BlocksTaps().Hidden().Bind(map.acoperaButoane).BuildIn(frame);
  return map;
}

}  // namespace dustwell
