#pragma once
// Sums of stored and run counts stop at int's limits instead of wrapping: a player with a
// huge stored value keeps playing, and nothing is ever saved negative.
#include <climits>

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

// A float count (the score count-up) as the int it shows, INT_MAX past int's range.
inline int SaturatingInt(float value) {
    // 2^31 is the first float above INT_MAX; everything below it converts exactly.
    constexpr float kAboveIntMax = 2147483648.0f;
    if (value >= kAboveIntMax) return INT_MAX;
    if (value < -kAboveIntMax) return INT_MIN;
    return static_cast<int>(value);
}
