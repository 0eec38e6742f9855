/*
 * Builds a class record as a byte stream that `ReadRecord` can take apart. Each Add method appends
 * one member's name, type and value to separate buffers, and `Bytes` joins these behind a header
 * and a library record. The order of the Add calls is the only link between the sections, so each
 * call must append to them in step.
 */
#include <cstring>

#include "platform/storage/record_format.h"
#include "platform/storage/record_stream.h"

namespace dustwell {
namespace {

using namespace record_format;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// Texts and arrays share one run of numbers from here up, clear of the root's and the library's.
constexpr std::int32_t kFirstObjectId = 3;
constexpr std::int32_t kNoHeaders = -1;

void PutByte(std::string& out, auto value) { out.push_back(static_cast<char>(value)); }

void PutInt(std::string& out, std::int32_t value) {
  // Lowest byte first, as `Cursor::Int` reads it: 258 becomes 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) PutByte(out, value >> shift);
}

void PutFloat(std::string& out, float value) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutInt(out, bits);
}

void PutText(std::string& out, std::string_view text) {
  std::size_t length = text.size();
  // The cast in `PutByte` drops the bits above the lowest eight. A length of 300 gives 172 (44
  // with the top bit set), then 2.
  for (; length >= kMoreLengthBytes; length >>= kLengthBitsPerByte) PutByte(out, length | kMoreLengthBytes);
  PutByte(out, length);
  out += text;
}

}  // namespace

void RecordWriter::AddFloat(std::string_view name, float value) {
  PutText(names_, name);
  PutByte(types_, BinaryType::Primitive);
  PutByte(primitiveTypes_, PrimitiveType::Single);
  PutFloat(values_, value);
}

void RecordWriter::AddFlag(std::string_view name, bool value) {
  PutText(names_, name);
  PutByte(types_, BinaryType::Primitive);
  PutByte(primitiveTypes_, PrimitiveType::Boolean);
  PutByte(values_, value);
}

void RecordWriter::AddText(std::string_view name, std::optional<std::string_view> text) {
  PutText(names_, name);
  // A text adds nothing to `primitiveTypes_`, and the reader expects no byte there for it.
  PutByte(types_, BinaryType::String);
  if (!text) {
    PutByte(values_, RecordType::ObjectNull);
    return;
  }
  PutByte(values_, RecordType::BinaryObjectString);
  PutInt(values_, kFirstObjectId + objectCount_++);
  PutText(values_, *text);
}

void RecordWriter::AddFloats(std::string_view name, std::span<const float> values) {
  const std::int32_t id = kFirstObjectId + objectCount_++;
  PutText(names_, name);
  PutByte(types_, BinaryType::PrimitiveArray);
  PutByte(primitiveTypes_, PrimitiveType::Single);
  PutByte(values_, RecordType::MemberReference);
  // The value is only a reference; the floats follow after all the members' values, under the same
  // number.
  PutInt(values_, id);

  PutByte(arrays_, RecordType::ArraySinglePrimitive);
  PutInt(arrays_, id);
  PutInt(arrays_, static_cast<std::int32_t>(values.size()));
  PutByte(arrays_, PrimitiveType::Single);
  for (const float value : values) PutFloat(arrays_, value);
}

std::string RecordWriter::Bytes() const {
  std::string out;
  PutByte(out, RecordType::SerializationHeader);
  for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) PutInt(out, field);

  // The library has to come before the class, which the reader checks against the library number
  // it has already met.
  PutByte(out, RecordType::BinaryLibrary);
  PutInt(out, kLibraryId);
  PutText(out, kLibraryName);

  PutByte(out, RecordType::ClassWithMembersAndTypes);
  PutInt(out, kRootId);
  PutText(out, className_);
  // `types_` holds one byte per member, so its size is their count.
  PutInt(out, static_cast<std::int32_t>(types_.size()));
  out.append(names_).append(types_).append(primitiveTypes_);
  PutInt(out, kLibraryId);

  out.append(values_).append(arrays_);
  PutByte(out, RecordType::MessageEnd);
  return out;
}

std::string WriteTextRecord(std::string_view className, std::string_view member, std::string_view text) {
  RecordWriter writer(className);
  writer.AddText(member, text);
  return writer.Bytes();
}

}  // namespace dustwell
