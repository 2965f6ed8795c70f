#pragma once

#include <vector>

// The animation of an animated caption as plain arithmetic, so that every
// frame can be computed and checked without a window or a timer.
namespace tarabus::text_animation {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Settings {
    int letterCount = 0;
    int smallestSize = 0; // point size of a letter at the bottom of its pulse
    int largestSize = 0;  // point size at the top of its pulse
    int pulseSteps = 1;   // steps from the smallest size up to the largest
    int letterLag = 0;    // steps each letter runs behind the one before it
    Rgb startColor;
    Rgb stopColor;
    int colorSteps = 1; // steps from the start colour to the stop colour
};

struct Frame {
    std::vector<int> letterSizes;
    Rgb color;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The caption at `step`: each letter's size rises from the smallest to the
// largest and falls back, a little behind the letter before it, so a wave
// runs through the caption; the colour moves from the start colour to the
// stop colour and back. Both change linearly, so with no more points between
// the sizes than pulse steps a letter grows by at most one point per step.
// The pulse and colour steps are at least 1.
Frame frameAt(int step, const Settings& settings);

// The step after `step`. It wraps where both the sizes and the colour are back
// at their beginning, so the count never grows without bound.
int nextStep(int step, const Settings& settings);

} // namespace tarabus::text_animation
