#include "platform/engine_fixture.h"
#include "platform/scene/tap_area.h"
#include "platform/ui/canvases.h"
#include "platform/ui/node.h"

namespace dustwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
  static constexpr Vec2 kMiddle{400, 225};

  void Thing(std::string_view name, Vec2 position, int priority = 0) {
    Object& object = scene().Create(name, position);
    object.Add<TapArea>(Rect::Around({}, {2, 2}), priority);
    object.Add<Tappable>(events);
  }

  Node Noting(const std::string& event) {
    return Pressable().Size(100).Anchor(kCenter).Does("", [this, event] { events.push_back(event); });
  }

  std::array<float, 4> Placed(const Widget* widget) {
    ShownWidgets(scene());
    const Rect rect = widget->rect();
    return {rect.origin.x, rect.origin.y, rect.size.x, rect.size.y};
  }

  Canvas& canvas = scene().Create("canvas").Add<Canvas>(0);
};

TEST_F(UiTest, AButtonFiresOnlyWhenLiftedOverIt) {
  Button* button = nullptr;
  Noting("fired").Bind(button).BuildIn(canvas);
  engine.Send({Kind::Down, kMiddle});
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_TRUE(button->pressed());
  engine.Send({Kind::Up, kMiddle});
  EXPECT_THAT(Step(), ElementsAre("fired"));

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

TEST_F(UiTest, APressThatClosesAWindowDoesNotReachTheWorld) {
  Thing("house", {0, 0});
  Noting("closed").Does("", [&] { canvas.SetEnabled(false); }).BuildIn(canvas);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("closed"));
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap house"));
}

TEST_F(UiTest, TheFirstFingerTapsAndDragsTheTopmostObject) {
  Thing("behind", {0, 0.5f});
  Thing("front", {0, -0.5f});
  engine.Send({Kind::Down, kMiddle, 7});
  EXPECT_THAT(Step(), ElementsAre("tap front"));
  engine.Send({Kind::Down, kMiddle, 8});
  engine.Send({Kind::Move, {420, 225}, 8});
  EXPECT_THAT(Step(), ElementsAre("drag front"));
  EXPECT_EQ(engine.input().pointer, kMiddle);
  EXPECT_EQ(engine.input().touches.at(1).delta, (Vec2{20, 0}));
  engine.Send({Kind::Up, kMiddle, 7});
  engine.Send({Kind::Up, kMiddle, 8});
  EXPECT_THAT(Step(), IsEmpty());

  Thing("bubble", {0, 0.9f}, 1);
  Tap(kMiddle);
  EXPECT_THAT(Step(), ElementsAre("tap bubble"));
}

TEST_F(UiTest, ADragThatEndsWithinOneStepIsStillDelivered) {
  Thing("house", {0, 0});
  engine.Send({Kind::Down, kMiddle});
  engine.Send({Kind::Move, {500, 225}});
  engine.Send({Kind::Up, {500, 225}});
  EXPECT_THAT(Step(), ElementsAre("tap house", "drag house"));
}

TEST_F(UiTest, ATapMadeWhileASceneLoadsMissesTheWindowsThatItsFirstFrameCloses) {
  struct Closer final : Component {
    void Start() override { object().Hide(); }
  };
  engine.AddScene({"Next", [this](Scene& next) {
                     Object& window = next.Create("window");
                     window.Add<Closer>();
                     Noting("fired").BuildIn(window.Add<Canvas>(0));
                   }});
  engine.LoadScene(0);
  Step();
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
  EXPECT_THAT(Placed(fixed), ElementsAre(505, 415, 70, 20));
  EXPECT_THAT(Placed(one), ElementsAre(585, 405, 50, 40));
  EXPECT_THAT(Placed(three), ElementsAre(645, 420, 150, 10));

  engine.Resize({2048, 1536});  // 4:3 is 600 units wide, at any density.
  EXPECT_THAT(Placed(fixed), ElementsAre(305, 415, 70, 20));
}

TEST_F(UiTest, TextWrapsThenShrinksThenOverflows) {
  Label* label = nullptr;
  Widget& box =
      Column({Plain("Water first, and everything else after it").Bind(label)}).Width(120).Anchor(kTop).BuildIn(canvas);
  const float wrappedHeight = Placed(label)[3];
  EXPECT_GT(label->Fitted()->lines, 2);
  EXPECT_EQ(label->Fitted()->fontSize, 16);

  box.style.height = wrappedHeight - 5;
  Placed(label);
  EXPECT_LT(label->Fitted()->fontSize, 16);
  EXPECT_FALSE(label->Overflows());

  box.style.height = 16;
  Placed(&box);
  EXPECT_GT(label->rect().End().y, box.rect().End().y);
  EXPECT_EQ(label->Fitted()->fontSize, Label::kSmallestSize);
}

}  // namespace
}  // namespace dustwell
