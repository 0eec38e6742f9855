/*
 * Steps a headless engine and compares the contact callbacks that components receive with the ones
 * expected, in order and as lines of text. The components append to the fixture's events, and
 * Step() empties that list as it returns it, so each list covers one step alone. ContactsTest
 * connects layers 0 and 1; bodies on other layers meet nothing.
 */
#include <fmt/core.h>

#include "platform/engine_fixture.h"

namespace dustwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Component {
 public:
  explicit Listener(std::vector<std::string>& events) : events_(events) {}

  void OnTriggerEnter(Collider& other) override { Note("enters", other); }
  void OnTriggerStay(Collider& other) override { Note("stays in", other); }
  void OnTriggerExit(Collider& other) override { Note("leaves", other); }
  void OnCollisionEnter(Collider& other) override { Note("hits", other); }

 private:
  void Note(std::string_view verb, const Collider& other) {
    events_.push_back(fmt::format("{} {} {}", object().name(), verb, other.object().name()));
  }

  // Refers to the fixture's list, which is declared before the engine there and so outlives the
  // engine's components.
  std::vector<std::string>& events_;
};

/// Answers only a stay, and its heir through it.
class StayNoter : public Component {
 public:
  explicit StayNoter(std::vector<std::string>& events) : events_(events) {}
  void OnTriggerStay(Collider& other) override {
    events_.push_back(object().name() + " stays in " + other.object().name());
  }

 private:
  std::vector<std::string>& events_;
};

class QuietHeir final : public StayNoter {
 public:
  using StayNoter::StayNoter;
};

class Idle final : public Component {};

class ContactsTest : public EngineTest {
 protected:
  ContactsTest() { scene().contacts.Connect(0, 1); }

  Collider& Body(std::string_view name, Vec2 position, const ColliderDef& def, bool listens = true) {
    Object& object = scene().Create(name, position);
    if (listens) object.Add<Listener>(events);
    return object.Add<Collider>(def);
  }
};

TEST_F(ContactsTest, ATriggerIsEnteredOnceStayedInAndLeftOnce) {
  Object& walker = Body("a", {0, 0}, {.layer = 0, .radius = 0.1f}).object();
  Collider& area = Body("b", {0.5f, 0}, {.layer = 1, .halfSize = {1, 1}, .trigger = true}, false);
  // Overlaps both and listens, so a contact across unconnected layers would show up as extra
  // lines.
  Body("unconnected", {0, 0}, {.layer = 2, .radius = 1});
  EXPECT_THAT(Step(), ElementsAre("a enters b", "a stays in b"));
  EXPECT_THAT(Step(), ElementsAre("a stays in b"));
  // The edges lie at x = 1.5 and y = 1: 0.08 away on each axis, under the radius of 0.1, but the
  // corner is sqrt(0.0128), about 0.113, away.
  walker.position = {1.58f, 1.08f};  // Within its radius of each edge, but not of the corner.
  EXPECT_THAT(Step(), ElementsAre("a leaves b"));
  EXPECT_THAT(Step(), IsEmpty());

  // Doubling the scale takes the radius to 0.2, past the 0.113 to the corner.
  walker.scale.x = 2;
  EXPECT_THAT(area.Overlapping(), testing::SizeIs(1));
  EXPECT_THAT(Step(), ElementsAre("a enters b", "a stays in b"));
  // The doomed area still takes part in the next step, which ends the contact after a last stay.
  area.object().Destroy();
  EXPECT_THAT(Step(), ElementsAre("a stays in b", "a leaves b"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, AStayReachesAComponentThatAnswersItThoughItJoinsLateOrAnswersThroughItsBase) {
  Object& walker = Body("a", {0, 0}, {.layer = 0, .radius = 0.1f}, false).object();
  Object& area = Body("b", {0, 0}, {.layer = 1, .radius = 1, .trigger = true}, false).object();
  EXPECT_THAT(Step(), IsEmpty());
  // The contact began a step ago, so the newcomer hears a stay with no enter. Idle, added after
  // it, must not hide it.
  walker.Add<QuietHeir>(events);
  walker.Add<Idle>();
  EXPECT_THAT(Step(), ElementsAre("a stays in b"));
  area.Add<StayNoter>(events);
  EXPECT_THAT(Step(), ElementsAre("a stays in b", "b stays in a"));
}

TEST_F(ContactsTest, BothSidesHearOfACollisionUntilTheyIgnoreEachOther) {
  Collider& a = Body("a", {0, 0}, {.layer = 0, .radius = 0.1f});
  Collider& b = Body("b", {0.1f, 0}, {.layer = 1, .radius = 0.1f});
  EXPECT_THAT(Step(), ElementsAre("a hits b", "b hits a"));
  EXPECT_THAT(Step(), IsEmpty());

  b.Ignore(a);
  for (const float x : {5.0f, 0.0f}) {
    a.object().position.x = x;
    EXPECT_THAT(Step(), IsEmpty());
  }
  // Called on a, although b did the ignoring; the pair then hits afresh without having parted.
  a.ForgetContacts();
  EXPECT_THAT(Step(), ElementsAre("a hits b", "b hits a"));
}

TEST_F(ContactsTest, FindsExactlyThePairsThatComparingAllWould) {
  // More than one sieve's worth on each side, and some beyond its edge.
  std::array<std::vector<Collider*>, 2> sides;
  for (ContactLayer layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < 150; ++i) {
      const Vec2 position{engine.random.Real(-45, 45), engine.random.Real(-6, 6)};
      // Names repeat across the sides, and only side 0 listens, so each pair gives one line.
      sides[layer].push_back(&Body(std::to_string(i), position, {layer, engine.random.Real(0.05f, 2)}, layer == 0));
    }
  }
  // Filled in creation order, side 0 first, since the comparison below is of order as well as
  // content.
  Events expected;
  for (const Collider* a : sides[0]) {
    for (const Collider* b : sides[1]) {
      if (Distance(a->object().position, b->object().position) > a->radius + b->radius) continue;
      expected.push_back(a->object().name() + " hits " + b->object().name());
    }
  }
  ASSERT_GT(expected.size(), 100u);
  EXPECT_EQ(Step(), expected);
}

}  // namespace
}  // namespace dustwell
