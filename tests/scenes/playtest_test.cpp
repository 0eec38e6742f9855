/*
 * Runs the playtest tool on deliberately wrong scripts, widgets and colony states, and checks that
 * it reports what is wrong and stays quiet about what is right. Scripts go through Play, or
 * through Printed where their output matters, and one that fails must throw a PlayError. For the
 * audits, a test builds widgets on a canvas of the running game, or changes the colony directly,
 * and matches the list of faults that comes back. AuditScreen labels its faults with a screen
 * shape, so one flaw can be listed for 1024x768, 1280x720 and 2520x1080 in turn.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/ui/canvases.h"
#include "platform/ui/node.h"
#include "playtest/figure_audit.h"
#include "playtest/screen_audit.h"
#include "scenes/common/theme.h"
#include "shell/i18n.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using testing::HasSubstr;

// Every journey rests on the tool noticing when something is wrong.
using PlaytestTest = GameTest;

TEST_F(PlaytestTest, FailsWithTheLineAndWhatItFound) {
  NewColony();
  const std::pair<std::string, std::string> failures[] = {
      {"# nothing\nexpect Rcurent > 50", "line 2: expect Rcurent > 50: found Rcurent = 50"},
      {"until scene == 2 1", "found scene = 1"},
      {"expect Rnothing == 1", "no value Rnothing"},
      {"expect cadou == 1", "neither true nor false"},
      {"dance", "no such command"},
      {"tap Nobody", "no object Nobody"},
      {"press GoToMenu", "no button GoToMenu"},
      {"press DeschideMeniu\npress VitezaX5", "no button VitezaX5"},
  };
  for (const auto& failure : failures) {
    EXPECT_THAT([&] { Play(failure.first); }, testing::ThrowsMessage<PlayError>(HasSubstr(failure.second)));
  }
  // Fire gets through to VitezaX5 where press has just found no such button, so the two commands
  // must not be merged into one lookup.
  Play("fire GameManager.VitezaX5\nexpect vitezaJoc == 5.0005");
}

/// What a script writes out.
std::string Printed(Driver& game, const std::string& lines) {
  std::ostringstream output;
  std::istringstream script(lines);
  RunScript(game, script, output);
  return output.str();
}

// A script's words as it writes them: an argument in quotes, a comment after a command, and points in canvas units,
// in which `buttons` says where a button is, and `tapat` and `drag-screen` take them.
TEST_F(PlaytestTest, ReadsQuotesCommentsAndPointsAsAScriptWritesThem) {
  // Without the quotes the space would split the argument in two.
  EXPECT_EQ(Printed(game, "print \"text:New Game\"  # the menu's first button\n"), "text:New Game = 1\n");

  const std::string listing = Printed(game, "buttons");
  // The space in front and the " at " behind make the whole name match, so that the four numbers
  // after it belong to this button: x, y, width and height.
  const std::string_view entry = " MENIU.NewGame at ";
  const std::size_t at = listing.find(entry);
  ASSERT_NE(at, std::string::npos) << listing;
  std::istringstream place(listing.substr(at + entry.size()));
  Rect listed;
  ASSERT_TRUE(place >> listed.origin.x >> listed.origin.y >> listed.size.x >> listed.size.y) << listing;
  const Rect laidOut = game.FindReachable("NewGame")->rect();
  // The margin leaves room for whole numbers: a coordinate rounded by up to 0.5 puts each point at
  // most 0.71 off, and two of them come to 1.42, under 1.5.
  EXPECT_LT(Distance(listed.origin, laidOut.origin) + Distance(listed.size, laidOut.size), 1.5f);
  // Its middle, as listed, is where a tap presses it, once it takes presses.
  Play(fmt::format("wait 1\ntapat {} {}\nuntil scene == 1 10\npress TutorialInceputulJocului", listed.Center().x,
                   listed.Center().y));

  // The map follows the finger, from one point of the canvas to the other.
  const Camera& camera = game.scene().camera;
  // A copy, taken before the drag, because `camera` is a reference and its position changes with
  // the drag.
  const Vec2 map = camera.position;
  const float scale = CanvasScale(game.scene());
  // The finger goes 100 right and 50 along the other axis, and the camera must go the opposite way
  // in the world to keep the same spot under it. Hence start minus end, with canvas units first
  // scaled to pixels.
  const Vec2 moved = camera.ScreenToWorld(Vec2{300, 200} * scale) - camera.ScreenToWorld(Vec2{400, 250} * scale);
  Play("drag-screen 300 200 400 250");
  EXPECT_LT(Distance(camera.position, map + moved), 0.01f);

  Play("press OpenConstructionMenu\nkey Back\nexpect esteDeschisMeniu == false");
  const std::pair<std::string, std::string> refused[] = {
      {"key Home", "Home is not a key"},
      {"tapat 20 x", "x is not a number"},
      {"tapat 20", "it takes 2 arguments"},
      {"doubletap DeschideMeniu 1 2", "it takes 1 to 2 arguments"},
  };
  for (const auto& refusal : refused) {
    EXPECT_THAT([&] { Play(refusal.first); }, testing::ThrowsMessage<PlayError>(HasSubstr(refusal.second)))
        << refusal.first;
  }
}

TEST_F(PlaytestTest, FirePrefersTheButtonThatAPlayerWouldReach) {
  std::string fired;
  Canvas& canvas = game.scene().Create("twins").Add<Canvas>(9);
  // The hidden twin is built first, so a lookup that settled for the first one built would report
  // "hidden".
  Pressable().Hidden().Does("Twin", [&] { fired = "hidden"; }).BuildIn(canvas);
  Pressable().Does("Twin", [&] { fired = "shown"; }).BuildIn(canvas);
  Play("fire Twin");
  EXPECT_EQ(fired, "shown");
}

TEST_F(PlaytestTest, TheAuditFindsClippedTextSmallButtonsAndOverflow) {
  Stack({Plain("Far too much to say").Size(30, 14), Pressable().Size(43), Stack().Size(610, 5)})
      .BuildIn(game.scene().Create("faulty").Add<Canvas>(9));
  // A superset, because the same widgets may be reported for the other shapes too.
  EXPECT_THAT(AuditScreen(game.engine()),
              testing::IsSupersetOf({HasSubstr("1024x768, text does not fit"),
                                     HasSubstr("1024x768, button is too small"), HasSubstr("1024x768, sticks out")}));
}

// Over the map, what paints a panel must take the tap on it; with no map beneath, nothing is there to reach.
TEST_F(PlaytestTest, TheAuditFindsAPanelThatATapGoesThroughToTheMap) {
  // Audits one plate by itself: its canvas is destroyed and a frame run before returning, so that
  // it does not show up in the next audit. The scene is looked up on each call, which lets the
  // same lambda serve the main menu and then the colony.
  const auto faultsWith = [&](Node plate) {
    Canvas& canvas = game.scene().Create("plates").Add<Canvas>(9);
    plate.Size(120, 60).Anchor(kCenter).BuildIn(canvas);
    std::vector<std::string> faults = AuditScreen(game.engine());
    canvas.object().Destroy();
    game.Steps(1);
    return faults;
  };
  const Node plate = Stack({Plain("26°C")}).Fill(kWhite);
  EXPECT_THAT(faultsWith(plate), testing::IsEmpty());  // The main menu.
  NewColony();
  EXPECT_THAT(faultsWith(plate),
              testing::ElementsAre(HasSubstr("1024x768, a tap on it goes through to the map (120x60)"),
                                   HasSubstr("1280x720, a tap"), HasSubstr("2520x1080, a tap")));
  EXPECT_THAT(faultsWith(Node(plate).BlocksTaps()), testing::IsEmpty());
  // The plate itself still lets taps through here, but a button of the same size lies within it
  // and takes them.
  EXPECT_THAT(faultsWith(Stack({Pressable().Size(120, 60), Plain("26°C")}).Fill(kWhite)), testing::IsEmpty());
}

TEST_F(PlaytestTest, TheAuditFindsAFigureThatTheColonyHasLeftBehindAndOneWithNoPlaceInItsText) {
  NewColony();
  EXPECT_THAT(AuditFigures(game.engine()), testing::IsEmpty());
  // No frame runs between these changes and the audit, so the labels still show the old 280 and 0.
  // A step in between would let them catch up and leave nothing to find.
  state().Rapa = 5;
  state().deposits[1].hired = 2;
  EXPECT_THAT(AuditFigures(game.engine()),
              testing::UnorderedElementsAre(HasSubstr("the water shows \"280\" where the colony has 5"),
                                            HasSubstr("the jobs shows \"0\" where the colony has 2")));
  game.Steps(1);
  EXPECT_THAT(AuditFigures(game.engine()), testing::IsEmpty());
  state().inumaraSecunde = 500;  // night, which the day's gauges have yet to show
  EXPECT_THAT(AuditFigures(game.engine()),
              testing::ElementsAre(HasSubstr("the day's gauge stands at"), HasSubstr("the day's gauge stands at 0")));
  game.Steps(1);
  EXPECT_THAT(AuditFigures(game.engine()), testing::IsEmpty());

  // As a word written over a figure's pattern leaves it.
  Number("3")
      .With<Label>([](Label& label) { label.pattern = "Days"; })
      .BuildIn(game.scene().Create("faulty").Add<Canvas>(9));
  EXPECT_THAT(AuditFigures(game.engine()), testing::ElementsAre(HasSubstr("\"3\" follows \"Days\"")));
}

// The letters of a label that fills a box right to its edge lie on the box's rim.
TEST_F(PlaytestTest, TheAuditFindsLettersThatReachOutOfTheirBox) {
  Canvas& canvas = game.scene().Create("faulty").Add<Canvas>(9);
  // The two boxes differ only in their padding. Exactly one fault per shape is expected below, so
  // the padded box must draw none.
  Column({Stack({Plain("نیا کھیل")}).Border(kWhite, 3), Stack({Plain("نیا کھیل")}).Border(kWhite, 3).Pad(6)})
      .Anchor(kTopLeft)
      .BuildIn(canvas);
  game.engine().typesetter.SetLanguage("ur");
  EXPECT_THAT(AuditScreen(game.engine()),
              testing::ElementsAre(HasSubstr("1024x768, letters reach out of their box"),
                                   HasSubstr("1280x720, letters"), HasSubstr("2520x1080, letters")));
}

// What the fonts lack shows as a box; what the table has in the player's language must not show in English.
TEST_F(PlaytestTest, TheAuditFindsAMissingLetterAndATextLeftInEnglish) {
  game.Press("OpenLanguages");
  game.Press("LimbaDE");
  // Built after the switch to German, so that Text gives "Abbrechen" while Designed still gives
  // "Cancel". U+E000 is a private use character, to which Unicode assigns no letter.
  Column({Plain("Wasser \uE000"), Plain(I18n::Designed("common.cancel")), Plain(I18n::Text("common.cancel"))})
      .Anchor(kTopLeft)
      .BuildIn(game.scene().Create("faulty").Add<Canvas>(9));
  EXPECT_THAT(AuditScreen(game.engine()),
              testing::IsSupersetOf({HasSubstr("1024x768, a letter has no glyph (82x20): \"Wasser"),
                                     HasSubstr("1024x768, a text is left in English (82x20): \"Cancel\"")}));
  // The superset above would let extra faults pass, so the correct German text needs a check of
  // its own.
  EXPECT_THAT(AuditScreen(game.engine()), testing::Not(testing::Contains(HasSubstr("Abbrechen"))));
}

TEST_F(PlaytestTest, TheAuditFindsAWayOutThatATapBringsUpUnderItself) {
  Canvas& canvas = game.scene().Create("window").Add<Canvas>(9);
  Widget* shown = nullptr;
  Widget* brought = nullptr;
  // The handler holds `brought` by reference, so this one button shows whichever second button the
  // current call has bound. It must not be pressed before one is bound.
  Pressable().Size(100).Anchor(kCenter).Does("Open", [&] { brought->Show(); }).Bind(shown).BuildIn(canvas);
  const auto faultsAfterTap = [&](Node second) {
    // The same size and anchor put the second button exactly where the tap lands. The three calls
    // below therefore differ only in what the button does: a way out and a cost are faults, a
    // plain step onward is not.
    second.Size(100).Anchor(kCenter).Hidden().Bind(brought).BuildIn(canvas);
    game.Press("Open");
    const std::optional<LastTap> tap = game.TakeLastTap();
    std::vector<std::string> faults = AuditTap(game.engine(), *tap);
    brought->object().Destroy();
    game.Steps(1);
    return faults;
  };
  EXPECT_THAT(faultsAfterTap(Pressable().Does("Close", [] {}).WayOut()),
              testing::ElementsAre(HasSubstr("closes what the tap opened")));
  EXPECT_THAT(faultsAfterTap(Pressable().Does({"Pay", [] {}, Stake::Costs})),
              testing::ElementsAre(HasSubstr("with something at stake")));
  EXPECT_THAT(faultsAfterTap(Pressable().Does("Next", [] {})), testing::IsEmpty());
}

TEST_F(PlaytestTest, TheAuditFindsFiguresAndTextThatALanguageWritesOtherwise) {
  Canvas& canvas = game.scene().Create("faulty").Add<Canvas>(9);
  // Faulty and correct forms stand side by side. U+2066 and U+2069 isolate the "+10" between them,
  // so its sign stays in front within Arabic text, whereas the bare "+10" is not isolated.
  Column({Plain("0.6"), Plain("السعادة +10"), Stack({Plain("الماء").Width(200)}).KeepsDirection(),
          Plain("الماء").Width(200), Plain("\u2066+10\u2069 الماء"),
          Plain("+0.6").With<Label>([](Label& label) { label.figures = true; }),
          // One figure in two pieces, as a tally is: mirrored, it reads "/40 12"; kept, "12/40".
          Row({Plain("12"), Plain("/40")}).Gap(1), Row({Plain("7"), Plain("/9")}).Gap(1).KeepsDirection()})
      .Anchor(kTopLeft)
      .BuildIn(canvas);
  const auto faults = [&](std::string_view language) {
    game.engine().typesetter.SetLanguage(language);
    return AuditScreen(game.engine());
  };
  // German writes a decimal comma, so the plain "0.6" is a fault, once per shape. The "+0.6" on
  // the label marked as figures draws none.
  EXPECT_THAT(faults("de"), testing::ElementsAre(HasSubstr("1024x768, a figure is not written as the language writes "
                                                           "it (200x20): \"0.6\""),
                                                 HasSubstr("1280x720, a figure"), HasSubstr("2520x1080, a figure")));
  // Contains looks only for the first shape's faults; the total of 12 is what catches a false
  // alarm about one of the correct forms.
  EXPECT_THAT(
      faults("ar"),
      testing::AllOf(testing::Contains(HasSubstr("1024x768, a figure is not isolated")),
                     testing::Contains(HasSubstr("1024x768, start-aligned text sits at the left")),
                     testing::Contains(HasSubstr("1024x768, a figure in pieces reads backwards (24x20): \"/40\"")),
                     testing::SizeIs(12)));
  EXPECT_THAT(faults("en"), testing::IsEmpty());
}

}  // namespace
}  // namespace dustwell
