// The game's sound effects, each made from a few synthesised voices.
#include "SoundBank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace zarrow::content {

using namespace synth;

namespace {

// Times are in seconds and the third number is the sustain level. The release is counted back from
// the sound's end, so a tone of 0.08 s with PLUCKY, whose release is also 0.08 s, fades from its
// first sample on.
const Envelope PLUCKY{0.002, 0.08, 0.3, 0.08};
const Envelope SOFT{0.02, 0.1, 0.7, 0.15};
const Envelope HIT{0.001, 0.05, 0.2, 0.1};

// Notes of the major pentatonic scale from C5, the chain of match chimes climbs it.
double pentatonic(int step) {
    const int degrees[] = {0, 2, 4, 7, 9};
    // Five steps make an octave: step 2 gives 72 + 4 = 76, step 6 gives 72 + 12 + 2 = 86. The step
    // must not be negative, as the remainder would then index before the table.
    return 72 + 12 * (step / 5) + degrees[step % 5];
}

// A bell with a shorter, quiet FM voice an octave above it. That voice's modulation sinks from 2
// to 0, so it begins bright and ends as a plain sine.
Buffer chime(double note, double seconds, double gain = 1) {
    Buffer b = bell(seconds, midiHz(note), gain);
    b.mix(fm(seconds * 0.6, midiHz(note + 12), 3.5, 2.0, 0.0, PLUCKY, 0.15 * gain), 0);
    return b;
}

// Note i starts at i * step and rings for length, so neighbours overlap when length is the longer:
// five notes at 0.09 s with a length of 0.6 s last 0.96 s. A step of 0 plays them as a chord.
Buffer arpeggio(const std::vector<double>& notes, double step, double length, double gain = 1) {
    Buffer b;
    for (size_t i = 0; i < notes.size(); ++i) {
        b.mix(chime(notes[i], length, gain), step * i);
    }
    return b;
}

Buffer whoosh(double seconds, double c0, double c1, double gain = 1) {
    // The envelope's times are shares of the duration: it rises for 40 %, settles until 60 % and
    // fades from there to the end, so the shape stays the same at every length.
    return noise(seconds, c0, c1, Envelope{seconds * 0.4, seconds * 0.2, 0.6, seconds * 0.4}, gain);
}

Buffer boom(double seconds, double gain = 1) {
    Buffer b = tone(seconds, 140, 38, Wave::Sine, Envelope{0.002, 0.2, 0.3, seconds * 0.6}, gain);
    b.mix(noise(seconds, 3000, 120, Envelope{0.001, 0.12, 0.25, seconds * 0.6}, 0.9 * gain), 0);
    // Driving the finished mix saturates the falling tone and the noise together and holds their
    // sum near 1. As gain is applied before this, a quieter boom is also less distorted.
    drive(b, 1.8);
    return b;
}

Buffer clank(double freq, double seconds, double gain = 1) {
    // The modulator ratios 1.41 and 1.7 are not whole numbers, so the overtones fall off the
    // harmonic series and sound like metal. The second voice enters 4 ms late.
    Buffer b = fm(seconds, freq, 1.41, 6, 0.5, HIT, gain);
    b.mix(fm(seconds * 0.7, freq * 2.37, 1.7, 4, 0.2, HIT, 0.5 * gain), 0.004);
    b.mix(noise(0.03, 8000, 2000, HIT, 0.4 * gain), 0);
    return b;
}

Buffer crumble(double seconds, double gain = 1) {
    Buffer b;
    for (int k = 0; k < 7; ++k) {
        // Seven short grains, each darker and quieter than the one before: the starting cutoff
        // falls from 1800 to 720 and the gain from 1 to 0.4. At 0.55 s the last grain starts at
        // about 0.37 s.
        b.mix(noise(0.09, 1800 - k * 180, 200, HIT, gain * (1 - k * 0.1)), k * seconds / 9);
    }
    b.mix(tone(0.2, 110, 60, Wave::Sine, HIT, 0.5 * gain), 0);
    return b;
}

Buffer sparkle(double seconds, int count, double base, double gain = 1) {
    Buffer b;
    for (int k = 0; k < count; ++k) {
        // Steps of 7 modulo 12 give 0, 7, 2, 9, 4 and so on, reaching all twelve semitones before
        // one repeats, so the grains leap about instead of climbing a scale.
        const double note = base + ((k * 7) % 12);
        // Starts are spread evenly over the duration, but each grain rings for 0.18 s, so the
        // result can outlast it: 8 grains over 0.8 s start the last at 0.7 s and end at 0.88 s.
        b.mix(fm(0.18, midiHz(note), 4.0, 1.5, 0, PLUCKY, 0.35 * gain), seconds * k / count);
    }
    return b;
}

Buffer click(double freq, double gain = 1) {
    Buffer b = tone(0.035, freq, freq * 0.6, Wave::Triangle, Envelope{0.001, 0.01, 0.3, 0.02}, gain);
    b.mix(noise(0.012, 9000, 4000, HIT, 0.3 * gain), 0);
    return b;
}

Buffer zap(double seconds, double gain = 1) {
    Buffer b = tone(seconds, 2400, 300, Wave::Saw, Envelope{0.002, 0.05, 0.4, seconds * 0.5}, gain * 0.6);
    // Only the saw is filtered; the noise is mixed in afterwards and keeps its highs.
    lowpass(b, 5000);
    b.mix(noise(seconds, 7000, 1500, Envelope{0.001, 0.05, 0.3, seconds * 0.5}, 0.4 * gain), 0);
    return b;
}

// Maps each effect's name to a function that synthesises it. The table is built once, on the first
// call, but a sound is computed only when its function is called. A new effect needs just an entry
// here to be listed and playable.
const std::map<std::string, std::function<Buffer()>>& makers() {
    static const std::map<std::string, std::function<Buffer()>> table = [] {
        std::map<std::string, std::function<Buffer()>> m;
        // The pet's clock and flight.
        m["AnimalClock"] = [] {
            Buffer b = click(2200);
            b.mix(click(1500), 0.3);
            b.mix(tone(0.12, midiHz(88), midiHz(91), Wave::Sine, PLUCKY, 0.4), 0.55);
            return b;
        };
        m["AnimalFly"] = [] {
            Buffer b;
            for (int k = 0; k < 4; ++k) {
                // Four chirps, each gliding up 7 semitones and starting 2 above the last. At 0.09
                // s long and 0.1 s apart they do not overlap.
                b.mix(tone(0.09, midiHz(84 + 2 * k), midiHz(91 + 2 * k), Wave::Sine, PLUCKY, 0.6), 0.1 * k);
            }
            b.mix(whoosh(0.6, 600, 3000, 0.3), 0);
            return b;
        };
        // The lever minigame.
        m["MinigameLever"] = [] {
            Buffer b;
            for (int k = 0; k < 5; ++k) b.mix(click(900 + 80 * k, 0.7), 0.07 * k);
            b.mix(clank(180, 0.35, 0.8), 0.4);
            return b;
        };
        m["MinigameWin"] = [] {
            Buffer b = arpeggio({72, 76, 79, 84, 88}, 0.09, 0.6, 0.8);
            // The zero step makes this a chord, struck after the last arpeggio note has started at
            // 0.36 s.
            b.mix(arpeggio({84, 88, 91}, 0, 1.0, 0.6), 0.5);
            b.mix(sparkle(0.8, 8, 96, 0.6), 0.5);
            return b;
        };
        m["MinigameLose"] = [] {
            Buffer b;
            const double notes[] = {67, 66, 65, 62};
            for (int k = 0; k < 4; ++k) {
                // The first three notes follow end to end; the fourth is longer and sags a
                // semitone, from 62 to 61.
                b.mix(tone(k == 3 ? 0.55 : 0.25, midiHz(notes[k]), midiHz(notes[k] - (k == 3 ? 1 : 0)), Wave::Triangle, SOFT, 0.7), 0.25 * k);
            }
            lowpass(b, 2000);
            return b;
        };
        // The map.
        m["LevelClick"] = [] {
            Buffer b = pluck(0.3, midiHz(76), 0.6, 0.8);
            b.mix(chime(88, 0.3, 0.4), 0.02);
            return b;
        };
        m["LevelRollover"] = [] { return chime(91, 0.18, 0.35); };
        m["MapRollover"] = [] { return tone(0.08, midiHz(86), midiHz(88), Wave::Sine, PLUCKY, 0.3); };
        // The menus.
        m["UiMenuClick"] = [] { return click(1600); };
        m["UiMenuRollover"] = [] { return tone(0.05, 2600, 2800, Wave::Sine, PLUCKY, 0.25); };
        m["UiZoomIn"] = [] { return whoosh(0.32, 400, 4000, 0.7); };
        m["UiZoomOut"] = [] { return whoosh(0.32, 4000, 400, 0.7); };
        // Pieces.
        m["GemClick"] = [] {
            Buffer b = fm(0.07, midiHz(84), 2.0, 1.5, 0, PLUCKY, 0.7);
            b.mix(click(3000, 0.3), 0);
            return b;
        };
        m["GemSwap"] = [] {
            Buffer b = whoosh(0.16, 1200, 5000, 0.5);
            b.mix(tone(0.14, midiHz(72), midiHz(79), Wave::Sine, SOFT, 0.35), 0);
            return b;
        };
        m["GemCollapse"] = [] {
            Buffer b = arpeggio({72, 79, 84, 91}, 0.05, 0.4, 0.6);
            b.mix(whoosh(0.5, 800, 6000, 0.3), 0);
            return b;
        };
        for (int k = 1; k <= 10; ++k) {
            char name[16];
            // The names are padded to two digits, Match01 to Match10, and are looked up in that
            // form.
            std::snprintf(name, sizeof name, "Match%02d", k);
            // k is captured by value because the maker runs after the loop has ended. Match01
            // plays pentatonic steps 2 and 4 (notes 76 and 81), Match10 steps 11 and 13 (98 and
            // 103).
            m[name] = [k] {
                Buffer b = chime(pentatonic(k + 1), 0.45, 0.8);
                b.mix(chime(pentatonic(k + 3), 0.3, 0.3), 0.04);
                return b;
            };
        }
        // Special pieces.
        m["MatchBooster4Gear"] = [] {
            Buffer b = noise(1.4, 5000, 8000, Envelope{0.05, 0.2, 0.5, 0.2}, 0.25);
            // Twelve clicks falling from 2400 to 1740 Hz, the last at 1.21 s, inside the 1.4 s of
            // noise.
            for (int k = 0; k < 12; ++k) b.mix(click(2400 - 60 * k, 0.5), 0.11 * k);
            return b;
        };
        m["MatchBooster4"] = [] { return boom(0.9); };
        m["MatchBoosterFire"] = [] {
            // Swells for half its length and is cut off by a short release, while the rumble below
            // grows rougher as its modulation rises from 2 to 6.
            Buffer b = noise(1.2, 300, 2500, Envelope{0.6, 0.2, 0.8, 0.15}, 0.7);
            b.mix(fm(1.2, 70, 0.5, 2, 6, Envelope{0.5, 0.2, 0.8, 0.2}, 0.5), 0);
            drive(b, 1.5);
            return b;
        };
        m["MatchBoosterT"] = [] {
            Buffer b = noise(0.8, 4000, 300, Envelope{0.01, 0.2, 0.6, 0.4}, 1.0);
            b.mix(boom(0.5, 0.5), 0);
            return b;
        };
        m["MatchBooster5"] = [] {
            Buffer b = fm(1.6, midiHz(60), 2.0, 0.5, 5, Envelope{0.3, 0.4, 0.7, 0.5}, 0.5);
            // Glides two octaves up while the FM voice stays on note 60 and only gains overtones.
            b.mix(tone(1.6, midiHz(60), midiHz(84), Wave::Sine, Envelope{0.3, 0.4, 0.7, 0.5}, 0.35), 0);
            b.mix(sparkle(1.4, 14, 84, 0.5), 0.2);
            return b;
        };
        m["MatchBooster5Shot"] = [] {
            Buffer b = zap(0.5);
            b.mix(chime(96, 0.5, 0.4), 0.05);
            return b;
        };
        m["PavinaWandMatch"] = [] {
            Buffer b = sparkle(0.45, 6, 88, 0.8);
            b.mix(chime(91, 0.6, 0.4), 0);
            return b;
        };
        // Obstacles.
        m["ObstacleBubble"] = [] {
            Buffer b = tone(0.07, 300, 1400, Wave::Sine, PLUCKY, 0.9);
            b.mix(noise(0.03, 6000, 3000, HIT, 0.3), 0.05);
            return b;
        };
        m["ObstacleCage"] = [] {
            Buffer b = clank(420, 0.45);
            // 630 Hz is one and a half times 420 Hz, so the second hit sounds a fifth higher.
            b.mix(clank(630, 0.3, 0.6), 0.12);
            return b;
        };
        m["ObstacleGranite"] = [] { return crumble(0.55); };
        m["ObstacleMetal"] = [] {
            Buffer b = clank(300, 0.7);
            b.mix(crumble(0.3, 0.4), 0.05);
            return b;
        };
        m["ObstacleWand"] = [] {
            Buffer b = chime(93, 0.7, 0.7);
            b.mix(sparkle(0.5, 5, 96, 0.5), 0.05);
            return b;
        };
        m["CorvessaBroom"] = [] {
            Buffer b = whoosh(0.8, 800, 6000, 0.8);
            b.mix(sparkle(0.7, 6, 91, 0.4), 0.1);
            return b;
        };
        // Rewards and counters.
        m["ObjectFree"] = [] {
            Buffer b = arpeggio({67, 72, 76, 79, 84}, 0.08, 0.9, 0.7);
            b.mix(sparkle(0.8, 8, 91, 0.5), 0.35);
            return b;
        };
        m["LevelComplete"] = [] {
            // A short fanfare: a rising call, an answer, and a full chord.
            Buffer b;
            // Each pair is a note and its start in seconds. The chord and low thump below enter at
            // 1.2 s, so moving the last notes means moving those too.
            const double melody[][2] = {{72, 0}, {76, 0.15}, {79, 0.3}, {84, 0.45}, {83, 0.75}, {84, 0.9}, {88, 1.05}};
            for (const auto& n : melody) {
                b.mix(pluck(0.5, midiHz(n[0]), 0.55, 0.7), n[1]);
                // Doubles each melody note quietly, an octave higher.
                b.mix(chime(n[0] + 12, 0.4, 0.25), n[1]);
            }
            for (double note : {60.0, 64.0, 67.0, 72.0}) {
                b.mix(tone(1.2, midiHz(note), midiHz(note), Wave::Triangle, Envelope{0.02, 0.3, 0.5, 0.6}, 0.25), 1.2);
            }
            b.mix(arpeggio({84, 88, 91, 96}, 0.06, 0.9, 0.5), 1.25);
            b.mix(tone(0.8, 50, 40, Wave::Sine, HIT, 0.4), 1.2);
            return b;
        };
        m["MasteryAchieved"] = [] {
            Buffer b = arpeggio({84, 88, 91}, 0.07, 0.8, 0.8);
            b.mix(sparkle(0.6, 6, 96, 0.5), 0.2);
            return b;
        };
        m["BonusScore"] = [] {
            Buffer b = chime(88, 0.3, 0.7);
            b.mix(chime(95, 0.3, 0.5), 0.06);
            return b;
        };
        m["BonusMovesScore"] = [] { return tone(0.12, midiHz(84), midiHz(96), Wave::Triangle, PLUCKY, 0.6); };
        m["UiScore"] = [] { return fm(0.06, midiHz(96), 2, 1, 0, PLUCKY, 0.4); };
        m["UiTopbar"] = [] {
            Buffer b = whoosh(0.4, 300, 2000, 0.6);
            // The click lands while the whoosh is fading, which begins at 0.24 s.
            b.mix(click(700, 0.5), 0.32);
            return b;
        };
        m["UiCityname"] = [] {
            Buffer b;
            const double notes[] = {67, 69, 72, 74, 76, 79, 81, 84};
            for (int k = 0; k < 8; ++k) b.mix(pluck(0.6, midiHz(notes[k]), 0.5, 0.5), 0.05 * k);
            return b;
        };
        m["UiBoosters"] = [] {
            Buffer b = tone(0.1, 500, 1500, Wave::Sine, PLUCKY, 0.6);
            b.mix(chime(88, 0.3, 0.4), 0.05);
            return b;
        };
        m["UiBuyBoosters"] = [] {
            Buffer b = clank(1200, 0.2, 0.5);
            b.mix(arpeggio({84, 91}, 0.1, 0.5, 0.7), 0.08);
            return b;
        };
        // Book scenes.
        m["BookCharacter"] = [] {
            Buffer b = whoosh(0.3, 500, 3000, 0.5);
            b.mix(arpeggio({79, 84, 88}, 0.06, 0.5, 0.6), 0.15);
            return b;
        };
        m["BookFly"] = [] {
            Buffer b;
            for (int k = 0; k < 6; ++k) b.mix(noise(0.08, 3000, 1500, HIT, 0.6), 0.09 * k);
            b.mix(whoosh(0.6, 800, 2500, 0.4), 0);
            return b;
        };
        m["BookPage"] = [] {
            Buffer b = noise(0.45, 2500, 5000, Envelope{0.12, 0.1, 0.5, 0.2}, 0.7);
            b.mix(noise(0.08, 6000, 2000, HIT, 0.4), 0.3);
            return b;
        };
        // Boosters.
        m["BoosterHammer"] = [] {
            Buffer b = boom(0.4, 0.8);
            // The boom arrives already driven, so the clank and the crumble are laid over it
            // without that distortion.
            b.mix(clank(260, 0.3, 0.6), 0);
            b.mix(crumble(0.3, 0.5), 0.04);
            return b;
        };
        m["BoosterMovement"] = [] {
            Buffer b = arpeggio({72, 76, 79, 84}, 0.07, 0.5, 0.7);
            b.mix(whoosh(0.5, 600, 4000, 0.3), 0);
            return b;
        };
        m["BoosterRay"] = [] {
            Buffer b = tone(1.6, 90, 110, Wave::Saw, Envelope{0.05, 0.2, 0.6, 0.4}, 0.25);
            // The hum is muffled before the zaps are added, which keeps them bright. The last zap
            // starts at 1.3 s and ends before the hum does.
            lowpass(b, 1200);
            for (int k = 0; k < 6; ++k) b.mix(zap(0.22, 0.6), 0.3 + 0.2 * k);
            return b;
        };
        return m;
    }();
    return table;
}

} // namespace

