#pragma once
// Holds a list for code that passes lists around as one value.
#include <utility>
#include <vector>

template <typename T>
class Serialization {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : list_(std::move(list)) {}

    const std::vector<T>& ToList() const { return list_; }

private:
    std::vector<T> list_;
};
