/*
 * Holds the current listener without owning it; `nobody` ignores every call, so the pointer is
 * never null.
 */
#include "model/listener.h"

namespace model {
namespace {

Listener nobody;
Listener* current = &nobody;

}  // namespace

void set_listener(Listener* listener) {
    current = listener != nullptr ? listener : &nobody;
}

Listener& listener() {
    return *current;
}

}  // namespace model
