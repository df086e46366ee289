#pragma once

#include <cstdint>

/// Action Message Format, version 3: what its reader and its writer agree on.
namespace runtime::amf3 {

/// The byte that opens every value.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

/// Integers are 29 bits wide, in two's complement.
inline constexpr std::int32_t kIntegerSpan = 1 << 29;
inline constexpr std::int32_t kLargestInteger = kIntegerSpan / 2 - 1;
inline constexpr std::int32_t kSmallestInteger = -kIntegerSpan / 2;

/// Set in the header of a value that follows in full. Without it, the bits above refer to an earlier value.
inline constexpr std::uint32_t kInline = 0b0001;
/// The further flags of an object's header. The bits above them count its sealed members.
inline constexpr std::uint32_t kInlineTraits = 0b0010;
inline constexpr std::uint32_t kExternalizable = 0b0100;
inline constexpr std::uint32_t kDynamic = 0b1000;

}  // namespace runtime::amf3
