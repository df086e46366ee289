#pragma once

#include <exception>

#include "runtime/display/container.h"

/// A panel that can ask its rows to refresh themselves.
class Uni_sprite : public runtime::Container {
public:
    /// What a row does when its panel asks.
    virtual void update_info() {}

    /// Asks each row, in the order in which they were added. One that fails does not stop the others.
    void update_info_line() {
        for (runtime::DisplayObject* child : children()) {
            try {
                if (auto* row = dynamic_cast<Uni_sprite*>(child)) row->update_info();
            } catch (const std::exception&) {
                continue;
            }
        }
    }
};
