#pragma once

#include <type_traits>

/// Gives a field of the game's state a value for as long as it lives, then gives the field back the value it had.
/// For a field that would otherwise outlive what the test set it to, such as a pointer into a scene the test ends.
template <typename T>
class Lent {
public:
    Lent(T& field, std::type_identity_t<T> value) : field_(field), kept_(field) { field_ = value; }
    ~Lent() { field_ = kept_; }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    T& field_;
    T kept_;
};
