/*
 * Turns the places of colliders into enter, stay and exit calls by comparing the pairs that
 * overlap in this step with those of the step before. Colliders join their layer's list when they
 * start and leave it on removal. `Step` places the shapes of connected layers, narrows the pairs
 * with a sieve of bits, tests the rest exactly and sorts them by key, so that `Report` can compare
 * both steps in one walk.
 */
#include "platform/scene/contacts.h"

#include <algorithm>
#include <bit>

#include "platform/scene/scene.h"

namespace dustwell {
namespace {

/// Finds which of up to 64 boxes may overlap another, in a few instructions: each unit-wide column and row of the
/// world holds a bit for every box that reaches into it. What lies beyond the outermost ones counts as in them.
class BoxSieve {
 public:
  // One bit of a 64-bit word for each box; shifting by 64 or more in `Add` would be undefined.
  static constexpr std::size_t kCapacity = 64;

  void Add(std::size_t box, Vec2 low, Vec2 high) {
    const std::uint64_t bit = std::uint64_t{1} << box;
    for (int i = Cell(low.x), last = Cell(high.x); i <= last; ++i) columns_[i] |= bit;
    for (int i = Cell(low.y), last = Cell(high.y); i <= last; ++i) rows_[i] |= bit;
  }

  // Overlapping boxes share at least one column and one row, so none is missed, but sharing them
  // proves no overlap: the caller still has to test the shapes.
  std::uint64_t Candidates(Vec2 low, Vec2 high) const {
    const std::uint64_t beside = Union(columns_, low.x, high.x);
    return beside ? beside & Union(rows_, low.y, high.y) : 0;
  }

 private:
  static constexpr int kCells = 64;
  using Cells = std::array<std::uint64_t, kCells>;

  // Cells 0 to 63 span -32 to 32: 0.5 lands in 32, and 500 in 63. Clamping comes before the cast,
  // since converting a float beyond the range of int is undefined.
  static int Cell(float coordinate) {
    return static_cast<int>(std::min(kCells - 1.0f, std::max(0.0f, coordinate + kCells / 2.0f)));
  }

  static std::uint64_t Union(const Cells& cells, float low, float high) {
    std::uint64_t boxes = 0;
    for (int i = Cell(low), last = Cell(high); i <= last; ++i) boxes |= cells[i];
    return boxes;
  }

