/*
 * Appends each value to one growing byte string as a marker followed by its payload. Containers
 * write only a header, so the caller must supply the announced elements, or the name and value
 * pairs up to end_object(), in order. Lengths, flags and string references all pass through
 * put_u29().
 */
#include "runtime/amf3/writer.h"

#include <array>
#include <bit>
#include <cmath>

namespace runtime::amf3 {
namespace {

bool fits_integer(double value) {
    // Negative zero goes out as a double, since an integer would lose its sign.
    if (value == 0) return !std::signbit(value);
    // The range is tested before the cast, which is undefined for a double that int32 cannot hold.
    // NaN fails the first comparison.
    return value >= kSmallestInteger && value <= kLargestInteger && value == static_cast<std::int32_t>(value);
}

}  // namespace

void Writer::undefined() {
    put(Marker::Undefined);
}

void Writer::number(double value) {
    if (fits_integer(value)) {
        put(Marker::Integer);
        put_u29(static_cast<std::int32_t>(value) & (kIntegerSpan - 1));
        return;
    }
    put(Marker::Double);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::array<char, sizeof bits> big_endian{};
    for (std::size_t i = 0; i < big_endian.size(); ++i) big_endian[i] = static_cast<char>(bits >> (56 - 8 * i));
    bytes_.append(big_endian.data(), big_endian.size());
}

void Writer::string(std::string_view text) {
    put(Marker::String);
    put_text(text);
}

void Writer::begin_array(std::size_t length) {
    put(Marker::Array);
    put_u29(length << 1 | kInline);
    // An empty name ends the array's named part, which is left empty, so the dense elements come
    // next.
    put_text("");
}

void Writer::begin_object() {
    put(Marker::Object);
    put_u29(kInline | kInlineTraits | kDynamic);
    put_text("");
}

void Writer::member(std::string_view name) {
    put_text(name);
}

void Writer::end_object() {
    // An empty name closes the member list, so member() must not be given one.
    put_text("");
}

void Writer::put(Marker marker) {
    put_byte(static_cast<std::uint8_t>(marker));
}

void Writer::put_byte(std::uint64_t low_bits) {
    bytes_.push_back(static_cast<char>(low_bits & 0xFF));
}

// Seven bits to a byte, the top bit saying that another follows. A fourth byte holds eight.
void Writer::put_u29(std::uint32_t value) {
    const bool four_bytes = value >= 1 << 21;
    const int last_bits = four_bytes ? 8 : 7;
    for (int shift = last_bits + 14; shift >= last_bits; shift -= 7) {
        // 300 gives 0x82 0x2C, with leading zero groups skipped. The four byte form writes them
        // too, because its length is what gives the last byte eight bits.
        if (four_bytes || value >> shift != 0) put_byte(value >> shift | 0x80);
    }
    put_byte(value & ((1U << last_bits) - 1));
}

void Writer::put_text(std::string_view text) {
    if (const auto earlier = string_references_.find(text); earlier != string_references_.end()) {
        put_u29(earlier->second << 1);
        return;
    }
    // Strings are numbered from 0 in order of first use, names and values alike. Empty ones take
    // no number, or later references would point at the wrong string.
    if (!text.empty()) string_references_.emplace(text, string_references_.size());
    put_u29(text.size() << 1 | kInline);
    bytes_ += text;
}

}  // namespace runtime::amf3
