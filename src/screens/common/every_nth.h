#pragma once

/// Thins out work that need not be done on every frame.
class EveryNth {
public:
    /// The first due call is the `first`th, and every `period`th after it is due again.
    explicit EveryNth(int period, int first = 0) : period_(period), left_(first > 0 ? first : period) {}

    bool due() {
        if (--left_ > 0) return false;
        left_ = period_;
        return true;
    }

private:
    int period_;
    int left_;
};