  Cells columns_{};
  Cells rows_{};
};

bool Involves(std::uint64_t key, std::uint32_t id) { return key >> 32 == id || (key & 0xffffffff) == id; }

}  // namespace

void Collider::Start() {
  Contacts& contacts = scene().contacts;
  id_ = contacts.nextId_++;
  contacts.layers_.at(def_.layer).colliders.push_back(this);
}

void Collider::OnRemove() {
  if (id_ == 0) return;
  Contacts& contacts = scene().contacts;
  std::erase(contacts.layers_[def_.layer].colliders, this);
  // Copied because the pairs are forgotten before anyone is told, so that the next `Report` can't
  // announce the same exits again.
  const std::vector<Contacts::Pair> touching = contacts.touching_;
  ForgetContacts();
  for (const Contacts::Pair& pair : touching) {
    if (Involves(pair.key, id_) && pair.trigger()) Contacts::Tell(pair, &Component::OnTriggerExit);
  }
}

// Keeps the list sorted and free of duplicates for the binary search in `FindPairs`. A trigger
// pair that is touching now gets its exit in the next step, as it is no longer found.
void Collider::Ignore(Collider& other) {
  std::vector<std::uint64_t>& ignored = scene().contacts.ignored_;
  const std::uint64_t key = Contacts::KeyOf(*this, other);
  const auto place = std::lower_bound(ignored.begin(), ignored.end(), key);
  if (place == ignored.end() || *place != key) ignored.insert(place, key);
}

// Tells nobody of an exit; a pair that still overlaps in the next step has no counterpart in
// `touching_` and counts as new.
void Collider::ForgetContacts() {
  Contacts& contacts = scene().contacts;
  std::erase_if(contacts.ignored_, [&](std::uint64_t key) { return Involves(key, id_); });
  std::erase_if(contacts.touching_, [&](const Contacts::Pair& pair) { return Involves(pair.key, id_); });
}

std::vector<Collider*> Collider::Overlapping() {
  const Contacts& contacts = scene().contacts;
  const Contacts::Shape own = Contacts::ShapeOf(*this);
  std::vector<Collider*> found;
  for (const auto& [a, b] : contacts.connections_) {
    if (a != def_.layer && b != def_.layer) continue;
    for (Collider* other : contacts.layers_[a == def_.layer ? b : a].colliders) {
      if (other->live() && Contacts::Overlap(own, Contacts::ShapeOf(*other))) found.push_back(other);
    }
  }
  return found;
}

void Contacts::Connect(ContactLayer a, ContactLayer b) {
  // Ordered, so that (3, 1) and (1, 3) are one entry; a second would report their pairs twice.
  const std::pair<ContactLayer, ContactLayer> connection = std::minmax(a, b);
  if (std::count(connections_.begin(), connections_.end(), connection) == 0) connections_.push_back(connection);
}

Contacts::Shape Contacts::ShapeOf(Collider& collider) {
  const Object& object = collider.object();
  const bool circle = collider.def_.halfSize == Vec2{};
  // A mirrored object has a negative x scale, hence the absolute value.
  const float radius = circle ? std::abs(collider.radius * object.WorldScale().x) : collider.radius;
  return {object.WorldPosition(), collider.def_.halfSize, radius, &collider};
}

// Compares the gap between the inner rectangles, which are points for circles, with the sum of the
// radii. A box of half size (2, 1) and radius 0.5 at the origin and a circle of radius 2 at (3.5,
// 3) leave a gap of (1.5, 2): 6.25 against 2.5 squared, so bare contact counts.
bool Contacts::Overlap(const Shape& a, const Shape& b) {
  const Vec2 gap{std::max(0.0f, std::abs(a.center.x - b.center.x) - a.halfSize.x - b.halfSize.x),
                 std::max(0.0f, std::abs(a.center.y - b.center.y) - a.halfSize.y - b.halfSize.y)};
  const float reach = a.radius + b.radius;
  return LengthSquared(gap) <= reach * reach;
}

std::uint64_t Contacts::KeyOf(const Collider& a, const Collider& b) {
  // The smaller id fills the upper half, so 7 and 3 give the same key in either order.
  return std::uint64_t{std::min(a.id_, b.id_)} << 32 | std::max(a.id_, b.id_);
}

void Contacts::Tell(const Pair& pair, void (Component::*step)(Collider&)) {
  pair.first->object().Tell(step, *pair.second);
  pair.second->object().Tell(step, *pair.first);
}

void Contacts::TellStay(const Pair& pair) {
  const auto tell = [](Collider& told, Collider& other) {
    if (told.object().answersStay()) told.object().Tell(&Component::OnTriggerStay, other);
  };
  tell(*pair.first, *pair.second);
  tell(*pair.second, *pair.first);
}

void Contacts::Step() {
  for (Layer& layer : layers_) layer.placed = false;
  found_.clear();
  for (auto [few, many] : connections_) {
    if (layers_[few].colliders.size() > layers_[many].colliders.size()) std::swap(few, many);
    if (!layers_[few].colliders.empty()) FindPairs(Place(few), Place(many));
  }
  std::sort(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
  Report();
}

const std::vector<Contacts::Shape>& Contacts::Place(ContactLayer index) {
  Layer& layer = layers_[index];
  // A layer in several connections is placed once a step, and all of them see the same positions.
  if (!std::exchange(layer.placed, true)) {
    layer.shapes.clear();
    for (Collider* collider : layer.colliders) {
      if (collider->live()) layer.shapes.push_back(ShapeOf(*collider));
    }
  }
  return layer.shapes;
}

void Contacts::FindPairs(const std::vector<Shape>& few, const std::vector<Shape>& many) {
  // 130 shapes go through in batches of 64, 64 and 2, each with a fresh sieve.
  for (std::size_t base = 0; base < few.size(); base += BoxSieve::kCapacity) {
    BoxSieve sieve;
    for (std::size_t i = base; i < std::min(few.size(), base + BoxSieve::kCapacity); ++i) {
      sieve.Add(i - base, few[i].center - few[i].Extent(), few[i].center + few[i].Extent());
    }
    for (const Shape& shape : many) {
      std::uint64_t candidates = sieve.Candidates(shape.center - shape.Extent(), shape.center + shape.Extent());
      // Each round takes the lowest set bit and then clears it: 10100 yields box 2, then box 4.
      for (; candidates != 0; candidates &= candidates - 1) {
        const Shape& other = few[base + std::countr_zero(candidates)];
        if (!Overlap(shape, other)) continue;
        const std::uint64_t key = KeyOf(*shape.collider, *other.collider);
        if (std::binary_search(ignored_.begin(), ignored_.end(), key)) continue;
        const bool older = shape.collider->id_ < other.collider->id_;
        found_.push_back({key, older ? shape.collider : other.collider, older ? other.collider : shape.collider});
      }
    }
  }
}

void Contacts::Report() {
  // The handlers may change `touching_`, so the walk is over copies.
  before_.swap(touching_);
  touching_ = found_;

  // Exits come first: whoever leaves one thing while touching another hears of the touch last.
  auto current = found_.begin();
  // With keys 3, 5 and 9 before and 5 and 7 now, 3 and 9 have ended, 5 goes on and 7 is new.
  for (const Pair& pair : before_) {
    while (current != found_.end() && current->key < pair.key) ++current;
    if (current != found_.end() && current->key == pair.key) {
      current->entered = true;
    } else if (pair.trigger()) {
      Tell(pair, &Component::OnTriggerExit);
    }
  }
  for (const Pair& pair : found_) {
    if (!pair.first->live() || !pair.second->live()) continue;  // An earlier contact of this step took it out.
    if (!pair.entered) Tell(pair, pair.trigger() ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
    // Stay also follows in the very step of the enter.
    if (pair.trigger()) TellStay(pair);
  }
}

}  // namespace dustwell
