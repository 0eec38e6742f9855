/*
 * Drives the UI through the engine as a player would: tests build widgets on one canvas and
 * objects in the world behind it, send pointer events, and advance the engine step by step.
 * Buttons, sliders and tappable objects write to a shared list of events, and Step hands back what
 * happened, which the tests compare. The layout tests read rectangles instead, after a query that
 * brings the layout up to date. Because a tap guard outlasts a tap by some steps, tests that tap
 * in new places let it run out between taps.
 */
#include "platform/engine_fixture.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"
#include "platform/ui/layout.h"
#include "platform/ui/node.h"

namespace dustwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A widget that counts how often a layout measures it.
class Counted final : public Widget {
 public:
  // Must point to a counter before the first layout, since measuring writes through it.
  int* measures = nullptr;

  Measure MeasureContent(float /*width*/) override {
    ++*measures;
    return {{30, 20}, {30, 20}};
  }
};

// Notes taps and drags under the object's name. It keeps a reference to the test's list, which
// must outlive the scene's objects.
class Tappable final : public Component {
 public:
  explicit Tappable(std::vector<std::string>& events) : events_(events) {}

  void OnTap() override { events_.push_back("tap " + object().name()); }
  void OnDrag() override { events_.push_back("drag " + object().name()); }

 private:
  std::vector<std::string>& events_;
};

class UiTest : public EngineTest {
 protected:
  explicit UiTest(Safeguards safeguards = {}) : EngineTest(safeguards) {}

  // The middle of the 800 by 450 canvas. The camera shows the world's origin there, so a tap here
  // also meets an object at {0, 0}.
  static constexpr Vec2 kMiddle{400, 225};
  /// Steps after which the tap guard no longer holds.
  static constexpr int kGuardSteps = 20;

  // What happens during these steps is thrown away, so a test that cares about events calls Step
  // itself.
  void Pause(int steps) {
    for (int step = 0; step < steps; ++step) Step();
  }

  // The tap area is 2 by 2 world units around the position, so it reaches one unit to each side.
  void Thing(std::string_view name, Vec2 position, int priority = 0) {
    Object& object = scene().Create(name, position);
    object.Add<TapArea>(Rect::Around({}, {2, 2}), priority);
    object.Add<Tappable>(events);
  }

  // A button 100 units square that notes the event when it fires. The node is returned unbuilt, so
  // a test can still change its size or place, or add a further action that runs as well.
  Node Noting(const std::string& event) {
    return Pressable().Size(100).Anchor(kCenter).Does("", [this, event] { events.push_back(event); });
  }

  std::array<float, 4> Placed(const Widget* widget) {
    // Asking for the shown widgets brings the layout up to date; without it the rectangle could be
    // from before the latest change.
    ShownWidgets(scene());
    const Rect rect = widget->rect();
    return {rect.origin.x, rect.origin.y, rect.size.x, rect.size.y};
  }

  /// A tap that brings up, where it landed, a button that costs something, and a second tap after that many steps and
  /// that far from the first: what each of them pressed.
  Events TapTwiceOnWhatTheFirstBringsUp(int stepsBetween, Vec2 shift) {
    // Both buttons lie in the same place and only the first is shown at the start, so a second tap
    // can land on what the first brought up.
    Widget& asking = Noting("asked").Size(120).BuildIn(canvas);
    Widget& confirm = Noting("confirmed").Size(120).Hidden().BuildIn(canvas);
    // Added after the action that notes the event. It refers to local variables, which is fine
    // because both widgets are destroyed before the function returns.
    dynamic_cast<Button&>(asking).actions.push_back({"", [&] {
                                                       asking.Hide();
                                                       confirm.Show();
                                                     }});
    Tap(kMiddle);
    // With no steps between, both taps are sent before a single step handles them. Otherwise this
    // step handles the first, and the pause makes up the rest: 7 steps are one here and 6 in the
    // pause.
    Events seen;
    if (stepsBetween > 0) {
      seen = Step();
      Pause(stepsBetween - 1);
    }
    Tap(kMiddle + shift);
    for (const std::string& event : Step()) seen.push_back(event);
    asking.object().Destroy();
    confirm.object().Destroy();
    // Lets the guard run out, so that the next case in a loop starts without it.
    Pause(kGuardSteps);
    return seen;
  }

