// Chance that is the same with every standard library, whose distributions and shuffles are not.
#pragma once

#include <initializer_list>
#include <random>
#include <vector>

namespace levels {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[index(choices.size())];
    }
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[index(choices.size())];
    }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[index(left)]);
    }

private:
    std::size_t index(std::size_t count) { return engine_() % count; }

    std::mt19937 engine_;
};

} // namespace levels
