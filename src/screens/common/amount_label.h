#pragma once

#include <optional>

#include "core/q.h"
#include "runtime/display/text_field.h"

/// Keeps a text field showing an amount. It writes the text anew only when the amount has changed, so that long
/// lists can be refreshed often.
class AmountLabel {
public:
    explicit AmountLabel(runtime::TextField& field, const char* unit = "") : field_(field), unit_(unit) {}

    void show(double amount) {
        if (shown_ == amount) return;
        shown_ = amount;
        field_.set_text(q::get_string_many(amount) + unit_);
    }

private:
    runtime::TextField& field_;
    const char* unit_;
    std::optional<double> shown_;
};
