/*
 * Exercises a scene's life step by step, from starting and hiding to searches, removal, routines
 * and background loads, and checks the number and random helpers. Probe notes its callbacks in the
 * fixture's events, which Step() hands over and empties; engine.Step() leaves the list to grow
 * over several steps. Destroy only dooms an object: its removal comes at the end of the next step.
 */
#include "platform/base/numbers.h"
#include "platform/engine_fixture.h"

namespace dustwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each step that it is given.
class Probe final : public Component {
 public:
  explicit Probe(std::vector<std::string>& events) : events_(events) {}

  void Start() override { Note("start"); }
  void Update(float /*dt*/) override { Note("update"); }
  void LateUpdate(float /*dt*/) override { Note("late"); }
  void OnTriggerEnter(Collider& /*other*/) override { Note("enter"); }
  void OnRemove() override { Note("remove"); }

  // Runs up to its first co_await as soon as it is launched, without waiting for a step.
  Routine Tour() {
    Note("launched");
    co_await Wait::NextFrame();
    Note("next frame");
    co_await Wait::EndOfFrame();
    Note("end of frame");
  }

  Routine Nap(float seconds) {
    co_await Wait::Seconds(seconds);
    Note("woke");
  }

 private:
  void Note(std::string event) { events_.push_back(std::move(event)); }

