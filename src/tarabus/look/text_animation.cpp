/*
 * Computes caption frames from a step number alone, with no stored state. Sizes and colour each
 * follow a triangle wave, scaled between two end values in whole numbers.
 */
#include "tarabus/look/text_animation.h"

#include <numeric>

namespace tarabus::text_animation {
namespace {

// Rises from 0 to `rise` over `rise` steps and falls back over as many.
int triangle(int step, int rise) {
    // With a rise of 6 the period is 12: step 8 gives 12 - 8 = 4. The step must not be negative.
    const int position = step % (2 * rise);
    return position <= rise ? position : 2 * rise - position;
}

// Multiplies before dividing, or the fraction would be cut to 0: from 12 to 18 at 4 of 6 gives 16.
int between(int from, int to, int numerator, int denominator) {
    return from + (to - from) * numerator / denominator;
}

} // namespace

Frame frameAt(int step, const Settings& settings) {
    Frame frame;
    frame.letterSizes.reserve(static_cast<std::size_t>(settings.letterCount));
    const int cycle = 2 * settings.pulseSteps;
    for (int letter = 0; letter < settings.letterCount; ++letter) {
        // Later letters run behind: their position in the cycle is earlier.
        const int lagged = ((step - letter * settings.letterLag) % cycle + cycle) % cycle;
        frame.letterSizes.push_back(between(settings.smallestSize, settings.largestSize,
                                            triangle(lagged, settings.pulseSteps),
                                            settings.pulseSteps));
    }
    const int shade = triangle(step, settings.colorSteps);
    frame.color = Rgb{
        between(settings.startColor.red, settings.stopColor.red, shade, settings.colorSteps),
        between(settings.startColor.green, settings.stopColor.green, shade, settings.colorSteps),
        between(settings.startColor.blue, settings.stopColor.blue, shade, settings.colorSteps)};
    return frame;
}

int nextStep(int step, const Settings& settings) {
    // Periods of 12 and 80 steps first meet at 240.
    const int cycle = std::lcm(2 * settings.pulseSteps, 2 * settings.colorSteps);
    return (step + 1) % cycle;
}

} // namespace tarabus::text_animation
