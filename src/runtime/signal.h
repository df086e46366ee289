#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace runtime {

/// The listeners to one event, called in the order in which they were added.
template <typename... Arguments>
class Signal {
public:
    void add(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }

    void emit(Arguments... arguments) const {
        for (const auto& listener : listeners_) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

}  // namespace runtime
