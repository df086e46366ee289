#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/amf3/format.h"

namespace runtime::amf3 {

/// Encodes one value straight into bytes, with no tree built on the way.
class Writer {
public:
    void undefined();
    /// As an integer where that loses nothing, else as a double.
    void number(double value);
    void string(std::string_view text);

    /// A dense array: the next `length` values are its elements.
    void begin_array(std::size_t length);

    /// An anonymous object. Each of its members is a call of member() followed by a value.
    void begin_object();
    void member(std::string_view name);
    void end_object();

    std::string take_bytes() { return std::move(bytes_); }

private:
    void put(Marker marker);
    void put_byte(std::uint64_t low_bits);
    void put_u29(std::uint32_t value);
    void put_text(std::string_view text);

    std::string bytes_;
    std::map<std::string, std::uint32_t, std::less<>> string_references_;
};

}  // namespace runtime::amf3
