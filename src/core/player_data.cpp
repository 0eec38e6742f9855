#include "core/player_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/colony_fields.h"
#include "core/destinations.h"
#include "core/resources.h"
#include "platform/storage/record_stream.h"

namespace dustwell {
namespace {

constexpr std::string_view kClassName = "PlayerData";

/// Adds one member to a stream.
struct MemberWriter {
  RecordWriter& out;
  const ColonyField& field;

  bool blank() const { return field.persistence == Persistence::Blank; }

  void operator()(const float* value) const { out.AddFloat(field.name, blank() ? 0 : *value); }
  void operator()(const bool* value) const { out.AddFlag(field.name, *value); }
  void operator()(const Vec2* value) const { out.AddFloats(field.name, std::array{value->x, value->y}); }
  void operator()(const std::string* value) const {
    out.AddText(field.name, blank() ? std::nullopt : std::optional<std::string_view>(*value));
  }
};

/// Takes one member from a stream, and says whether it is acceptable.
struct MemberReader {
  const RecordValue& stored;

  /// A member that is missing or null reads as 0, false or "".
  template <typename T>
  bool operator()(T* value) const {
    const T* given = std::get_if<T>(&stored);
    *value = given ? *given : T{};
    return given || std::holds_alternative<std::monostate>(stored);
  }

  bool operator()(Vec2* position) const {
    const RecordArray* array = std::get_if<RecordArray>(&stored);
    if (!array || (*array)->size() < 2) return false;
    *position = {(**array)[0], (**array)[1]};
    return true;
  }
};

bool AllFinite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float value) { return std::isfinite(value); });
}

/// Whether a colony can be played with one member as it is.
struct MemberCheck {
  const ColonyState& saved;

  bool operator()(const float* value) const {
    if (value == &saved.nrOameni || value == &saved.nrCaini) return std::isfinite(*value) && *value <= kMaxHeadCount;
    const bool clock = value == &saved.inumaraSecunde || value == &saved.inumaraZile || value == &saved.inumaraLuni ||
                       value == &saved.inumaraAni;
    const bool stock = std::any_of(kResources.begin(), kResources.end(),
                                   [&](const ResourceInfo& info) { return value == &(saved.*info.stock); });
    return !(clock || stock) || std::isfinite(*value);
  }
  bool operator()(const bool* /*value*/) const { return true; }
  bool operator()(const Vec2* position) const { return AllFinite({position->x, position->y}); }
  bool operator()(const std::string* text) const { return text->size() <= kLongestSavedText; }
};

}  // namespace

PlayerData::PlayerData(const ColonyState& player) : members_(player) {
  // The order is paid for, and a load brings no caravan with it.
  if (const std::optional<Resource> ordered = ResourceOfMarketCode(player.tipResursaCumparata)) {
    Stock(members_, *ordered) += player.cantitateResursaCumparata;
  }
  // Met again after a load, an answered event would pay again. The last one pays nothing, and leads to the ending.
  if (player.eventAnswered && player.nrEveniment != kFinalEvent) members_.suntEvenimenteMisiune = false;
}

std::optional<PlayerData> PlayerData::Decode(std::string_view bytes) {
  std::optional<Record> record = ReadRecord(bytes, kClassName);
  if (!record) return std::nullopt;

  PlayerData data;
  for (const ColonyField& field : SavedFields()) {
    if (!std::visit(MemberReader{(*record)[field.name]}, field.in(data.members_))) return std::nullopt;
  }
  return data;
}

std::string PlayerData::Encode() const {
  RecordWriter out(kClassName);
  for (const ColonyField& field : SavedFields()) std::visit(MemberWriter{out, field}, field.in(members_));
  return out.Bytes();
}

std::optional<std::string_view> PlayerData::UnplayableMember() const {
  for (const ColonyField& field : SavedFields()) {
    if (!std::visit(MemberCheck{members_}, field.in(members_))) return field.name;
  }
  return std::nullopt;
}

void PlayerData::ApplyTo(ColonyState& colony) const {
  const bool sameVersion = members_.versiuneJoc == colony.versiuneJocNoua;
  for (const ColonyField& field : SavedFields()) {
    if (field.persistence == Persistence::Saved || (field.persistence == Persistence::SameVersion && sameVersion)) {
      std::visit([&](auto* value) { *value = *std::get<decltype(value)>(field.in(members_)); }, field.in(colony));
    }
  }
}

}  // namespace dustwell
