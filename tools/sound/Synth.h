#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zarrow::content {

// A small synthesiser for the game's sounds: voices are functions of time written into sample buffers.
namespace synth {

constexpr int32_t RATE = 44100;
constexpr double PI = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Attack, decay to a sustain level, release at the end of the note (seconds).
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.6;
    double release = 0.1;
    double at(double t, double length) const;
};

struct Buffer {
    std::vector<float> samples;
    explicit Buffer(double seconds = 0) : samples(static_cast<size_t>(seconds * RATE), 0.0f) {}
    double seconds() const { return double(samples.size()) / RATE; }
    // Adds `other` from time t (growing as needed).
    void mix(const Buffer& other, double at, double gain = 1);
    void normalize(double peak);
    void fadeEdges(double seconds);
};

double wave(Wave w, double phase, uint32_t& noiseState);
double midiHz(double note);

// A note whose pitch glides from f0 to f1.
Buffer tone(double seconds, double f0, double f1, Wave w, const Envelope& env, double gain = 1);
// Two-operator FM: modulator at ratio x carrier, its index falling from index0 to index1.
Buffer fm(double seconds, double freq, double ratio, double index0, double index1, const Envelope& env, double gain = 1);
// Noise through a low-pass whose cut-off glides from c0 to c1 Hz.
Buffer noise(double seconds, double c0, double c1, const Envelope& env, double gain = 1);
// A plucked string (Karplus-Strong).
Buffer pluck(double seconds, double freq, double brightness, double gain = 1);
// A bell: inharmonic partials with their own decays.
Buffer bell(double seconds, double freq, double gain = 1);

void lowpass(Buffer& b, double cutoff);
void highpass(Buffer& b, double cutoff);
// A short multi-tap echo that gives the sounds some room.
void room(Buffer& b, double amount);
// Soft saturation.
void drive(Buffer& b, double amount);

} // namespace synth
} // namespace zarrow::content
