/*
 * Generates and shapes the sample buffers from which sounds are built. The generators (tone, fm,
 * noise, pluck and bell) each return a new buffer, which callers layer with mix and then pass
 * through filters, echo or saturation that change it in place. Samples may exceed 1 along the way,
 * since mixing does not clip. Random voices start from fixed or frequency-derived seeds, so equal
 * arguments give equal sounds.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace zarrow::content::synth {

// Rises to 1, falls to the sustain level and holds it; the release then scales whatever level is
// reached, so it may overlap the attack in short sounds. With attack 0.02, decay 0.1 and sustain
// 0.7, the level at 0.07 s is 0.85 before any release. Zero times skip their branches and never
// divide.
double Envelope::at(double t, double length) const {
    if (t < 0 || t > length) {
        return 0;
    }
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    const double untilEnd = length - t;
    if (untilEnd < release) {
        level *= untilEnd / release;
    }
    return level;
}

// Adds the other buffer from the given second on, lengthening this one with silence where needed.
// A negative start counts as 0.
void Buffer::mix(const Buffer& other, double at, double gain) {
    const size_t start = static_cast<size_t>(std::max(0.0, at) * RATE);
    if (samples.size() < start + other.samples.size()) {
        samples.resize(start + other.samples.size(), 0.0f);
    }
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
    }
}

void Buffer::normalize(double peak) {
    float most = 0;
    for (float s : samples) {
        most = std::max(most, std::fabs(s));
    }
    // A silent buffer is left alone, as there is no peak to divide by.
    if (most > 0) {
        const float k = static_cast<float>(peak / most);
        for (float& s : samples) {
            s *= k;
        }
    }
}

void Buffer::fadeEdges(double seconds) {
    // At most half the buffer, so the two ramps never overlap.
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < n; ++i) {
        const float k = float(i) / n;
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

double wave(Wave w, double phase, uint32_t& state) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * PI * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
    case Wave::Noise:
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits of the state, scaled to the range from -1 up to but not including 1.
        return (state >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Buffer tone(double seconds, double f0, double f1, Wave w, const Envelope& env, double gain) {
    Buffer b(seconds);
    double phase = 0;
    uint32_t state = 12345;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double t = double(i) / RATE;
        // The glide is even in pitch: from 200 to 800 Hz it passes 400 Hz halfway. Both ends must
        // be above zero.
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        // Summing the phase keeps the wave continuous while the frequency moves.
        phase += f / RATE;
        b.samples[i] = static_cast<float>(wave(w, phase, state) * env.at(t, seconds) * gain);
    }
    return b;
}

Buffer fm(double seconds, double freq, double ratio, double index0, double index1, const Envelope& env, double gain) {
    Buffer b(seconds);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double t = double(i) / RATE;
        const double index = index0 + (index1 - index0) * (t / seconds);
        pm += freq * ratio / RATE;
        pc += freq / RATE;
        // The modulator shifts the carrier's phase; a larger index gives more overtones, and index
        // 0 leaves a plain sine.
        b.samples[i] = static_cast<float>(std::sin(2 * PI * pc + index * std::sin(2 * PI * pm)) * env.at(t, seconds) * gain);
    }
    return b;
}

Buffer noise(double seconds, double c0, double c1, const Envelope& env, double gain) {
    Buffer b(seconds);
    uint32_t state = 987654321u;
    double y = 0;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double t = double(i) / RATE;
        const double cut = c0 * std::pow(c1 / c0, t / seconds);
        // The filter's coefficient is worked out anew for each sample because the cutoff glides.
        const double a = 1 - std::exp(-2 * PI * cut / RATE);
        y += a * (wave(Wave::Noise, 0, state) - y);
        b.samples[i] = static_cast<float>(y * env.at(t, seconds) * gain * 2.5);
    }
    return b;
}

Buffer pluck(double seconds, double freq, double brightness, double gain) {
    Buffer b(seconds);
    // The delay line holds one period in whole samples, so high notes are tuned more coarsely.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(RATE / freq));
    std::vector<double> line(period);
    uint32_t state = static_cast<uint32_t>(freq * 1000);
    for (double& v : line) {
        v = wave(Wave::Noise, 0, state);
    }
    size_t idx = 0;
    double prev = 0;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double cur = line[idx];
        const double next = line[(idx + 1) % period];
        // Each pass blends a sample with its neighbour and loses 0.4 %, so the noise mellows into
        // a fading string tone. Brightness 1 turns the blending off; 0 averages the two equally.
        line[idx] = (brightness * cur + (1 - brightness) * 0.5 * (cur + next)) * 0.996;
        b.samples[i] = static_cast<float>((cur + prev) * 0.5 * gain);
        prev = cur;
        idx = (idx + 1) % period;
    }
    b.fadeEdges(0.002);
    return b;
}

Buffer bell(double seconds, double freq, double gain) {
    Buffer b(seconds);
    const double ratios[] = {1, 2.0, 2.76, 4.07, 5.43};
    const double amps[] = {1, 0.5, 0.35, 0.2, 0.12};
    const double decays[] = {1.0, 0.7, 0.45, 0.3, 0.2};
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double t = double(i) / RATE;
        double s = 0;
        for (int k = 0; k < 5; ++k) {
            // Higher partials die sooner: in a 1 s bell the first falls to 37 % after 0.35 s, the
            // fifth after 0.07 s.
            s += amps[k] * std::sin(2 * PI * freq * ratios[k] * t) * std::exp(-t / (seconds * decays[k] * 0.35));
        }
        const double attack = std::min(1.0, t / 0.002);
        // The amplitudes add up to 2.17, so the factor 0.45 keeps the peak just below gain.
        b.samples[i] = static_cast<float>(s * attack * gain * 0.45);
    }
    return b;
}

void lowpass(Buffer& b, double cutoff) {
    const double a = 1 - std::exp(-2 * PI * cutoff / RATE);
    double y = 0;
    for (float& s : b.samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void highpass(Buffer& b, double cutoff) {
    const double a = 1 - std::exp(-2 * PI * cutoff / RATE);
    double low = 0;
    for (float& s : b.samples) {
        low += a * (s - low);
        // What the low-pass follows is taken away, leaving the faster movement.
        s = static_cast<float>(s - low);
    }
}

void room(Buffer& b, double amount) {
    const double taps[][2] = {{0.031, 0.5}, {0.047, 0.4}, {0.071, 0.3}, {0.113, 0.22}, {0.167, 0.15}};
    Buffer wet(b.seconds() + 0.2);
    for (const auto& tap : taps) {
        // Each tap reads the dry buffer, so echoes do not echo again. The latest, at 0.167 s, fits
        // in the 0.2 s added.
        wet.mix(b, tap[0], tap[1] * amount);
    }
    lowpass(wet, 4000);
    b.samples.resize(wet.samples.size(), 0.0f);
    for (size_t i = 0; i < b.samples.size(); ++i) {
        b.samples[i] += wet.samples[i];
    }
}

void drive(Buffer& b, double amount) {
    for (float& s : b.samples) {
        // Dividing by tanh(amount) keeps 1 at 1 while quieter samples rise: at 1.8, 0.5 becomes
        // about 0.76. The amount must not be zero.
        s = static_cast<float>(std::tanh(s * amount) / std::tanh(amount));
    }
}

} // namespace zarrow::content::synth
