/*
 * Finds what can be tapped along a route, then replays the route to try one tap and two taps on a
 * single target. Survey numbers the screens as it passes them and keeps a probe for each target on
 * a new layout. Try starts a fresh game, walks to the probe's number, taps, observes the outcome
 * and leaves the walk by throwing Arrived. TryDoubleTaps compares those outcomes. The screen
 * number is the link between the two walks, so a route has to pass the same screens each time.
 */
#include "support/double_tap_sweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/engine/pointer_router.h"
#include "platform/scene/tap_area.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "support/outcome.h"
#include "support/story_tour.h"

namespace dustwell {
namespace {

/// Ends a walk once the screen it was walked for has been tried.
struct Arrived {};

void NewColony(Driver& game) {
  std::istringstream script("press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului");
  RunScript(game, script, std::cout);
}

// The path is captured by value, as the route outlives this call. Each command of the script ends
// in a visit, and what the script prints is dropped.
Route Journey(const std::filesystem::path& file) {
  return {"journey_" + file.stem().string(), [file](Driver& game, const ScreenVisitor& visit) {
            std::ifstream script(file);
            std::ostringstream ignored;
            RunScript(game, script, ignored, {.afterCommand = [&](int line) {
                        visit(fmt::format("{} line {}", file.filename().string(), line));
                      }});
          }};
}

Route Tour(std::string name, void (*tour)(Driver&, const ScreenVisitor&)) {
  return {std::move(name), [tour](Driver& game, const ScreenVisitor& visit) {
            NewColony(game);
            tour(game, visit);
          }};
}

// Try compares this text with the one Survey stored, so it has to come out the same in two
// separate games.
std::string Describe(const PressTarget& target) {
  if (const Object* object = target.object.get()) return object->name();
  const auto* button = dynamic_cast<const Button*>(target.widget.get());
  if (!button) return target.widget ? "a widget" : "the bare map";
  return NamesOf(*button);
}

std::vector<TapTarget> TargetsOnScreen(Driver& game) {
  std::vector<TapTarget> targets;
  // Asks what a press at the button's pixel goes down on, so the probe names what the finger
  // really meets there.
  for (const Button* button : game.ReachableButtons()) targets.push_back(TargetAt(game, game.PixelOf(*button)));
  // Copied, as a tap area may come or go while they are looked at.
  const std::vector<TapArea*> areas = game.scene().tapAreas();
  for (const TapArea* area : areas) {
    // An object that is going away, or whose tap area is not live, is no target.
    if (!area->live() || area->object().doomed()) continue;
    if (const std::optional<Vec2> pixel = game.PixelReaching(area->object())) {
      targets.push_back({area->object().name(), *pixel, true});
    }
  }
  return targets;
}

enum class Taps { One, TwoApart, TwoInOneStep };

/// Steps from a tap to the second of a quick double tap, about 120 ms.
constexpr float kApartMilliseconds = 120;
// At sixty steps a second, 7 steps last about 117 ms.
constexpr int kStepsApart = 7;
/// Steps for what the taps did to show.
constexpr int kSettle = 6;

struct Tried {
  Outcome outcome;
  /// After the first tap, what it went down on was still under the finger, so a second tap counts again.
  bool again = false;
};

// Plays the route from its start in a game and data folder of its own, so that no try leaves
// traces for the next. Throws PlayError when the route ends before the probe's screen or has
// something else at its pixel.
Tried Try(const Route& route, const Probe& probe, Taps taps, Safeguards safeguards) {
  TempFolder folder;
  Driver game{{.dataFolder = folder.path(), .safeguards = safeguards}};
  std::optional<Tried> tried;
  int visits = 0;
  try {
    route.walk(game, [&](const std::string&) {
      // Counts each visit from 0, just as Survey does, and passes by the others without touching
      // the game.
      if (visits++ != probe.visit) return;
      const Vec2 pixel = probe.target.pixel;
      const PressTarget first = PressTargetAt(game.scene(), pixel);
      if (Describe(first) != probe.target.what) {
        throw PlayError(fmt::format("the route went another way: {} is at that spot", Describe(first)));
      }
      bool again = false;
      switch (taps) {
        case Taps::One:
          game.TapAt(pixel);
          // Waits 5 steps, looks at what is under the finger shortly before a second tap would
          // land, then waits 2 more. The 7 steps in all match the gap of a double tap, so the
          // outcomes are compared after a like stretch of game time.
          game.Steps(kStepsApart - 2);
          again = PressTargetAt(game.scene(), pixel) == first;
          game.Steps(2);
          break;
        case Taps::TwoApart:
          game.DoubleTapAt(pixel, kApartMilliseconds);
          break;
        case Taps::TwoInOneStep:
          game.DoubleTapAt(pixel, 0);
          game.Steps(kStepsApart);
          break;
      }
      game.Steps(kSettle);
      tried = Tried{Observe(game), again};
      // A visitor has no other way to stop the walk; the result is stored first, as it tells
      // arrival from a route that ran out.
      throw Arrived{};
    });
  } catch (const Arrived&) {
  }
  if (!tried) throw PlayError(fmt::format("the route ended before {}", probe.screen));
  return std::move(*tried);
}

}  // namespace

TapTarget TargetAt(Driver& game, Vec2 pixel) {
  const PressTarget target = PressTargetAt(game.scene(), pixel);
  return {Describe(target), pixel, target.object.get() != nullptr};
}

std::vector<Route> AllRoutes() {
  std::vector<std::filesystem::path> journeys;
  for (const auto& entry : std::filesystem::directory_iterator(DUSTWELL_JOURNEYS)) {
    if (entry.path().extension() == ".play") journeys.push_back(entry.path());
  }
  // Directory order is not fixed, and sorting keeps the routes in the same order from run to run.
  std::ranges::sort(journeys);
  std::vector<Route> routes;
  for (const std::filesystem::path& journey : journeys) routes.push_back(Journey(journey));
  routes.push_back(Tour("tour_news", TourNews));
  routes.push_back(Tour("tour_questions", TourQuestions));
  routes.push_back(Tour("tour_encounters", TourEncounters));
  routes.push_back(Tour("tour_story", TourStory));
  return routes;
}

std::vector<Probe> Survey(const Route& route) {
  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  std::vector<Probe> probes;
  std::set<std::string> screensSeen;
  int visits = 0;
  route.walk(game, [&](const std::string& screen) {
    // Counted before a known layout is passed over. Were only new layouts counted, Try would stop
    // at the wrong screen.
    const int visit = visits++;
    const std::vector<TapTarget> targets = TargetsOnScreen(game);
    std::vector<std::string> layout;
    for (const TapTarget& target : targets) {
      // Where an object is on screen depends on the camera, which wanders.
      layout.push_back(target.onMap ? target.what
                                    : fmt::format("{} {:.0f} {:.0f}", target.what, target.pixel.x, target.pixel.y));
    }
    // The order in which targets were found must not make a layout look new. Positions are rounded
    // to whole pixels, so a button at 99.8 and later at 100.2 counts as unmoved.
    std::ranges::sort(layout);
    if (!screensSeen.insert(fmt::format("{}", fmt::join(layout, "\n"))).second) return;
    for (const TapTarget& target : targets) probes.push_back({visit, screen, target});
  });
  return probes;
}

std::vector<std::string> TryDoubleTaps(const Route& route, const Probe& probe, Safeguards safeguards) {
  const Tried once = Try(route, probe, Taps::One, safeguards);
  std::vector<std::string> faults;
  const auto add = [&](std::string_view taps, const Outcome& twice) {
    for (const auto& differences : {Differences(once.outcome, twice), SoundDifferences(once.outcome, twice)}) {
      for (const std::string& difference : differences) faults.push_back(fmt::format("{}: {}", taps, difference));
    }
  };
  add("two taps in one step", Try(route, probe, Taps::TwoInOneStep, safeguards).outcome);
  // Skipped when the first tap left its target in place, since a second tap may then rightly do
  // more. Two taps in one step get no such allowance.
  if (!once.again) add("a double tap", Try(route, probe, Taps::TwoApart, safeguards).outcome);
  return faults;
}

}  // namespace dustwell