  std::vector<std::string>& events_;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AStepRunsItsPhasesInOrder) {
  Object& object = scene().Create("probe");
  auto& probe = object.Add<Probe>(events);
  object.Add<Collider>(ColliderDef{.layer = 0, .radius = 1, .trigger = true});
  probe.Launch(probe.Tour());
  EXPECT_THAT(Step(), ElementsAre("launched", "start", "update", "late"));

  // Connected only now, so the contact begins in the second step. The destroyed object still runs
  // that whole step, and its removal comes last.
  scene().contacts.Connect(0, 1);
  scene().Create("other").Add<Collider>(ColliderDef{.layer = 1, .radius = 1});
  object.Destroy();
  EXPECT_THAT(Step(), ElementsAre("update", "next frame", "enter", "late", "end of frame", "remove"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(SceneTest, AComponentStartsOnceWhenItIsFirstShownAndEnabled) {
  Object& parent = scene().Create("parent");
  Object& child = parent.CreateChild("child");
  auto& probe = child.Add<Probe>(events);
  parent.Hide();
  EXPECT_THAT(Step(), IsEmpty());
  // active() tells the child's own state, which hiding the parent leaves alone.
  EXPECT_TRUE(child.active());

  probe.SetEnabled(false);
  parent.Show();
  EXPECT_THAT(Step(), IsEmpty());
  probe.SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("start", "update", "late"));
  // Hidden and shown again between two steps, the component goes on without a second start.
  parent.Hide();
  parent.Show();
  EXPECT_THAT(Step(), ElementsAre("update", "late"));
}

TEST_F(SceneTest, SearchesSeeShownUndoomedObjectsOldestFirst) {
  const Template dog{"dog", {[](Object& object) {
                       object.SetTag("pet");
                       object.CreateChild("collar").Hide();
                     }}};
  Object& first = scene().Instantiate(dog, {-1, 0});
  Object& second = scene().Instantiate(dog, {1, 0});
  Object& named = scene().Instantiate(dog, {5, 0}, "Rex");
  // An instance takes its template's name, or the one given, with (Clone) added. The hidden collar
  // is found through its parent but not by the scene.
  EXPECT_EQ(scene().Find("Rex(Clone)"), &named);
  EXPECT_EQ(scene().Find("collar"), nullptr);
  EXPECT_NE(first.FindChild("collar"), nullptr);

  first.Hide();
  EXPECT_EQ(scene().Find("dog(Clone)"), &second);
  first.Show();
  EXPECT_THAT(scene().FindAllWithTag("pet"), ElementsAre(&first, &second, &named));
  // first and second are both 1 away, and the older wins the tie.
  EXPECT_EQ(scene().FindNearestWithTag("pet", {0, 0}), &first);

  // Searches pass over a doomed object at once, before the step that removes it.
  first.Destroy();
  second.SetTag("stray");
  EXPECT_THAT(scene().FindAllWithTag("pet"), ElementsAre(&named));
}

TEST_F(SceneTest, RemovalTakesChildrenAndRoutinesAndEmptiesHandles) {
  Object& parent = scene().Create("parent");
  Object& child = parent.CreateChild("child");
  const Ref<Probe> probe = &child.Add<Probe>(events);
  probe->Launch(probe->Nap(0.01f));
  // Disabled, so that only the removal is noted and no start or update.
  probe->SetEnabled(false);
  child.Destroy();
  parent.Destroy();
  // Destroying the parent after its child, and twice over, must still give a single removal.
  parent.Destroy();
  EXPECT_TRUE(probe);
  EXPECT_THAT(Step(), ElementsAre("remove"));
  EXPECT_FALSE(probe);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(SceneTest, WaitsAndDelayedRemovalsCountGameTime) {
  auto& probe = scene().Create("probe").Add<Probe>(events);
  probe.SetEnabled(false);
  probe.Launch(probe.Nap(1));
  const Ref<Object> brief = &scene().Create("brief");
  brief->DestroyAfter(1);
  engine.timeScale = 5;

  // With steps of a sixtieth of a second, say, five times the speed makes each 1/12 of a second of
  // game time, so both waits of 1 end around the twelfth step.
  for (int step = 0; step < 11; ++step) ASSERT_THAT(Step(), IsEmpty());
  EXPECT_TRUE(brief);
  for (int step = 0; step < 3; ++step) engine.Step();
  EXPECT_THAT(events, ElementsAre("woke"));
  EXPECT_FALSE(brief);
}

TEST_F(SceneTest, ABackgroundLoadHoldsAtNineTenthsUntilAllowed) {
  engine.AddScene({"Next", [](Scene& next) { next.Create("built"); }});
  const auto load = engine.LoadSceneInBackground(0);
  load->allowActivation = false;
  for (int step = 0; step < 60; ++step) engine.Step();
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->done);

  load->allowActivation = true;
  engine.Step();
  EXPECT_TRUE(load->done);
  EXPECT_NE(scene().Find("built"), nullptr);
  // The new scene is in place one step before the index follows.
  EXPECT_EQ(engine.sceneIndex(), -1);
  engine.Step();
  EXPECT_EQ(engine.sceneIndex(), 0);
}

TEST(Numbers, RoundAndShowAsTheRulesExpect) {
  // Halves go to the even neighbour here, but away from zero in FormatF0: 2.5 gives 3 there, and
  // -0.4 gives 0 without a minus sign.
  EXPECT_EQ(RoundHalfEven(599.5f), 600);
  EXPECT_EQ(RoundHalfEven(600.5f), 600);
  for (const auto& [value, text] : {std::pair{2.5f, "3"}, {0.5f, "1"}, {-2.5f, "-3"}, {-0.4f, "0"}}) {
    EXPECT_EQ(FormatF0(value), text);
  }
  for (const auto& [value, text] : {std::pair{105.0f, "105"}, {0.1f, "0.1"}, {1 / 3.0f, "0.3333333"}, {-0.0f, "0"}}) {
    EXPECT_EQ(FormatGeneral(value), text);
  }
  for (const auto& [value, text] :
       {std::pair{0.25f, "0.25"}, {2 / 3.0f, "0.67"}, {10.0f, "10"}, {1.5f, "1.5"}, {-0.001f, "0"}}) {
    EXPECT_EQ(FormatAmount(value), text);
  }
}

TEST(Random, WholeDrawsReachBothEndsAndNoFurther) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Between(-1, 2));
  // A set sorts and merges the draws, so both ends must have come up and nothing beyond them.
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace dustwell
