// The musics: short loops composed from a chord progression, played by pad, bass, harp arpeggios, a lead that
// invents its phrases from the chords (seeded, so every build writes the same tune) and light percussion.
#include "SoundBank.h"

#include <cmath>
#include <stdexcept>

namespace zarrow::content {

using namespace synth;

namespace {

struct Song {
    double bpm;
    int beats;       // per bar
    int bars;
    int key;         // MIDI note of the tonic
    bool minor;
    std::vector<int> progression; // scale degree of each bar's chord, repeated over the bars
    double drums;    // 0 none .. 1 driving
    int arpDivision; // arpeggio notes per beat
    Wave lead;
    uint32_t seed;
};

struct Stereo {
    Buffer left, right;
    void add(const Buffer& b, double at, double gain, double pan) {
        left.mix(b, at, gain * std::sqrt(0.5 * (1 - pan)));
        right.mix(b, at, gain * std::sqrt(0.5 * (1 + pan)));
    }
};

int scaleNote(const Song& s, int degree) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int d = degree - octave * 7;
    return s.key + 12 * octave + (s.minor ? minor[d] : major[d]);
}

uint32_t next(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return state >> 16;
}

Buffer leadNote(Wave w, double freq, double seconds) {
    Envelope env{0.02, 0.15, 0.6, std::min(0.25, seconds * 0.5)};
    Buffer b = tone(seconds, freq, freq, w, env, 0.5);
    // A little vibrato-like shimmer from a detuned second voice.
    b.mix(tone(seconds, freq * 1.004, freq * 1.004, Wave::Sine, env, 0.3), 0);
    lowpass(b, 3500);
    return b;
}

SoundBank::Music render(const Song& s) {
    const double beat = 60.0 / s.bpm;
    const double bar = beat * s.beats;
    const double length = bar * s.bars;
    Stereo out{Buffer(length + 3), Buffer(length + 3)};
    uint32_t state = s.seed;

    // The lead's phrases: a two-bar rhythm and contour made once per song, varied on repeats.
    std::vector<std::pair<double, int>> motif; // (start in beats, chord-tone step)
    for (double t = 0; t < 2 * s.beats;) {
        const double lengths[] = {0.5, 1, 1, 1.5, 2};
        const double len = lengths[next(state) % 5];
        motif.push_back({t, int(next(state) % 5) - 1});
        t += len;
    }

    for (int b = 0; b < s.bars; ++b) {
        const double t0 = b * bar;
        const int degree = s.progression[b % s.progression.size()];
        const int chord[3] = {scaleNote(s, degree), scaleNote(s, degree + 2), scaleNote(s, degree + 4)};
        // Pad: the chord held over the bar.
        for (int k = 0; k < 3; ++k) {
            Buffer pad = tone(bar + 0.4, midiHz(chord[k]), midiHz(chord[k]), Wave::Triangle, Envelope{0.3, 0.3, 0.7, 0.5}, 0.12);
            lowpass(pad, 1400);
            out.add(pad, t0, 1, k == 0 ? -0.4 : (k == 1 ? 0.4 : 0));
        }
        // Bass on the first beat and the middle of the bar.
        for (int k = 0; k < s.beats; k += (s.beats == 3 ? 3 : 2)) {
            out.add(pluck(beat * 1.8, midiHz(chord[0] - 24), 0.3, 0.55), t0 + k * beat, 1, 0);
        }
        // Harp arpeggio.
        const int steps = s.beats * s.arpDivision;
        for (int k = 0; k < steps; ++k) {
            const int up[] = {0, 1, 2, 1};
            const int note = chord[up[k % 4]] + 12 + (k % 8 >= 4 ? 0 : 0);
            out.add(pluck(beat * 1.2, midiHz(note), 0.55, 0.18), t0 + k * beat / s.arpDivision, 1, 0.35);
        }
        // Lead: the motif on the chord of each bar pair, silent every fourth pair for breath.
        if (b % 2 == 0 && (b / 2) % 4 != 3) {
            for (size_t m = 0; m < motif.size(); ++m) {
                const double start = motif[m].first;
                const double end = m + 1 < motif.size() ? motif[m + 1].first : 2 * s.beats;
                const int step = motif[m].second + ((b / 2) % 2 == 1 && m + 1 == motif.size() ? 1 : 0);
                const int chordHere = s.progression[(b + (start >= s.beats ? 1 : 0)) % s.progression.size()];
                const int note = scaleNote(s, chordHere + 2 * step + 7);
                out.add(leadNote(s.lead, midiHz(note), (end - start) * beat * 0.95), t0 + start * beat, 0.8, -0.1);
            }
        }
        // Percussion.
        if (s.drums > 0) {
            for (int k = 0; k < s.beats; ++k) {
                if (k == 0 || (s.drums > 0.6 && k == 2)) {
                    out.add(tone(0.25, 120, 45, Wave::Sine, Envelope{0.001, 0.1, 0.2, 0.12}, 0.7 * s.drums), t0 + k * beat, 1, 0);
                }
                out.add(noise(0.05, 9000, 6000, Envelope{0.001, 0.02, 0.3, 0.02}, 0.25 * s.drums), t0 + (k + 0.5) * beat, 1, 0.2);
            }
        }
    }
    // Seamless loop: what rings on past the end is folded back onto the start.
    SoundBank::Music music{Buffer(length), Buffer(length)};
    for (Buffer* ch : {&out.left, &out.right}) {
        Buffer& dst = ch == &out.left ? music.left : music.right;
        for (size_t i = 0; i < ch->samples.size(); ++i) {
            dst.samples[i % dst.samples.size()] += ch->samples[i];
        }
    }
    float most = 0;
    for (const Buffer* ch : {&music.left, &music.right}) {
        for (float v : ch->samples) most = std::max(most, std::fabs(v));
    }
    for (Buffer* ch : {&music.left, &music.right}) {
        for (float& v : ch->samples) v = v / most * 0.85f;
    }
    return music;
}

Song songByName(const std::string& name) {
    if (name == "ingame01") return {104, 4, 24, 62, false, {0, 5, 3, 4, 0, 2, 3, 4}, 0.35, 2, Wave::Triangle, 7};
    if (name == "tense01") return {132, 4, 16, 57, true, {0, 5, 2, 6}, 0.9, 4, Wave::Square, 11};
    if (name == "map") return {84, 3, 24, 65, false, {0, 3, 5, 4}, 0, 2, Wave::Triangle, 3};
    // The second book's map: a slower waltz in a lower key, bells instead of the flute.
    if (name == "map_pavina") return {72, 3, 24, 60, false, {0, 5, 3, 4, 0, 3, 1, 4}, 0, 3, Wave::Sine, 17};
    if (name == "intermission") return {96, 4, 8, 67, false, {0, 3, 4, 0}, 0.2, 2, Wave::Sine, 5};
    throw std::runtime_error("No music " + name);
}

} // namespace

std::vector<std::string> SoundBank::musicNames() { return {"ingame01", "tense01", "map", "map_pavina", "intermission"}; }

SoundBank::Music SoundBank::music(const std::string& name) { return render(songByName(name)); }

} // namespace zarrow::content