  // Made when the fixture is constructed, so each test starts with an empty canvas already in the
  // scene.
  Canvas& canvas = scene().Create("canvas").Add<Canvas>(0);
};

/// The same without the tap guard, to show what it prevents.
class UnguardedUiTest : public UiTest {
 protected:
  UnguardedUiTest() : UiTest({.guardsTaps = false}) {}
};

TEST_F(UiTest, AButtonFiresOnlyWhenLiftedOverIt) {
  Button* button = nullptr;
  Noting("fired").Bind(button).BuildIn(canvas);
  engine.Send({Kind::Down, kMiddle});
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_TRUE(button->pressed());
  engine.Send({Kind::Up, kMiddle});
  EXPECT_THAT(Step(), ElementsAre("fired"));

  // The button covers 350 to 450 across, so the first ending is lifted well outside it; the second
  // is cancelled right on it. Neither may fire or leave the button looking pressed.
  for (const PointerEvent& ending : {PointerEvent{Kind::Up, {10, 10}}, PointerEvent{Kind::Cancel, kMiddle}}) {
    engine.Send({Kind::Down, kMiddle});
    engine.Send(ending);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_FALSE(button->pressed());
  }
  button->interactable = false;
  Tap(kMiddle);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(UiTest, AButtonWithSomethingAtStakeTakesNoPressUntilItHasBeenOnScreenForAMoment) {
  Button* button = nullptr;
  Pressable()
      .Size(100)
      .Anchor(kCenter)
      .Does({"", [this] { events.push_back("paid"); }, Stake::Costs})
      .Bind(button)
      .BuildIn(canvas);
  // Rounded up, so that waiting this many steps is never shorter than the arming time.
  const int arming = static_cast<int>(std::ceil(Button::kArmingSeconds / kStepSeconds));
  const auto tapAfter = [&](int steps) {
    for (int step = 0; step < steps; ++step) Step();
    Tap(kMiddle);
    return Step();
  };
  // The button may come on screen by itself or with its canvas, and the wait must start afresh
  // either way.
  const std::function<void(bool)> switches[] = {[&](bool on) { button->SetActive(on); },
                                                [&](bool on) { canvas.SetEnabled(on); }};
  for (const auto& show : switches) {
    show(false);
    Step();
    show(true);
    EXPECT_THAT(tapAfter(1), IsEmpty());
    EXPECT_THAT(tapAfter(arming), ElementsAre("paid"));
  }

  // A press that began too soon does not fire when it is lifted later.
  button->SetActive(false);
  Step();
  button->SetActive(true);
  Step();
  engine.Send({Kind::Down, kMiddle});
  // The button is armed long before the finger is lifted, but what counts is the moment when the
  // press began.
  for (int step = 0; step <= arming; ++step) Step();
  engine.Send({Kind::Up, kMiddle});
  EXPECT_THAT(Step(), IsEmpty());
  // The button stayed on screen all along, so a new press needs no further wait.
  EXPECT_THAT(tapAfter(0), ElementsAre("paid"));
}

TEST_F(UiTest, APressThatClosesAWindowDoesNotReachTheWorld) {
  Thing("house", {0, 0});
  // A second action beside the one that notes the event. By the time the release has been handled
  // the canvas is gone, and the house lies bare under the same point, yet must not get this tap.
  Noting("closed").Does("", [&] { canvas.SetEnabled(false); }).BuildIn(canvas);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("closed"));
  Pause(kGuardSteps);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap house"));
}

