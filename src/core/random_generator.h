#pragma once

#include <cstdint>

namespace tarabus {

// The one process-wide source of chance: answers, stock replies, wake-up lines
// and jokes all draw from it. A linear congruential generator (multiplier
// 134775813, increment 1) whose draw in 0..n-1 is the upper 32 bits of
// state * n, so every value of the range is equally likely.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : m_state(seed) {}

    // The start-up seed: the UTC time of day in milliseconds, mixed with the
    // process id and the milliseconds since boot, so that two runs started in
    // the same millisecond still draw differently.
    static std::uint32_t startSeed(std::uint32_t utcMillisecondsOfDay, std::uint32_t processId,
                                   std::uint32_t millisecondsSinceBoot);

    // A uniform draw in 0..count-1; count must be at least 1.
    int draw(int count);

private:
    std::uint32_t m_state;
};

// Draws in 0..count-1 and never repeats the chooser's previous value: a draw
// equal to it is replaced by the next value, wrapping to 0. Stores the result
// in `last` and returns it. The value after the previous one is therefore twice
// as likely as each other value.
int chooseWithoutRepeat(RandomGenerator& random, int count, int& last);

} // namespace tarabus
