#pragma once

#include <cstdint>
#include <string_view>

/// The codes of [MS-NRBF] that the record writer and reader share.
namespace dustwell::record_format {

enum class RecordType : std::uint8_t {
  SerializationHeader = 0x00,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ArraySinglePrimitive = 0x0F,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, PrimitiveArray = 7 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Single = 11 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
/// The library in which the game's record classes are looked up.
inline constexpr std::string_view kLibraryName = "Dustwell";

// A text's length is written seven bits to the byte, lowest first.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr std::uint8_t kMoreLengthBytes = 0x80;

}  // namespace dustwell::record_format