TEST_F(UiTest, AQuickSecondTapReachesOnlyWhatTheFirstWentDownOn) {
  struct Case {
    const char* what;
    int stepsBetween;
    Vec2 shift;  ///< Of the second tap from the first.
    Events second;
  };
  // The wobble of 30 and 20 is about 36 units from the first tap and still guarded, while 45 is
  // not. Both land on the second button, which reaches 60 units from the middle, so a tap that
  // gives nothing was held back and did not miss.
  const Case cases[] = {
      {"a double tap", 7, {}, {}},
      {"a double tap in one step", 0, {}, {}},
      {"a double tap that wobbles", 7, {30, -20}, {}},
      {"a tap after a pause", kGuardSteps, {}, {"confirmed"}},
      {"a tap further away", 7, {45, 0}, {"confirmed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Events expected{"asked"};
    expected.insert(expected.end(), c.second.begin(), c.second.end());
    EXPECT_EQ(TapTwiceOnWhatTheFirstBringsUp(c.stepsBetween, c.shift), expected);
  }
}

TEST_F(UnguardedUiTest, AQuickSecondTapPressesWhatTheFirstBroughtUp) {
  // Without this the guarded cases could pass merely because the second button cannot be pressed
  // so soon.
  EXPECT_THAT(TapTwiceOnWhatTheFirstBringsUp(7, {}), ElementsAre("asked", "confirmed"));
}

TEST_F(UiTest, RepeatedTapsOnOneButtonCountButNotTwiceInOneStep) {
  Noting("+").BuildIn(canvas);
  for (int tap = 0; tap < 3; ++tap) {
    Tap(kMiddle);
    EXPECT_THAT(Step(), ElementsAre("+"));
    // The taps are 6 steps apart, well inside the guard, which therefore must not hold back the
    // button that the first tap itself went down on.
    Pause(5);
  }
  // Both taps are waiting when the one step comes, and together they count once.
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("+"));
}

TEST_F(UiTest, AWorldObjectIsTappedOnReleaseAndNeverByADragOrAPinch) {
  Thing("house", {0, 0});
  engine.Send({Kind::Down, kMiddle});
  EXPECT_THAT(Step(), IsEmpty());
  // A finger is never quite still: about 7 units of movement are told as a drag, but the release
  // is still a tap.
  engine.Send({Kind::Move, kMiddle + Vec2{6, 4}});
  EXPECT_THAT(Step(), ElementsAre("drag house"));
  engine.Send({Kind::Up, kMiddle + Vec2{6, 4}});
  EXPECT_THAT(Step(), ElementsAre("tap house"));
  Pause(kGuardSteps);

  // A pan that starts on it.
  engine.Send({Kind::Down, kMiddle});
  engine.Send({Kind::Move, kMiddle + Vec2{40, 0}});
  Step();
  // The finger is back where it went down, so a look at the distance on release alone would take
  // this for a tap. Having been 40 units away is what rules it out.
  engine.Send({Kind::Move, kMiddle});
  engine.Send({Kind::Up, kMiddle});
  EXPECT_THAT(Step(), ElementsAre("drag house"));

  // A pinch that starts on it, whichever finger goes first.
  for (const std::int64_t first : {7, 8}) {
    engine.Send({Kind::Down, kMiddle, 7});
    engine.Send({Kind::Down, {500, 300}, 8});
    Step();
    engine.Send({Kind::Up, kMiddle, first});
    // The ids are 7 and 8, so 15 minus the first is the other one, and it is lifted at its own
    // place. Drags are allowed here; a tap is not.
    engine.Send({Kind::Up, first == 7 ? Vec2{500, 300} : kMiddle, 15 - first});
    EXPECT_THAT(Step(), testing::Not(testing::Contains("tap house")));
  }
}

TEST_F(UiTest, TheTopmostObjectIsTappedAndTheFingerThatStaysAfterAPinchBecomesThePointer) {
  // Both areas hold the middle of the screen: this one spans -0.5 to 1.5 in height and the next
  // -1.5 to 0.5. The object placed lower is in front.
  Thing("behind", {0, 0.5f});
  Thing("front", {0, -0.5f});
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap front"));
  // By its height alone this one would lie behind both, so it is the higher priority that gives it
  // the tap.
  Thing("bubble", {0, 0.9f}, 1);
  Pause(kGuardSteps);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap bubble"));

  engine.Send({Kind::Down, {100, 100}, 7});
  engine.Send({Kind::Down, {300, 100}, 8});
  engine.Send({Kind::Move, {320, 100}, 8});
  Step();
  // With two fingers down, the pointer stays with the one that came first.
  EXPECT_EQ(engine.input().pointer, (Vec2{100, 100}));
  EXPECT_EQ(engine.input().touches.at(1).delta, (Vec2{20, 0}));
  engine.Send({Kind::Up, {100, 100}, 7});
  Step();
  // The pointer jumps from one finger to the other while it stays held. The regripped flag marks
  // that step, so that the jump can be told from a movement, and is gone in the next.
  EXPECT_EQ(engine.input().pointer, (Vec2{320, 100}));
  EXPECT_TRUE(engine.input().held);
  EXPECT_TRUE(engine.input().regripped);
  engine.Send({Kind::Move, {330, 110}, 8});
  Step();
  EXPECT_EQ(engine.input().pointer, (Vec2{330, 110}));
  EXPECT_FALSE(engine.input().regripped);
}

TEST_F(UiTest, AnObjectNarrowerThanAFingertipTakesTapsAcrossOneAtEveryZoomButNotFromItsNeighbours) {
  Object& seed = scene().Create("seed", {0, 0});
  seed.Add<TapArea>(Rect::Around({}, {0.2f, 0.2f}));
  seed.Add<Tappable>(events);
  // Its area runs from 0.7 to 2.7, clear of the seed's, which ends at 0.1.
  Thing("house", {1.7f, 0});
  const Camera& camera = scene().camera;
  const auto tapBeside = [&](float canvasUnits) {
    Pause(kGuardSteps);
    // The offset is in canvas units from the seed's place on the screen, so it stays the same size
    // whatever the zoom.
    Tap(camera.WorldToScreen({}) + Vec2{canvasUnits, 0});
    return Step();
  };
  // Half a fingertip either side of it, as the view widens; beyond that the map is bare, and its neighbour's own
  // area is its neighbour's.
  for (const float zoom : {2.0f, 5.0f, 10.0f}) {
    scene().camera.orthographicSize = zoom;
    SCOPED_TRACE(zoom);
    EXPECT_THAT(tapBeside(-PointerRouter::kFingertip / 2 + 1), ElementsAre("tap seed"));
    EXPECT_THAT(tapBeside(-PointerRouter::kFingertip / 2 - 1), IsEmpty());
    // At 0.75 world units the tap is 0.05 inside the house's own area, which comes before the
    // reach lent to the seed.
    EXPECT_THAT(tapBeside(camera.PixelsPerUnit() * 0.75f), ElementsAre("tap house"));
  }
  // Still at the widest zoom: 0.6 is just outside the house's area, 0.6 from the seed's middle and
  // 1.1 from the house's.
  EXPECT_THAT(tapBeside(camera.PixelsPerUnit() * 0.6f), ElementsAre("tap seed"));  // Nearer it than the house.
}

TEST_F(UiTest, ADragThatEndsWithinOneStepIsStillDeliveredAndTapsNothing) {
  Thing("house", {0, 0});
  engine.Send({Kind::Down, kMiddle});
  engine.Send({Kind::Move, {500, 225}});
  engine.Send({Kind::Up, {500, 225}});
  // All three events are handled in one step, so the drag must not be lost when the release
  // follows it at once; 100 units are too far for a tap.
  EXPECT_THAT(Step(), ElementsAre("drag house"));
}

TEST_F(UiTest, OnlyWhatTakesTapsOverWindowsIsTappedThroughTheGroundAroundOne) {
  Thing("house", {0, 0});
  Object& crate = scene().Create("crate", {0, 0});
  crate.Add<TapArea>(Rect::Around({}, {1, 1}), 0, TapArea::Reach::OverWindows);
  crate.Add<Tappable>(events);
  // The window proper is in the top left corner, so a tap in the middle lands on the backdrop
  // around it.
  Stack().Backdrop().Add(Stack().Size(100).Anchor(kTopLeft).BlocksTaps()).BuildIn(canvas);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap crate"));
  Pause(kGuardSteps);
  // With the crate gone the house is all that lies under the tap, which shows that the backdrop
  // and not the crate kept the tap from it.
  crate.Destroy();
  Step();
  Tap(kMiddle);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(UiTest, WhatAFingerHoldsLetsGoOfItWhenItsWindowIsPutAway) {
  Widget* window = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  Column({Noting("fired").Bind(button),
          Node::Of<Slider>().Size(200, 20).BlocksTaps().Bind(slider).With<Slider>(
              [this](Slider& built) { built.onChange = [this](float) { events.push_back("slid"); }; })})
      .Anchor(kTopLeft)
      .Bind(window)
      .BuildIn(canvas);
  const auto middle = [this](const Widget* widget) {
    const auto [x, y, width, height] = Placed(widget);
    return Vec2{x + width / 2, y + height / 2};
  };
  // Found before anything is hidden, while both widgets have their places.
  const std::array<Vec2, 2> held = {middle(button), middle(slider)};
  // Put away and brought back while held, or put away for good: the button fires not, and the slider moves not.
  for (const bool back : {true, false}) {
    engine.Send({Kind::Down, held[0]});
    Step();
    window->Hide();
    Step();
    if (back) window->Show();
    engine.Send({Kind::Up, held[0]});
    EXPECT_THAT(Step(), IsEmpty()) << back;
    EXPECT_FALSE(button->pressed());
    window->Show();
    Pause(kGuardSteps);

    engine.Send({Kind::Down, held[1]});
    // Unlike a button, the slider acts as soon as it is touched.
    EXPECT_THAT(Step(), ElementsAre("slid"));
    window->Hide();
    Step();
    if (back) window->Show();
    // Forty of its 200 units would take the slider from 0.5 to 0.7 if it were still held.
    engine.Send({Kind::Move, held[1] + Vec2{40, 0}});
    engine.Send({Kind::Up, held[1] + Vec2{40, 0}});
    EXPECT_THAT(Step(), IsEmpty()) << back;
    window->Show();
    Pause(kGuardSteps);
  }
  EXPECT_NEAR(slider->value, 0.5f, 0.01f);  // Where it was first held.
}

TEST_F(UiTest, ATapMadeWhileASceneLoadsMissesTheWindowsThatItsFirstFrameCloses) {
  struct Closer final : Component {
    // Runs in the new scene's first frame. A tap handled before it would still find the button in
    // place, in a window that is about to be put away.
    void Start() override { object().Hide(); }
  };
  engine.AddScene({"Next", [this](Scene& next) {
                     Object& window = next.Create("window");
                     window.Add<Closer>();
                     Noting("fired").BuildIn(window.Add<Canvas>(0));
                   }});
  engine.LoadScene(0);
  Step();
  // Sent after the load was asked for, so it is already waiting when the new scene first runs.
  Tap(kMiddle);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(UiTest, RowsShareTheirRoomAndHiddenWidgetsTakeNone) {
  Widget *fixed = nullptr, *one = nullptr, *three = nullptr;
  Row({Stack().Size(70, 20).Bind(fixed), Stack().Size(500).Hidden(), Stack().Height(40).Grow().Bind(one),
       Stack().Height(10).Grow(3).Bind(three)})
      .Gap(10)
      .Pad(5)
      .MaxWidth(300)
      .Anchor(kBottomRight)
      .BuildIn(canvas);
  // The row spans 500 to 800, and 290 remain inside the padding. The fixed 70 and two gaps of 10
  // leave 200, shared 1 to 3 as 50 and 150. The hidden widget takes neither width nor a gap. The
  // tallest child is 40 high, and the others are centred beside it.
  EXPECT_THAT(Placed(fixed), ElementsAre(505, 415, 70, 20));
  EXPECT_THAT(Placed(one), ElementsAre(585, 405, 50, 40));
  EXPECT_THAT(Placed(three), ElementsAre(645, 420, 150, 10));

  engine.Resize({2048, 1536});  // 4:3 is 600 units wide, at any density.
  // The canvas keeps its height of 450 units, so the row at the right edge moves left by 200 and
  // not up or down.
  EXPECT_THAT(Placed(fixed), ElementsAre(305, 415, 70, 20));
}

TEST_F(UiTest, AShareThatHoldsItsContentWidensAtTheOthersCostOnlyWhenItMust) {
  // Four equal shares of 400 across, as the stocks bar has them, each with a figure in it.
  std::array<Widget*, 4> cells{};
  std::array<Widget*, 4> figures{};
  Node row = Row().Width(400).Anchor(kTop);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    row.Add(Stack({Stack().Size(60, 10).Bind(figures[i])}).GrowHolding().Bind(cells[i]));
  }
  row.BuildIn(canvas);
  EXPECT_EQ(Placed(cells[1])[2], 100) << "each holds what it has";

  // Style fields are written directly with no call to announce it; the next query has to notice
  // the change.
  figures[1]->style.width = 160;  // a figure grown too wide for its share
  EXPECT_EQ(Placed(cells[1])[2], 160);
  // The 240 that are left of 400 are shared by three cells.
  for (const std::size_t other : {0, 2, 3}) EXPECT_EQ(Placed(cells[other])[2], 80) << "the others give it room alike";

  cells[1]->style.holdsContent = false;
  EXPECT_EQ(Placed(cells[1])[2], 100) << "a plain share is its share, and the figure sticks out of it";
}

TEST_F(UiTest, ARightToLeftLanguageMirrorsTheLayoutButNotWhatKeepsItsDirection) {
  Widget *first = nullptr, *pinned = nullptr, *pin = nullptr;
  Label* label = nullptr;
  Image *chevron = nullptr, *flag = nullptr;
  Slider* bar = nullptr;
  Row({Stack().Size(70, 20).Bind(first), Plain("1").Width(100).Bind(label),
       Picture("icons/next").Size(20).Directional().Bind(chevron), Picture("flag").Size(20).Bind(flag),
       Node::Of<Slider>().Size(100, 8).Bind(bar),
       Stack({Stack().Size(10).Anchor(kTopLeft).Bind(pin)}).Size(60).KeepsDirection().Bind(pinned)})
      .Pad(5)
      .Anchor(kTopLeft)
      .BuildIn(canvas);
  // Taken before the language changes, as the mirrored places are worked out from these.
  const auto before = std::array{Placed(first), Placed(pinned), Placed(pin)};
  const Rect text = label->TextArea();
  engine.typesetter.SetLanguage("ar");

  // Each rectangle is reflected across the middle of the 800-unit canvas.
  EXPECT_THAT(Placed(first), ElementsAre(800 - before[0][0] - 70, before[0][1], 70, 20));
  // A box keeps its width, so its new left edge is 800 minus its old left edge minus its width.
  EXPECT_THAT(Placed(pinned), ElementsAre(800 - before[1][0] - 60, before[1][1], 60, 60));
  // What keeps its direction moves as a whole: the pin stays at its top left.
  EXPECT_THAT(Placed(pin), ElementsAre(800 - before[1][0] - 60, before[2][1], 10, 10));
  EXPECT_TRUE(first->mirrored());
  EXPECT_FALSE(pin->mirrored());
  // Start-aligned text moves to the right of its box.
  EXPECT_FLOAT_EQ(label->TextArea().End().x, label->rect().End().x);
  EXPECT_FLOAT_EQ(label->TextArea().size.x, text.size.x);
  // Mirroring is a matter of where a widget stands, whereas directional tells whether the picture
  // itself points somewhere. The flag is not marked so.
  EXPECT_TRUE(chevron->mirrored() && chevron->directional);
  EXPECT_FALSE(flag->directional);

  // A bar fills from its start.
  bar->onChange = [](float) {};
  // Near the bar's left end, which is its far end now that it starts at the right; unmirrored, the
  // same spot would give a low value.
  bar->OnPointerHeld(bar->rect().origin + Vec2{12, 4});
  EXPECT_FLOAT_EQ(bar->value, 1);

  engine.typesetter.SetLanguage("en");
  // Going back gives the exact places of before, so mirroring does not build up from one change to
  // the next.
  EXPECT_THAT(Placed(first), ElementsAre(before[0][0], before[0][1], 70, 20));
  EXPECT_FALSE(first->mirrored());
}

// A framed picture is larger than its frame and shows the part around its focus: a view of something, such as the
// world, that a language's direction does not turn round.
TEST_F(UiTest, AFramedPictureShowsTheSamePartOfItselfInEveryLanguage) {
  Widget *frame = nullptr, *pin = nullptr;
  // The focus spans 300 to 500 of a picture 600 wide, so its middle is at 400, which is where the
  // pin is put as a fraction of the width.
  constexpr Framing kWide{.size = {600, 100}, .focus = {{300, 0}, {200, 100}}};
  Row({Stack().Size(40, 10), Stack({Stack({Stack().Size(10).CenteredAt({400.0f / 600, 0.5f}).Bind(pin)}).Framed(kWide)})
                                 .Size(300, 100)
                                 .Clips()
                                 .Bind(frame)})
      .Anchor(kTopLeft)
      .BuildIn(canvas);
  // Measures the pin from the frame's corner, so that the frame's own move does not count.
  const auto inFrame = [&] {
    const auto [frameX, frameY, frameWidth, frameHeight] = Placed(frame);
    const auto [x, y, width, height] = Placed(pin);
    return std::array{x - frameX, y - frameY};
  };
  const auto before = inFrame();
  // The middle of the 300 by 100 frame is at 150, 50, and the pin is 10 wide and high, so its
  // corner is 5 less each way.
  ASSERT_THAT(before, ElementsAre(145, 45)) << "the focus is in the middle of the frame";

  engine.typesetter.SetLanguage("ar");
  // The frame stood at 40 and is 300 wide, so its right end was at 340.
  EXPECT_EQ(Placed(frame)[0], 800 - 340) << "the frame takes its mirrored place";
  EXPECT_EQ(inFrame(), before);
  EXPECT_FALSE(pin->mirrored());
}

TEST_F(UiTest, WhatAClippingParentHidesTakesNoTap) {
  // The button's left half sticks out of the frame, to the left of the middle of the screen.
  Stack({Noting("fired").Anchor(kLeft).Offset(-50, 0)}).Size(200).Anchor(kCenter).Clips().BuildIn(canvas);
  // The frame spans 300 to 500 and the button 250 to 350. This tap, at 280, is on the button but
  // outside the frame; the second, at 320, is inside both.
  Tap(kMiddle - Vec2{120, 0});
  EXPECT_THAT(Step(), IsEmpty());
  Pause(kGuardSteps);
  Tap(kMiddle - Vec2{80, 0});
  EXPECT_THAT(Step(), ElementsAre("fired"));
}

// A canvas keeps its layout for as long as nothing that the layout reads changes, and every such change, however it
// is made, gives the layout that laying out afresh would give.
TEST_F(UiTest, ACanvasIsLaidOutAgainOnlyWhenSomethingItsLayoutReadsChanges) {
  int measures = 0;
  Label *label = nullptr, *figure = nullptr, *boxed = nullptr;
  Widget *panel = nullptr, *row = nullptr, *added = nullptr;
  Row({Plain("Water").Bind(label), Plain("50%").Bind(figure), Plain("7").Size(60, 20).Bind(boxed),
       Stack().Size(40, 20).Fill(kWhite).Bind(panel),
       Node::Of<Counted>().With<Counted>([&](Counted& counted) { counted.measures = &measures; })})
      .Gap(4)
      .Anchor(kTop)
      .Bind(row)
      .BuildIn(canvas);
  // Makes the label write its figure in the manner of the language. Without it the change to
  // German further down would move nothing.
  figure->figures = true;
  // Where each widget is, and where its text is set.
  const auto where = [&] {
    // Reads the places as they are, without asking for a layout. The width of a label's text is
    // added because a box of fixed size hides a change of its text.
    std::vector<std::array<float, 5>> places;
    for (Widget* widget : AllWidgets(scene())) {
      const Rect rect = widget->rect();
      places.push_back({rect.origin.x, rect.origin.y, rect.size.x, rect.size.y, widget->mirrored() ? 1.0f : 0});
      if (auto* text = dynamic_cast<Label*>(widget)) places.push_back({text->TextArea().size.x});
    }
    return places;
  };
  // The layout as the canvas keeps it, brought up to date only if the canvas notices that
  // something changed.
  const auto kept = [&] {
    ShownWidgets(scene());
    return where();
  };
  const auto afresh = [&] {
    // Lays out the whole canvas whatever has changed, as the measure of what is right.
    Layout::Run(canvas, {{}, ToCanvas(scene(), scene().camera.viewport)}, engine.typesetter.RightToLeft());
    return where();
  };

  kept();
  const int measured = measures;
  // Three questions that depend on the layout; none may cause another measuring while nothing has
  // changed.
  WidgetAt(scene(), {400, 10});
  CoveredAreas(scene());
  TopmostWayOut(scene());
  EXPECT_EQ(measures, measured) << "nothing has changed, so nothing is measured again";

  // The changes build on one another and must stay in this order: a widget is hidden before it is
  // shown again, and the child that is removed is the one added just before.
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"a label's text", [&] { label->text = "Water and food"; }},
      {"a label's figure", [&] { figure->text = "1250%"; }},
      {"the pattern of its figure", [&] { figure->pattern = "{} of the harvest"; }},
      {"a label's font", [&] { label->bold = true; }},
      {"the text of a label whose box keeps its size", [&] { boxed->text = "7000"; }},
      {"a widget's style", [&] { panel->style.width = 90; }},
      {"a widget hidden", [&] { panel->Hide(); }},
      {"and shown again", [&] { panel->Show(); }},
      {"a child added", [&] { added = &Plain("More").BuildIn(*row); }},
      {"a child removed",
       [&] {
         added->object().Destroy();
         Step();
       }},
      {"the window's size",
       [&] {
         // The canvas becomes 1000 units wide, so the row, which hangs from the middle of the top
         // edge, moves.
         engine.Resize({1000, 450});
       }},
      {"a language that writes figures otherwise", [&] { engine.typesetter.SetLanguage("de"); }},
      {"a language written from right to left", [&] { engine.typesetter.SetLanguage("ar"); }},
  };
  for (const auto& [change, make] : changes) {
    const auto before = kept();
    make();
    const auto after = kept();
    // Comes first in importance: a change that moved nothing would pass the comparison below even
    // if the canvas had missed it.
    EXPECT_NE(after, before) << change << " moves something";
    EXPECT_EQ(after, afresh()) << change;
  }
  EXPECT_GT(measures, measured);

  const auto settled = kept();
  // Lays out the row by itself in a smaller area, which overwrites places that the canvas had
  // worked out.
  Layout::Run(*row, {{}, {300, 100}});
  ASSERT_NE(where(), settled);
  EXPECT_EQ(kept(), settled) << "a layout of part of the tree, as a notice is measured, gives way to the canvas's";
}

