#pragma once

#include <optional>

#include "screens/common/screen.h"

class AmountLabel;

/// The essence counter under the metals column. It shows the balance and, for two seconds, each new find.
/// A tap on it explains what essences are for.
class meteorit_main_menu final : public Screen {
public:
    void show_balance();
    void f_new_meteor(double new_meteor);
    /// For every active frame, shown or not.
    void ef();

private:
    void InitScreen() override;
    void slide_find_away();

    AmountLabel* meteor_text = nullptr;
    runtime::TextField* meteor_text_2 = nullptr;
    /// The elapsed counter at the last find.
    std::optional<double> temp_time_for_hide;
};
