/*
 * Decodes one AMF3 value, with all that it holds, into a Document. decode() gives the bytes to the
 * document and runs a Reader over them; read_value() branches on the marker and calls itself for
 * nested values. Three tables, of strings, of complex values and of traits, grow in the order of
 * the input, and later references are indexes into them, so each entry must be added even where
 * its content is dropped. Any breach of the format throws Malformed, which decode() turns into a
 * null result.
 */
#include "runtime/amf3/reader.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <exception>

#include "runtime/amf3/format.h"

namespace runtime::amf3 {
namespace {

// Each level of nesting is a level of recursion, so this bounds the use of the stack.
constexpr int kDeepestNesting = 200;
/// Members with longer names are passed over. A reference repeats a name of any length in one byte, so comparing
/// such names would take time out of all proportion to the input.
constexpr std::size_t kLongestMemberName = 255;

struct Malformed : std::exception {};

struct Traits {
    std::vector<std::string_view> sealed_members;
    bool dynamic = false;
};

template <typename Table>
const auto& referred_to(const Table& table, std::uint32_t index) {
    // A reference can only point back to an entry already read.
    if (index >= table.size()) throw Malformed();
    return table[index];
}

/// "7" names an element; "07", "-7" and "seven" name mere properties of an array.
std::optional<std::size_t> element_index(std::string_view name) {
    if (name.size() > kLongestMemberName || (name.size() > 1 && name.front() == '0')) return std::nullopt;
    std::size_t index = 0;
    const char* end = name.data() + name.size();
    const auto result = std::from_chars(name.data(), end, index);
    // Parsing must end exactly at the end of the name, which rules out "7a". An empty name, a sign
    // or a number too large for size_t fails as well.
    return result.ec == std::errc() && result.ptr == end ? std::optional(index) : std::nullopt;
}

/// Nothing is reserved on the word of a count: every turn of every loop uses up input or throws.
class Reader {
public:
    // The views taken from here on point into document.bytes, which must stay in place and
    // unchanged while they are used.
    explicit Reader(Document& document) : document_(document), rest_(document.bytes) {}

    Value read_value() {
        switch (const auto marker = static_cast<Marker>(read_byte())) {
            case Marker::Undefined:
            case Marker::Null:
            case Marker::False:
            // These four all become an empty Value, so false cannot be told from null afterwards.
            case Marker::True: return {};
            case Marker::Integer: return Value(read_integer());
            case Marker::Double: return Value(read_double());
            case Marker::String: return Value(read_text());
            default: return read_complex(marker);
        }
    }

private:
    std::string_view take(std::uint64_t count) {
        // All input is consumed through this check, so a truncated file ends in Malformed and not
        // in a read past the end.
        if (count > rest_.size()) throw Malformed();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t read_byte() { return take(1).front(); }

    std::uint32_t read_u29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = read_byte();
            // Three bytes give 7 bits each, with the top bit saying that more follow; a fourth
            // gives all 8, for 29 in total. 0x81 0x00 reads as 1 << 7 | 0 = 128.
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return value << 8 | read_byte();
    }

    double read_integer() {
        const auto value = static_cast<std::int32_t>(read_u29());
        // 0x1FFFFFFF, all 29 bits set, is above the largest integer and becomes -1.
        return value > kLargestInteger ? value - kIntegerSpan : value;
    }

    double read_double() {
        std::uint64_t bits = 0;
        // The most significant byte comes first, whatever the byte order of the machine.
        for (const char byte : take(sizeof bits)) bits = bits << 8 | static_cast<std::uint8_t>(byte);
        return std::bit_cast<double>(bits);
    }

    std::string_view read_text() {
        const std::uint32_t header = read_u29();
        // A header of 7 announces 3 bytes of text; a header of 2 refers to string 1.
        if ((header & kInline) == 0) return referred_to(strings_, header >> 1);
        const std::string_view text = take(header >> 1);
        // The empty string takes no place in the table. Adding it would shift the index of every
        // later string.
        if (!text.empty()) strings_.push_back(text);
        return text;
    }

