// The double taps that a touch player was found to make, each through the router as a finger makes it. The tap guard
// and the wait of a costly button after it appears each keep the second tap from pressing what the first one brought
// up; with both turned off, it does.

#include <gmock/gmock.h>

#include <sstream>

#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "support/double_tap_sweep.h"

namespace dustwell {
namespace {

using testing::IsEmpty;

void Play(Driver& game, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream ignored;
  RunScript(game, script, ignored);
}

constexpr std::string_view kObject = "tap:";

struct DoubleTapCase {
  std::string name;
  std::string setUp;   ///< A script from the main menu to the screen of the first tap.
  std::string first;   ///< The button that the first tap lands on, or "tap:" and an object.
  std::string second;  ///< What the first tap brings up, and the second must not press.
  /// The layout alone keeps the second out of the first one's spot, so that even without the safeguards the second
  /// tap finds nothing there.
  bool clearByLayout = false;
};

const std::string kNewColony = "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\n";
const std::string kCamp = kNewColony +
                          "set ziuaCandAparOameniInTreacat 3\nset inumaraZile 2\nset inumaraSecunde 720\n"
                          "until name:oameni_in_treacat(Clone) == 1 1\nrig 0 99 31\nrig 0 6 5";
const std::string kQuestion =
    kNewColony + "set suntMesaje true\nset mesajeInJoc 104\nuntil name:Mesaj1_cu_raspuns104(Clone) == 1 4\nrig 1 19 5";
const std::string kLookout = kNewColony +
                             "set existaLookoutPost true\nset LocatieCladireLookoutPost.x -4\n"
                             "set LocatieCladireLookoutPost.y -3\nset Runelte 70\nset Rapa 400\nset Rmancare 200\n"
                             "save\nrestart\npress LoadGame\nuntil scene == 1 10";
/// A team formed, and the big map open on a destination with four days of supplies packed.
const std::string kTeamReady = kLookout +
                               "\ntap LookoutPost(Clone)\npress CerceteazaExploratoriBTN\npress OpenBigMap\n"
                               "press ButonLostColonists\npress OpenSupplies\npress BTNadaugaZI\npress BTNadaugaZI\n"
                               "press BTNadaugaZI\npress BTNpregatesteResursele";
const std::string kTeamAway = kTeamReady + "\npress BTNpleacaInMisiune";

const DoubleTapCase kCases[] = {
    {"say_hello", kCamp, "tap:oameni_in_treacat(Clone)", "BTN_Contacteaza"},
    {"form_a_team", kLookout, "tap:LookoutPost(Clone)", "CerceteazaExploratoriBTN"},
    {"send_one_away", kNewColony + "press OpenResearch\npress ShowLaws", "AskDismissal", "KickColonist"},
    {"yes", kQuestion, "tap:Mesaj1_cu_raspuns104(Clone)", "RaspunsDa"},
    {"no", kQuestion, "tap:Mesaj1_cu_raspuns104(Clone)", "RaspunsNu"},
    {"set_out", kTeamReady, "BTNpleacaInMisiune", "BTNcheamaInapoiDinMisiune", true},
    {"call_back", kTeamAway, "BTNcheamaInapoiDinMisiune", "BTNpleacaInMisiune", true},
    {"map_with_a_team_away", kTeamAway + "\npress CloseBigMap", "OpenBigMap", "BTNcheamaInapoiDinMisiune", true},
    {"map_with_a_team_ready", kTeamReady + "\npress CloseBigMap", "OpenBigMap", "BTNpleacaInMisiune"},
};

void PrintTo(const DoubleTapCase& c, std::ostream* out) { *out << c.name; }

/// Where a finger on the first target comes nearest to the second, once that is shown; its middle if it never is.
Vec2 Aim(const DoubleTapCase& c) {
  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  Play(game, c.setUp);
  if (c.first.starts_with(kObject)) {
    game.Tap(game.FindObject(c.first.substr(kObject.size())));
    const Button* second = game.FindReachable(c.second);
    if (!second) throw PlayError(c.name + ": the tap brings up no " + c.second);
    return game.PixelOf(*second);
  }
  const Button* first = game.FindReachable(c.first);
  if (!first) throw PlayError(c.name + ": no " + c.first);
  const Rect face = first->rect();
  const float scale = CanvasScale(game.scene());
  game.Press(c.first);
  game.Steps(30);
  const Button* second = game.FindReachable(c.second);
  if (!second) return face.Center() * scale;
  const Vec2 goal = second->rect().Center();
  // Within the first button, a fingertip's half width in from its edges.
  const Vec2 from = face.origin + Vec2{11, 11};
  const Vec2 to = face.End() - Vec2{11, 11};
  return Vec2{std::clamp(goal.x, from.x, to.x), std::clamp(goal.y, from.y, to.y)} * scale;
}

/// The case's screen, with an object to be tapped moved under `pixel`.
Route RouteTo(const DoubleTapCase& c, Vec2 pixel) {
  return {c.name, [c, pixel](Driver& game, const ScreenVisitor& visit) {
            Play(game, c.setUp);
            if (c.first.starts_with(kObject)) {
              Object& object = game.FindObject(c.first.substr(kObject.size()));
              Camera& camera = game.scene().camera;
              camera.position =
                  camera.position + object.Get<TapArea>()->WorldBounds().Center() - camera.ScreenToWorld(pixel);
            }
            visit(c.name);
          }};
}

class DoubleTapCaseTest : public testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTapCaseTest, TheSecondTapPressesNothingThatTheFirstBroughtUp) {
  const DoubleTapCase& c = GetParam();
  const Vec2 pixel = Aim(c);
  const Route route = RouteTo(c, pixel);
  std::optional<TapTarget> target;
  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  route.walk(game, [&](const std::string&) { target = TargetAt(game, pixel); });
  ASSERT_TRUE(target);
  const std::string first = c.first.starts_with(kObject) ? c.first.substr(kObject.size()) : c.first;
  ASSERT_NE(target->what.find(first), std::string::npos) << target->what;
  const Probe probe{0, c.name, *target};
  EXPECT_THAT(TryDoubleTaps(route, probe), IsEmpty());
  const std::vector<std::string> unguarded = TryDoubleTaps(route, probe, {.guardsTaps = false, .armsButtons = false});
  if (c.clearByLayout) {
    EXPECT_THAT(unguarded, IsEmpty());
  } else {
    EXPECT_THAT(unguarded, testing::Not(IsEmpty()));
  }
}

INSTANTIATE_TEST_SUITE_P(Found, DoubleTapCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DoubleTapCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dustwell
