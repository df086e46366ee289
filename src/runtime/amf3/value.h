#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime::amf3 {

struct Array;
struct Object;

/// A view of one decoded value, good for as long as its Document lives. Asking for what it does not hold gives
/// nothing, so a path such as `record["workers"][3]["name"].text()` needs no checks on the way.
/// Undefined, null and the types that the reader passes over hold nothing at all.
class Value {
public:
    using Content = std::variant<std::monostate, double, std::string_view, const Array*, const Object*>;

    Value() = default;
    explicit Value(Content content) : content_(content) {}

    std::optional<double> number() const;
    /// The bytes as stored, which need not be valid UTF-8.
    std::optional<std::string_view> text() const;
    bool is_array() const { return std::holds_alternative<const Array*>(content_); }
    bool is_object() const { return std::holds_alternative<const Object*>(content_); }

    Value operator[](std::size_t index) const;
    Value operator[](std::string_view member) const;

private:
    Content content_;
};

struct Array {
    std::vector<Value> dense;
    std::map<std::size_t, Value> sparse;
};

struct Object {
    std::map<std::string_view, Value> members;
};

}  // namespace runtime::amf3