    /// The types that share one table of references.
    Value read_complex(Marker marker) {
        if (marker > Marker::Dictionary) throw Malformed();
        const std::uint32_t header = read_u29();
        if ((header & kInline) == 0) return referred_to(complex_values_, header >> 1);

        // Checked after references are dealt with, since they do not nest. A throw leaves the
        // depth raised, which does not matter because the reader is then given up.
        if (++depth_ > kDeepestNesting) throw Malformed();
        Value value;
        if (marker == Marker::Array) {
            value = read_array(header >> 1);
        } else if (marker == Marker::Object) {
            value = read_object(read_traits(header));
        } else {
            pass_over(marker, header >> 1);
        }
        --depth_;
        return value;
    }

    Value read_array(std::uint32_t dense_length) {
        Array& array = document_.arrays.emplace_back();
        // Entered before its elements are read, since it comes before them in the numbering and
        // they may refer back to it. The copy is needed because the table may reallocate as they
        // are added.
        const Value value = complex_values_.emplace_back(&array);
        for (auto name = read_text(); !name.empty(); name = read_text()) {
            const Value element = read_value();
            // Other names are dropped, but only after their values have been read, to keep the
            // position and the tables right.
            if (const auto index = element_index(name)) array.sparse[*index] = element;
        }
        for (std::uint32_t i = 0; i < dense_length; ++i) array.dense.push_back(read_value());
        return value;
    }

    const Traits& read_traits(std::uint32_t header) {
        // Two flag bits lie below the index here, not one.
        if ((header & kInlineTraits) == 0) return referred_to(traits_, header >> 2);
        // The class itself defines the layout of such an object, so there is no telling where it
        // ends.
        if ((header & kExternalizable) != 0) throw Malformed();
        // Read for its place in the string table.
        read_text();  // the class name
        Traits& traits = traits_.emplace_back();
        traits.dynamic = (header & kDynamic) != 0;
        // A header of 0x23 has both inline flags set, is not dynamic and counts 2 sealed members.
        for (std::uint32_t i = 0; i < header >> 4; ++i) traits.sealed_members.push_back(read_text());
        return traits;
    }

    Value read_object(const Traits& traits) {
        Object& object = document_.objects.emplace_back();
        const Value value = complex_values_.emplace_back(&object);
        // Sealed members come as bare values in the order of the names in the traits. Dynamic ones
        // follow as pairs of name and value, up to an empty name.
        for (const std::string_view name : traits.sealed_members) read_member(object, name);
        if (traits.dynamic) {
            for (auto name = read_text(); !name.empty(); name = read_text()) read_member(object, name);
        }
        return value;
    }

    void read_member(Object& object, std::string_view name) {
        const Value value = read_value();
        // Where a name comes twice, the later value stays.
        if (name.size() <= kLongestMemberName) object.members[name] = value;
    }

    /// What is passed over still takes its place in the reference tables, and so does all that it holds.
    void pass_over(Marker marker, std::uint64_t count) {
        constexpr int kFlagByte = 1;
        // An empty Value holds the place, and later references to it give that. It goes in before
        // the contents, which take the numbers after it.
        complex_values_.emplace_back();
        switch (marker) {
            case Marker::Date: take(sizeof(double)); break;
            case Marker::IntVector:
            // The count is 64 bits wide, so the product cannot wrap round to a small size.
            case Marker::UintVector: take(kFlagByte + count * sizeof(std::int32_t)); break;
            case Marker::DoubleVector: take(kFlagByte + count * sizeof(double)); break;
            case Marker::ObjectVector:
                take(kFlagByte);
                read_text();  // the elements' class name
                pass_over_values(count);
                break;
            case Marker::Dictionary:
                take(kFlagByte);
                // Each entry is a key and a value.
                pass_over_values(2 * count);
                break;
            default: take(count);  // XML and byte arrays
        }
    }

    void pass_over_values(std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i) read_value();
    }

    Document& document_;
    std::string_view rest_;
    int depth_ = 0;
    std::vector<std::string_view> strings_;
    std::vector<Value> complex_values_;
    /// A deque, since an object goes on using its traits while its members add more.
    std::deque<Traits> traits_;
};

}  // namespace

std::unique_ptr<const Document> decode(std::string bytes) {
    auto document = std::make_unique<Document>();
    // The bytes move in before the reader is made, so that its views refer to the document's own
    // copy.
    document->bytes = std::move(bytes);
    try {
        // Only the first value is read; bytes after it are ignored.
        document->root = Reader(*document).read_value();
    } catch (const Malformed&) {
        return nullptr;
    }
    return document;
}

}  // namespace runtime::amf3
