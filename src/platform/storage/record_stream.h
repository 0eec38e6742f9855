#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/string_map.h"

namespace dustwell {

/// Writes one record as an [MS-NRBF] stream: a class with named members, which are floats, flags, texts and arrays of
/// floats. Members are stored in the order in which they are added.
class RecordWriter {
 public:
  explicit RecordWriter(std::string_view className) : className_(className) {}

  void AddFloat(std::string_view name, float value);
  void AddFlag(std::string_view name, bool value);
  /// Without a text the member is null, which is not the same as empty.
  void AddText(std::string_view name, std::optional<std::string_view> text);
  void AddFloats(std::string_view name, std::span<const float> values);

  /// The whole stream.
  std::string Bytes() const;

 private:
  std::string className_;
  // The stream keeps each aspect of the members in a section of its own.
  std::string names_;
  std::string types_;
  std::string primitiveTypes_;
  std::string values_;
  std::string arrays_;
  std::int32_t objectCount_ = 0;
};

/// Members of a stream may share one array.
using RecordArray = std::shared_ptr<const std::vector<float>>;
/// `std::monostate` is a null text or array.
using RecordValue = std::variant<std::monostate, float, bool, std::string, RecordArray>;
/// A record's members by name.
using Record = StringMap<RecordValue>;

/// The stream's root record, or nothing when that is of another class or the bytes are not a whole stream. Any bytes
/// at all are safe: time and memory are bounded by their number.
std::optional<Record> ReadRecord(std::string_view bytes, std::string_view className);

/// The stream of a record whose only member is a text.
std::string WriteTextRecord(std::string_view className, std::string_view member, std::string_view text);
/// That text again. A member that is null or missing reads as empty.
std::optional<std::string> ReadTextRecord(std::string_view bytes, std::string_view className, std::string_view member);

}  // namespace dustwell
