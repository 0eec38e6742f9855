/*
 * Builds the water generator's window and the pictures that its state puts on the map. The window
 * has a column with the machine and its gauges, a row for each level, and a status line with start
 * and stop. The widgets are bound into `menu.widgets`, and AddWaterGenerator then adds the map
 * objects and a callback to the same struct. The menu thus drives both the window and the map
 * through that one struct. The window must be built before the callback is made, since the
 * callback needs the portrait's pointer.
 */
#include <fmt/core.h>

#include "facilities/water_generator.h"
#include "platform/base/numbers.h"
#include "scenes/common/animations.h"
#include "scenes/common/price_tag.h"
#include "scenes/facilities/facility_screen.h"
#include "shell/world_effects.h"

namespace dustwell {
namespace {

constexpr float kSideWidth = 164;
constexpr float kRowHeight = 48;

Node LevelName(int level) { return Row({Heading("generator.level").OneLine(), Number(std::to_string(level))}).Gap(4); }

Node Yield(int level) {
  return Quantity(Resource::Water, Number("+" + FormatGeneral(kGeneratorLevels[level].water)).Ink(palette::kWater));
}

/// One fuel or another, an arrow, and the water. `fuel` pictures one amount.
Node Recipe(int level, const std::function<Node(const Cost&)>& fuel) {
  // `fuel` is called once for each amount, with a cost of that amount alone, because the fuels are
  // alternatives and not a sum. Two fuels give: first fuel, "or", second fuel, arrow, water.
  Node recipe = Row().Gap(4);
  const Cost& fuels = kGeneratorLevels[level].fuels;
  for (const Amount& amount : fuels) {
    // Tells the first amount by its address, so the loop has to go by reference; a copy would
    // never match and "or" would also stand before the first fuel.
    if (&amount != fuels.begin()) recipe.Add(Caption("generator.or").OneLine());
    recipe.Add(fuel({amount}));
  }
  return recipe.Add(Icon("next", 12).Tint(palette::kMuted)).Add(Yield(level));
}

// The empty ring is the unchosen mark; LevelRow lays the dot of the chosen level over it.
Node BuiltLevel(int level, const ColonyState& colony) {
  const Node ring = Stack().Size(22).Radius(11).Border(palette::kMuted, 2);
  const Node recipe = Recipe(level, [&colony](const Cost& fuel) { return FixedPrice(colony, fuel); });
  return Row({ring, LevelName(level).Grow(), Caption("generator.burns").OneLine(), recipe}).Gap(kGap).Pad(kGap, 0);
}

// The face only looks like a button; the press is taken by the tile in LevelRow that holds it. The
// fuels are drawn with `Price`, which gets no colony state, while the building price is given the
// colony.
Node NextLevel(int level, const ColonyState& colony) {
  const Node offer =
      Column({Heading("build.title").FontSize(14).OneLine(), FixedPrice(colony, kGeneratorLevels[level].price)})
          .AlignItems(Align::Center)
          .Justify(Align::Center)
          .Pad(kGap, 1.5f)  // Off the rim, which Urdu's tall letters would reach.
          .MinSize(140, kRowHeight);
  return Row({Column({LevelName(level), Recipe(level, Price)}).Pad(kGap, 0).Grow(), ButtonFace(offer, Tone::Primary)});
}

Node LockedLevel(int level) {
  return Row({Icon("lock", 22), LevelName(level).Grow(), Yield(level)})
      .Gap(kGap)
      .Pad(kGap, 0)
      .Fill(palette::kWell)
      .Radius(8)
      .Opacity(0.45f);
}

// One row holds every state of a level on top of each other: the locked row below, and over it a
// tile with the built face, the face that offers it for building, and the chosen frame. Each is
// bound to a switch of its own, so the menu has to show the right ones and hide the rest.
Node LevelRow(int level, APAmeniu& menu, const ColonyState& colony) {
  GeneratorLevelWidgets& view = menu.widgets.levels[level];
  // Centres the dot in BuiltLevel's ring. The ring starts at `kGap` and is 22 wide, so its centre
  // is at `kGap` + 11; the dot is 12 wide and starts at `kGap` + 5, which gives the same centre.
  // Change the sizes together, and keep the tile's own padding at 0.
  const Node dot = Stack().Size(12).Radius(6).Fill(palette::kAccent).Anchor(kLeft).Offset(kGap + 5, 0);
  // `level` is captured by value, since the action outlives this call. The last function lets the
  // button ask the menu whether, and why, it would refuse the level.
  const Node button = Tile({BuiltLevel(level, colony).Bind(view.consumNiv), NextLevel(level, colony).Bind(view.costNiv),
                            ChosenFrame().Add(dot).Bind(view.chosen)})
                          .Flows(Flow::Stack)
                          .Pad(0)
                          .Does({fmt::format("APAmeniu.ButonNiv{}", level), [&menu, level] { menu.ButonNiv(level); },
                                 Stake::None, [&menu, level] { return menu.LevelRefusal(level); }})
                          .Bind(view.nivel);
  // Urdu's tall letters may need more.
  return Stack({LockedLevel(level).Bind(view.locked), button}).MinSize(0, kRowHeight);
}

Node Gauges(GeneratorWidgets& view) {
  Node runLevel = Row().Gap(3).AlignItems(Align::End);
  float height = 4;
  // The steps grow by 4 before each use, so they are 8, 12, 16 and so on high. Each is a dark step
  // with a lit one inside, and only the lit one is bound.
  for (GeneratorLevelWidgets& level : view.levels) {
    const Node lit = Stack().Fill(palette::kAccent).Radius(2).Bind(level.nivelApa);
    runLevel.Add(Stack({lit}).Size(9, height += 4).Fill(palette::kEdge).Radius(2));
  }
  const Node state = Stack({Heading().OneLine().Centered().Bind(view.onOff)})
                         .Pad(kGap, 1)
                         .MinSize(56, 0)
                         .Fill(Color::Hex(0x0c0806))
                         .Radius(6);
  // The bar is full at `kGeneratorCycle`, so the menu sets it to the progress within a cycle, not
  // to a share of 1.
  const Node progress =
      Row({Bar(kGeneratorCycle, palette::kWater).Height(14).Grow().Bind(view.slider_apa), Icon("water")}).Gap(4);
  return Column({Row({state, Spacer(), runLevel}), progress}).Gap(kGap).Bind(view.gauges);
}

// Start and stop have the same size, so the text beside them stays in place when one is swapped
// for the other.
Node StatusLine(APAmeniu& menu) {
  GeneratorWidgets& view = menu.widgets;
  const Node start = TextButton("generator.start", Tone::Primary, "play")
                         .Does(Call<&APAmeniu::PornesteGenerator>(menu))
                         .Size(kSideWidth, kRowHeight)
                         .Bind(view.BTNgenPornit);
  const Node stop = TextButton("generator.stop", Tone::Plain, "stop")
                        .Does(Call<&APAmeniu::OpresteGenerator>(menu))
                        .Size(kSideWidth, kRowHeight)
                        .Bind(view.BTNgenOprit);
  return Row({start, stop, Icon("alert", 26).Bind(view.alert), Text().Grow().Bind(view.status)}).Gap(kGap).Height(66);
}

// `portrait` is filled when the returned node is built, not when this function returns.
Node Window(APAmeniu& menu, Image*& portrait, const ColonyState& colony) {
  GeneratorWidgets& view = menu.widgets;
  const Node machine = Well({Picture().MinSize(0, 80).Grow().Bind(portrait), Gauges(view),
                             Text("generator.info").FontSize(14).Centered().Bind(view.infoCladire)})
                           .Pad(kGap)
                           .Width(kSideWidth);
  Node levels = Column().Gap(4).Grow();
  // Levels count from 1; level 0 means that nothing is built, and has no row.
  for (int level = 1; level <= kTopGeneratorLevel; ++level) levels.Add(LevelRow(level, menu, colony));

  const Node hint = Heading("generator.choose_first").Ink(palette::kBad).Hidden().Bind(view.textInfoSelecteazaNivelul);
  return FacilityWindow(588, Row({Title("building.generator").Grow(), hint}).Gap(kGap),
                        Call<&APAmeniu::InchideMeniul>(menu),
                        {Row({machine, levels}).Gap(kGap).AlignItems(Align::Stretch), StatusLine(menu)});
}

// A child of the well, so it goes where the well goes. It takes over the well's `front` so that
// both are sorted alike, and stays hidden until the menu shows it.
Object& AddRunningPicture(Object& well) {
  Object& running = well.CreateChild("generatorOnSprite");
  auto& picture = running.Add<SpriteRenderer>("buildings/generator_running");
  picture.front = well.Get<SpriteRenderer>()->front;
  running.Add<Pulse>(picture, Pulse::Def{.seconds = 0.8f, .lift = 0.015f});
  running.Hide();
  return running;
}

Object& AddFlame(Object& well) {
  Object& fire = well.CreateChild("GeneratorFlame");
  auto& picture = fire.Add<SpriteRenderer>("buildings/generator_flame");
  picture.front = well.Get<SpriteRenderer>()->front;
  fire.Hide();
  return fire;
}

Object& AddOutOfFuelMarker(Object& well) {
  // Measured from the well's own position, as the marker is its child.
  constexpr Vec2 kOverTheRoof{-0.32f, 2.1f};
  Object& marker = well.CreateChild("OutOfFuel", kOverTheRoof);
  marker.Add<Pulse>(marker.Add<SpriteRenderer>("icons/alert", DrawLayer::Marker), Pulse::Def{.lift = 0.06f});
  return marker;
}

// The template is kept in the menu and run later, so it holds `finalGrass` by reference and that
// template must outlive it.
Template SproutingGrass(const Template& finalGrass) {
  return {"iarba_generator1", {[&finalGrass](Object& grass) {
            auto& picture = grass.Add<SpriteRenderer>("ground/grass", DrawLayer::Decal);
            // The grass starts invisible, so it can be seen only once its colour is changed.
            picture.color = kTransparent;
            grass.Add<apareiarba>(picture, finalGrass);
          }}};
}

}  // namespace

void AddWaterGenerator(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Object& well = *colony.generator;
  auto& menu = NewFacilityMenu<APAmeniu>(colony, "canvasMeniuCladireAPA");
  Image* portrait = nullptr;
  Window(menu, portrait, manager.state).BuildIn(menu.canvas());

  GeneratorWidgets& view = menu.widgets;
  view.generatorOnSprite = &AddRunningPicture(well);
  view.outOfFuelMarker = &AddOutOfFuelMarker(well);
  view.flame = &AddFlame(well);
  view.iarba_generator1 = SproutingGrass(manager.templates.iarbaGeneratr);
  // `portrait` is captured by value, which is right only after BuildIn has set it: earlier it
  // would be null, and a reference would point to a local that is gone.
  view.showBuiltLevel = [portrait, &onMap = *well.Get<SpriteRenderer>(), &manager](int level) {
    // Must come before the portrait, which borrows this sprite up to level 1. Level 0 shows
    // generator_0 in both places and level 1 shows generator_1 in both; at level 2 the map keeps
    // generator_1 while the portrait shows generator_level_2.
    onMap.sprite = level > 0 ? "buildings/generator_1" : "buildings/generator_0";
    portrait->sprite = level > 1 ? fmt::format("buildings/generator_level_{}", level) : onMap.sprite;
    manager.world.ShowGeneratorAdditions(level);
  };
  well.Add<OpenApaMeniu>(manager, menu);
}

}  // namespace dustwell
