/*
 * Makes odd saves in two ways. One overwrites fields of a colony and encodes it, so the result
 * keeps the form of a save; the other edits raw bytes with no regard for form. Chance comes from
 * the caller's generator, so the same input and generator state give the same result.
 */
#include "stress/save_mutator.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "core/building_types.h"
#include "core/colony_fields.h"
#include "core/destinations.h"
#include "core/player_data.h"

namespace dustwell {
namespace {

using Limits = std::numeric_limits<float>;

constexpr float kOddNumbers[] = {0,   -0.0f, -1,   0.5f, 1e-40f, 51,         100,           360,
                                 720, 1e4f,  1e9f, 3e9f, -3e9f,  16'777'216, Limits::max(), Limits::lowest()};
constexpr float kNonNumbers[] = {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()};
// The last text states its length, since a view made from the literal alone would end at the zero
// byte.
constexpr std::string_view kOddTexts[] = {"", "Our Colony", "{} {0} %s%n", "\xff\xfe\xc0", {"a\0b", 3}};
/// Lengths and counts as the stream writes them.
constexpr std::int32_t kOddIntegers[] = {0, 1, -1, 2, 127, 128, 530, 0x10000, 0x7fffffff, -0x7fffffff - 1};

// `std::visit` calls the overload for the field's type and the write goes through the pointer into
// the colony. A further type of field needs an overload here, or the visit won't compile.
struct ValueMutator {
  Random& random;

  // Of ten rolls, one gives a number that isn't finite, three an odd one, one a broad real, one a
  // building's code and four a small whole number.
  float OddNumber() const {
    switch (random.Between(0, 9)) {
      case 0:
        return random.Pick(kNonNumbers);
      case 1:
      case 2:
      case 3:
        return random.Pick(kOddNumbers);
      case 4:
        return random.Real(-1000, 1000);
      case 5:
        return CodeOf(random.Pick(BuildingTypes()).type);
      default:
        return random.Whole(-2, 16);
    }
  }

  void operator()(float* value) const { *value = OddNumber(); }
  void operator()(bool* value) const { *value = !*value; }
  void operator()(Vec2* value) const { (random.Between(0, 1) == 0 ? value->x : value->y) = OddNumber(); }
  void operator()(std::string* value) const {
    switch (random.Between(0, 3)) {
      case 0:
        *value = random.Pick(kOddTexts);
        break;
      case 1:  // As long as a save may hold, one more, and far more.
        *value = std::string(kLongestSavedText + random.Between(0, 1) + (random.Between(0, 3) == 0 ? 1 << 16 : 0), 'w');
        break;
      default:
        *value = random.Pick(kDestinations.items).name;
    }
  }
};

/// The saved fields with each numbered family as one group, so that the slots don't crowd out the rest.
std::vector<std::vector<const ColonyField*>> GroupFields() {
  std::vector<std::string> names;
  std::vector<std::vector<const ColonyField*>> groups;
  for (const ColonyField& field : SavedFields()) {
    std::string name = field.name;
    // Names that differ only in digits, such as "x1" and "x12", become one.
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    // `names` and `groups` run in step, so an index found in one serves the other. A name not
    // found gives the index just past the end, where its new group is then added.
    const std::size_t group = std::ranges::find(names, name) - names.begin();
    if (group == names.size()) {
      names.push_back(name);
      groups.emplace_back();
    }
    groups[group].push_back(&field);
  }
  return groups;
}

void MutateOnce(std::string& bytes, Random& random) {
  // `bytes` must not be empty, or the range would end at -1. `MutateBytes` tests this before each
  // call, since an earlier cut may have left nothing.
  const auto anyPlace = [&] { return random.Between(0, static_cast<int>(bytes.size()) - 1); };
  const int at = anyPlace();
  // From 1 to 64 bytes, in powers of two. The string calls below clip a length that runs past the
  // end.
  const int length = 1 << random.Between(0, 6);
  switch (random.Between(0, 6)) {
    case 0:
      bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Between(0, 7));
      break;
    case 1:
      bytes[at] = static_cast<char>(random.Between(0, 0x10));  // The range of the stream's type codes.
      break;
    case 2: {
      const auto integer = std::bit_cast<std::array<char, 4>>(random.Pick(kOddIntegers));
      // Near the end fewer than 4 bytes are replaced, yet 4 are written, so the string can grow by
      // up to 3.
      bytes.replace(at, integer.size(), integer.data(), integer.size());
      break;
    }
    case 3:
      bytes.erase(at, length);
      break;
    case 4:
      bytes.insert(at, bytes.substr(anyPlace(), length));
      break;
    case 5:
      bytes.replace(at, length, bytes.substr(anyPlace(), length));
      break;
    default:
      bytes.resize(at);
  }
}

}  // namespace

std::string MutateValues(ColonyState colony, Random& random) {
  // Built once. It points at the elements of `SavedFields()`, which must therefore stay in place
  // while the program runs.
  static const auto groups = GroupFields();
  // From 2 to 64 changes. A field can be drawn twice, and a flag flipped twice is back where it
  // was.
  for (int changes = 1 << random.Between(1, 6); changes > 0; --changes) {
    const ColonyField& field = *random.Pick(random.Pick(groups));
    std::visit(ValueMutator{random}, field.in(colony));
  }
  return PlayerData(colony).Encode();
}

std::optional<std::string> MutateValues(std::string_view save, Random& random) {
  const std::optional<PlayerData> data = PlayerData::Decode(save);
  if (!data) return std::nullopt;
  ColonyState colony;
  // This first pass brings in the save's version, which is copied below before the second pass.
  data->ApplyTo(colony);
  // Now with the members that are kept only within one version of the game.
  colony.versiuneJocNoua = colony.versiuneJoc;
  data->ApplyTo(colony);
  return MutateValues(colony, random);
}

std::string MutateBytes(std::string bytes, Random& random) {
  for (int changes = random.Between(1, 3); changes > 0 && !bytes.empty(); --changes) MutateOnce(bytes, random);
  return bytes;
}

}  // namespace dustwell