TEST_F(UiTest, TextWrapsThenShrinksThenOverflows) {
  Label* label = nullptr;
  Widget& box =
      Column({Plain("Water first, and everything else after it").Bind(label)}).Width(120).Anchor(kTop).BuildIn(canvas);
  const float wrappedHeight = Placed(label)[3];
  EXPECT_GT(label->Fitted()->lines, 2);
  EXPECT_EQ(label->Fitted()->fontSize, 16);

  // Five units too low for the wrapped lines, so the text has to shrink, but there is still room
  // for it at a smaller size.
  box.style.height = wrappedHeight - 5;
  Placed(label);
  EXPECT_LT(label->Fitted()->fontSize, 16);
  EXPECT_FALSE(label->Overflows());

  // Too low even for the smallest size. The text stays at that size and runs out below the box
  // rather than becoming unreadable.
  box.style.height = 16;
  Placed(&box);
  EXPECT_GT(label->rect().End().y, box.rect().End().y);
  EXPECT_EQ(label->Fitted()->fontSize, Label::kSmallestSize);
}

// Nastaliq words rise far above their line: the label is as tall as their ink, or shrinks until the ink fits its box.
TEST_F(UiTest, TallLettersHaveRoomForTheirInk) {
  Label *urdu = nullptr, *english = nullptr;
  Widget& box = Column({Plain("نیا کھیل").FontSize(20).Bind(urdu), Plain("New game").FontSize(20).Bind(english)})
                    .Anchor(kTopLeft)
                    .BuildIn(canvas);
  // From top to bottom: a swash may reach a little beyond the word's side.
  const auto holdsItsInk = [](Label& label) {
    // The small tolerance is for float rounding, since a label may end exactly where its ink does.
    return label.InkArea().origin.y >= label.rect().origin.y - 0.01f &&
           label.InkArea().End().y <= label.rect().End().y + 0.01f;
  };
  engine.typesetter.SetLanguage("ur");
  Placed(urdu);
  // A reference to the block fitted at full size. It is last read before the next layout, which
  // fits another block in its place.
  const TextBlock& lines = *urdu->Fitted();
  // If the letters stayed within their line there would be nothing to make room for, and the rest
  // would prove nothing.
  ASSERT_LT(lines.ink.origin.y, 0) << "the word rises above its line";
  EXPECT_TRUE(holdsItsInk(*urdu));
  EXPECT_GT(urdu->rect().size.y, lines.size.y);
  EXPECT_EQ(english->rect().size.y, english->Fitted()->size.y) << "Latin letters stay within their lines";

  // One unit more than the two labels need by their line heights, but not enough for the ink that
  // rises above the Urdu line. Only a label that counts its ink will shrink here.
  box.style.height = english->rect().size.y + lines.size.y + 1;
  Placed(urdu);
  EXPECT_LT(urdu->Fitted()->fontSize, 20);
  EXPECT_TRUE(holdsItsInk(*urdu));
}

}  // namespace
}  // namespace dustwell
