#include <cstring>
#include <map>

#include "platform/storage/record_format.h"
#include "platform/storage/record_stream.h"

namespace dustwell {
namespace {

using namespace record_format;

/// Thrown at the first thing that is wrong with a stream, and caught by `ReadRecord`.
struct Malformed {};

void Require(bool condition) {
  if (!condition) throw Malformed{};
}

/// Takes values off the front of some bytes, and never reads past their end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  template <typename T = std::uint8_t>
  T Byte() {
    return static_cast<T>(static_cast<std::uint8_t>(Take(1).front()));
  }

  std::int32_t Int() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= Byte<std::uint32_t>() << shift;
    return static_cast<std::int32_t>(bits);
  }

  float Float() {
    const std::int32_t bits = Int();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  /// A number of items, each at least `itemSize` bytes, that the rest of the stream has room for.
  std::size_t Count(std::size_t itemSize) {
    const std::int32_t count = Int();
    Require(count >= 0 && static_cast<std::size_t>(count) <= rest_.size() / itemSize);
    return count;
  }

  std::string_view Text() {
    constexpr int kMaxLengthBytes = 5;
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Byte<std::uint64_t>();
      length |= (byte % kMoreLengthBytes) << (i * kLengthBitsPerByte);
      if (byte < kMoreLengthBytes) return Take(length);
    }
    throw Malformed{};
  }

 private:
  std::string_view Take(std::uint64_t size) {
    Require(size <= rest_.size());
    // Fits in a size_t once it fits in what is left, on 32-bit machines too.
    const auto length = static_cast<std::size_t>(size);
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  std::string_view rest_;
};

/// Reads a stream of one class record, its library and its arrays.
class Parser {
 public:
  Parser(std::string_view bytes, std::string_view className) : in_(bytes), className_(className) {}

  Record Parse() {
    ReadHeader();
    while (ReadNextRecord()) {
    }
    Require(root_.has_value());
    for (const auto& [id, array] : arrays_) Require(array.defined);
    return std::move(*root_);
  }

 private:
  struct Member {
    std::string_view name;
    BinaryType type{};
    PrimitiveType primitive{};
  };
  /// A member may refer to an array before the stream gives it, so whichever comes first makes the entry.
  struct Array {
    std::shared_ptr<std::vector<float>> values = std::make_shared<std::vector<float>>();
    bool defined = false;
  };

  void ReadHeader() {
    Require(in_.Byte<RecordType>() == RecordType::SerializationHeader);
    rootId_ = in_.Int();
    in_.Int();  // The headers' identifier.
    Require(in_.Int() == kMajorVersion);
    Require(in_.Int() == kMinorVersion);
  }

  /// False at the end of the stream.
  bool ReadNextRecord() {
    switch (in_.Byte<RecordType>()) {
      case RecordType::BinaryLibrary:
        ReadLibrary();
        return true;
      case RecordType::ClassWithMembersAndTypes:
        ReadRoot();
        return true;
      case RecordType::ArraySinglePrimitive:
        ReadArray();
        return true;
      case RecordType::MessageEnd:
        return false;
      default:
        throw Malformed{};
    }
  }

  void ReadLibrary() {
    const std::int32_t id = in_.Int();
    if (in_.Text() == kLibraryName) libraryId_ = id;
  }

  void ReadRoot() {
    Require(!root_);
    Require(in_.Int() == rootId_);
    Require(in_.Text() == className_);
    const std::vector<Member> members = ReadMembers();
    Require(in_.Int() == libraryId_);

    root_.emplace();
    for (const Member& member : members) Require(root_->emplace(member.name, ReadValue(member)).second);
  }

  std::vector<Member> ReadMembers() {
    constexpr std::size_t kSmallestMember = 3;  // An empty name, a type and a null.
    std::vector<Member> members(in_.Count(kSmallestMember));
    for (Member& member : members) member.name = in_.Text();
    for (Member& member : members) member.type = in_.Byte<BinaryType>();
    for (Member& member : members) {
      if (member.type != BinaryType::String) member.primitive = in_.Byte<PrimitiveType>();
    }
    return members;
  }

  RecordValue ReadValue(const Member& member) {
    if (member.type == BinaryType::String) return ReadTextValue();
    if (member.type == BinaryType::Primitive && member.primitive == PrimitiveType::Boolean) return in_.Byte() != 0;

    Require(member.primitive == PrimitiveType::Single);
    if (member.type == BinaryType::Primitive) return in_.Float();
    Require(member.type == BinaryType::PrimitiveArray);
    return ReadArrayValue();
  }

  RecordValue ReadTextValue() {
    const auto type = in_.Byte<RecordType>();
    if (type == RecordType::ObjectNull) return {};
    Require(type == RecordType::BinaryObjectString);
    in_.Int();  // Its identifier, which nothing refers to.
    return std::string(in_.Text());
  }

  RecordValue ReadArrayValue() {
    const auto type = in_.Byte<RecordType>();
    if (type == RecordType::ObjectNull) return {};
    Require(type == RecordType::MemberReference);
    return RecordArray(arrays_[in_.Int()].values);
  }

  void ReadArray() {
    Array& array = arrays_[in_.Int()];
    Require(!array.defined);
    array.defined = true;
    array.values->resize(in_.Count(sizeof(float)));
    Require(in_.Byte<PrimitiveType>() == PrimitiveType::Single);
    for (float& value : *array.values) value = in_.Float();
  }

  Cursor in_;
  std::string_view className_;
  std::int32_t rootId_ = 0;
  std::optional<std::int32_t> libraryId_;
  std::optional<Record> root_;
  std::map<std::int32_t, Array> arrays_;
};

}  // namespace

std::optional<Record> ReadRecord(std::string_view bytes, std::string_view className) {
  try {
    return Parser(bytes, className).Parse();
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadTextRecord(std::string_view bytes, std::string_view className, std::string_view member) {
  const std::optional<Record> record = ReadRecord(bytes, className);
  if (!record) return std::nullopt;

  const auto found = record->find(member);
  if (found == record->end() || std::holds_alternative<std::monostate>(found->second)) return "";
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::nullopt;
}

}  // namespace dustwell
