// Writes the installation's six short sounds as 16-bit mono PCM wave files at
// 22050 Hz into the folder given: klep.wav (a soft key click), skrt.wav (a
// scratch), start.wav (a rising two-tone), konec.wav (a falling two-tone),
// gong.wav (a decaying gong) and pozor.wav (a warning double beep). The sounds
// are computed, noise included, from fixed numbers, so every build writes the
// same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

// Samples between -1 and 1.
using Samples = std::vector<double>;

int sampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * sampleRate));
}

double timeOf(int sample) {
    return static_cast<double>(sample) / sampleRate;
}

double sine(double frequency, double time) {
    return std::sin(2.0 * std::numbers::pi * frequency * time);
}

// Short linear fades at both ends keep a sound from starting or ending with a click.
double fades(int sample, int length, double fadeSeconds) {
    const double fade = fadeSeconds * sampleRate;
    return std::clamp(std::min(sample, length - 1 - sample) / fade, 0.0, 1.0);
}

Samples silence(double seconds) {
    return Samples(static_cast<size_t>(sampleCount(seconds)), 0.0);
}

// A note with a soft second harmonic.
Samples note(double frequency, double seconds, double amplitude) {
    Samples samples(static_cast<size_t>(sampleCount(seconds)));
    const int length = static_cast<int>(samples.size());
    for (int i = 0; i < length; ++i) {
        const double t = timeOf(i);
        const double wave = 0.85 * sine(frequency, t) + 0.15 * sine(2.0 * frequency, t);
        samples[static_cast<size_t>(i)] = amplitude * wave * fades(i, length, 0.012);
    }
    return samples;
}

Samples joined(std::initializer_list<Samples> parts) {
    Samples all;
    for (const Samples& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A key click: two high partials that die away within a few milliseconds.
Samples klep() {
    Samples samples(static_cast<size_t>(sampleCount(0.04)));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        samples[i] = 0.35 * std::exp(-t / 0.004) * (0.6 * sine(1900.0, t) + 0.4 * sine(3100.0, t));
    }
    return samples;
}

// A scratch: noise through a low-pass filter whose opening sweeps down,
// swelling and fading.
Samples skrt() {
    std::minstd_rand noise(1250);
    Samples samples(static_cast<size_t>(sampleCount(0.28)));
    const int length = static_cast<int>(samples.size());
    double filtered = 0.0;
    for (int i = 0; i < length; ++i) {
        const double progress = static_cast<double>(i) / length;
        const double white = 2.0 * (noise() - noise.min()) / (noise.max() - noise.min()) - 1.0;
        const double opening = 0.55 - 0.45 * progress;
        filtered += opening * (white - filtered);
        const double swell = std::sin(std::numbers::pi * progress);
        samples[static_cast<size_t>(i)] = 0.8 * swell * filtered;
    }
    return samples;
}

Samples start() {
    return joined({note(523.25, 0.18, 0.45), note(783.99, 0.28, 0.45)});
}

Samples konec() {
    return joined({note(783.99, 0.22, 0.45), note(523.25, 0.38, 0.45)});
}

// A gong: inharmonic partials, the higher ones dying away sooner.
Samples gong() {
    struct Partial {
        double frequency;
        double amplitude;
        double decaySeconds;
    };
    constexpr Partial partials[] = {
        {196.0, 0.40, 0.60}, {290.1, 0.25, 0.45}, {398.0, 0.18, 0.35},
        {541.0, 0.12, 0.25}, {686.0, 0.08, 0.18},
    };
    Samples samples(static_cast<size_t>(sampleCount(1.5)));
    const int length = static_cast<int>(samples.size());
    for (int i = 0; i < length; ++i) {
        const double t = timeOf(i);
        double value = 0.0;
        for (const Partial& partial : partials) {
            value += partial.amplitude * std::exp(-t / partial.decaySeconds) *
                     sine(partial.frequency, t);
        }
        samples[static_cast<size_t>(i)] = value * fades(i, length, 0.005);
    }
    return samples;
}

// A warning: two sharp beeps with an odd harmonic.
Samples pozor() {
    const auto beep = [] {
        Samples samples(static_cast<size_t>(sampleCount(0.12)));
        const int length = static_cast<int>(samples.size());
        for (int i = 0; i < length; ++i) {
            const double t = timeOf(i);
            const double wave = 0.75 * sine(880.0, t) + 0.25 * sine(2640.0, t);
            samples[static_cast<size_t>(i)] = 0.5 * wave * fades(i, length, 0.004);
        }
        return samples;
    };
    return joined({beep(), silence(0.08), beep()});
}

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

// The canonical 44-byte RIFF header of a PCM file followed by the samples.
std::string waveFile(const Samples& samples) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
    std::string bytes = "RIFF";
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);                          // format chunk size
    putLittleEndian(bytes, 1, 2);                           // PCM
    putLittleEndian(bytes, 1, 2);                           // mono
    putLittleEndian(bytes, sampleRate, 4);                  // samples per second
    putLittleEndian(bytes, sampleRate * bytesPerSample, 4); // bytes per second
    putLittleEndian(bytes, bytesPerSample, 2);              // block alignment
    putLittleEndian(bytes, 16, 2);                          // bits per sample
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    for (const double sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        putLittleEndian(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return bytes;
}

struct Sound {
    const char* fileName;
    std::function<Samples()> make;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds FOLDER\n";
        return 1;
    }
    const Sound sounds[] = {{"klep.wav", klep},   {"skrt.wav", skrt}, {"start.wav", start},
                            {"konec.wav", konec}, {"gong.wav", gong}, {"pozor.wav", pozor}};
    for (const Sound& sound : sounds) {
        const std::string path = std::string(argv[1]) + "/" + sound.fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << waveFile(sound.make());
        if (!file.flush()) {
            std::cerr << "make_sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
