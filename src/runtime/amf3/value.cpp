/*
 * Reads the variant behind a Value. The two scalar getters share one typed probe, and both
 * subscripts end in one map lookup whose miss gives an empty Value.
 */
#include "runtime/amf3/value.h"

namespace runtime::amf3 {
namespace {

template <typename T>
std::optional<T> held(const Value::Content& content) {
    const T* value = std::get_if<T>(&content);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

template <typename Key>
Value look_up(const std::map<Key, Value>& values, Key key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : Value();
}

}  // namespace

std::optional<double> Value::number() const {
    return held<double>(content_);
}

std::optional<std::string_view> Value::text() const {
    return held<std::string_view>(content_);
}

Value Value::operator[](std::size_t index) const {
    if (!is_array()) return {};
    const Array& array = *std::get<const Array*>(content_);
    // An index past the dense part is tried as a sparse key: with three dense elements, 2 reads
    // the vector and 7 the map.
    return index < array.dense.size() ? array.dense[index] : look_up(array.sparse, index);
}

Value Value::operator[](std::string_view member) const {
    return is_object() ? look_up(std::get<const Object*>(content_)->members, member) : Value();
}

}  // namespace runtime::amf3
