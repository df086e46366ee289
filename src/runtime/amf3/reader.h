#pragma once

#include <deque>
#include <memory>
#include <string>

#include "runtime/amf3/value.h"

namespace runtime::amf3 {

/// A decoded value and the storage behind it. References point into that storage instead of being copied out, so
/// cycles do no harm and memory grows only in step with the input.
struct Document {
    Value root;
    std::string bytes;
    std::deque<Array> arrays;
    std::deque<Object> objects;
};

/// Decodes the value that `bytes` begin with, which may come from anywhere. Gives null if they are malformed, cut
/// short or absurdly nested, or hold an externalizable object, whose length only its own class knows.
std::unique_ptr<const Document> decode(std::string bytes);

}  // namespace runtime::amf3
