/*
 * Draws by multiplying and shifting, without a division; a given seed always yields the same
 * sequence.
 */
#include "core/random_generator.h"

namespace tarabus {

std::uint32_t RandomGenerator::startSeed(std::uint32_t utcMillisecondsOfDay,
                                         std::uint32_t processId,
                                         std::uint32_t millisecondsSinceBoot) {
    return (processId | (utcMillisecondsOfDay << 8)) ^ millisecondsSinceBoot;
}

int RandomGenerator::draw(int count) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on; from seed 0 the state
    // becomes 1.
    m_state = m_state * 134775813u + 1u;
    const auto scaled = static_cast<std::uint64_t>(m_state) * static_cast<std::uint32_t>(count);
    return static_cast<int>(scaled >> 32);
}

int chooseWithoutRepeat(RandomGenerator& random, int count, int& last) {
    int choice = random.draw(count);
    if (choice == last) {
        // With count 1 this gives 0 again.
        choice = (choice + 1) % count;
    }
    last = choice;
    return choice;
}

} // namespace tarabus