std::vector<std::string> SoundBank::effectNames() {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted, not in the order of the table
    // above.
    for (const auto& [name, maker] : makers()) {
        names.push_back(name);
    }
    return names;
}

// Synthesises the effect afresh on each call and finishes it in a fixed order: echo, rumble
// filter, level, trim, edge fades. An unknown name throws.
Buffer SoundBank::effect(const std::string& name) {
    auto it = makers().find(name);
    if (it == makers().end()) {
        throw std::runtime_error("No sound effect " + name);
    }
    Buffer b = it->second();
    room(b, 0.25);
    highpass(b, 30);
    // The echo and the filter both change the peak, so the level is set after them.
    b.normalize(0.8);
    // The echo leaves a silent tail; a short effect should not hold a channel for it.
    size_t end = b.samples.size();
    // The threshold is absolute and relies on the level just set: against a peak of 0.8 it is one
    // part in 4000.
    while (end > 0 && std::fabs(b.samples[end - 1]) < 2e-4f) {
        --end;
    }
    // Keeps at least 64 samples, so even a silent effect does not come back empty.
    b.samples.resize(std::max<size_t>(end, 64));
    // Must follow the trim, which can leave a small step at the new end.
    b.fadeEdges(0.003);
    return b;
}

} // namespace zarrow::content
