/*
 * Keeps the live devices as a stack linked through previous_, so they must be destroyed newest
 * first.
 */
#include "runtime/device.h"

#include <cassert>

namespace runtime {
namespace {
Device* current = nullptr;
}

Device::Device() : previous_(std::exchange(current, this)) {}

Device::~Device() {
    current = previous_;
}

Device& device() {
    assert(current != nullptr);
    return *current;
}

}  // namespace runtime
