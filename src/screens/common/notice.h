#pragma once

#include <string>

#include "screens/common/popup.h"

/// A message with an Ok button, which hides it.
class Notice : public Popup {
public:
    struct Settings {
        Wording message;
        /// Shown under the message, in a square of 110 units.
        std::string picture;
        /// Makes room under the message for a line that set_footnote() writes.
        bool has_footnote = false;
        bool veil_closes = false;
        /// Runs after the notice has hidden itself.
        Action on_ok;
    };

    explicit Notice(Settings settings) : settings_(std::move(settings)) {}

    void set_message(const Wording& message) { text_1->set_text(message.value); }
    void set_footnote(const Wording& footnote) { footnote_->set_text(footnote.value); }
    void click_ok();

private:
    void InitScreen() override;

    Settings settings_;
    runtime::TextField* text_1 = nullptr;
    runtime::TextField* footnote_ = nullptr;
};
