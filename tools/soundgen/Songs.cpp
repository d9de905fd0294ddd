/*
 * Builds the three background loops as plain note data, with no audio rendered here. Each song
 * function sets the tempo and length, lays the accompaniment down in a loop over the bars, writes
 * its melody bar by bar, then copies the finished tracks into the Song it returns. Bars and beats
 * count from zero, and a shared helper turns them into beats from the loop start, the unit notes
 * are stored in. The functions share no mutable state, so they can be called in any order and give
 * the same notes each time.
 */
#include "tools/soundgen/Songs.h"

#include <array>
#include <vector>

namespace tw::soundgen {

namespace {

constexpr int BarBeats = 4;
constexpr int Bars = 8;

// Integer division drops any remainder, so a tempo that doesn't divide evenly plays slightly off
// its nominal speed. At 44100 Hz, for example, 98 BPM gives exactly 27000 samples, while 95 BPM
// would be cut from about 27852.6 to 27852. A bpm of zero would divide by zero.
int BeatSamples(int bpm)
{
    return SampleRate * 60 / bpm;
}

// Bar 3, beat 2.5 becomes 3 * 4 + 2.5 = 14.5. Nothing is range-checked, so callers keep bar below
// Bars and beat below BarBeats to stay inside the 32-beat loop.
double At(int bar, double beat)
{
    return bar * BarBeats + beat;
}

// Melody lines are written bar by bar as {beat, length, midi}.
struct Step {
    double beat;
    double length;
    int midi;
};

void AddLine(Track& track, int bar, std::initializer_list<Step> steps, float downbeat, float other)
{
    for (const Step& step : steps) {
        // Exact comparison works because the beats are written as literals that a double holds
        // exactly.
        bool strong = step.beat == 0.0 || step.beat == 2.0;
        track.Add(At(bar, step.beat), step.length, step.midi, strong ? downbeat : other);
    }
}

} // namespace

Song HomeSong()
{
    Song song;
    song.name = "bg_home";
    song.beatSamples = BeatSamples(90);
    song.beats = Bars * BarBeats;

    // Fmaj7 | Dm7 | Bbmaj7 | C | Fmaj7 | Am7 | Bbmaj7 | C7, the C7 leaning back into the top.
    const std::vector<std::vector<int>> chords = {
        {53, 57, 60, 64}, {53, 57, 60, 62}, {53, 57, 62}, {52, 55, 60},
        {53, 57, 60, 64}, {52, 55, 60},     {53, 57, 62}, {52, 55, 58, 60},
    };
    // The bass completes the harmony: bars 3 and 5 share the voicing {52, 55, 60}, and only the
    // root, 36 or 33, makes one C and the other Am7. Both tables are indexed by bar, so they need
    // one entry for each of the eight bars; a root left out would silently become 0.
    const std::array<int, Bars> roots = {41, 38, 34, 36, 41, 33, 34, 36};

    Track piano{Instrument::ElectricPiano, 0.16f, -0.15f, 0.35f};
    Track pad{Instrument::Pad, 0.07f, 0.1f, 0.5f};
    Track bass{Instrument::Bass, 0.32f, 0.f, 0.08f};
    for (int bar = 0; bar < Bars; ++bar) {
        piano.Chord(At(bar, 0.0), 1.75, chords[bar], 0.8f, 0.03);
        piano.Chord(At(bar, 2.5), 1.4, chords[bar], 0.55f, 0.02);
        // Held just short of four beats, so each pad chord is released before the next begins.
        pad.Chord(At(bar, 0.0), 3.9, chords[bar]);
        bass.Add(At(bar, 0.0), 2.25, roots[bar], 1.f);
        // Seven semitones up is the fifth: root 41 is answered by 48.
        bass.Add(At(bar, 2.5), 1.25, roots[bar] + 7, 0.7f);
    }

    Track melody{Instrument::Marimba, 0.3f, 0.2f, 0.3f, 0.3f};
    AddLine(melody, 0, {{0, 1, 69}, {1, 0.5, 72}, {1.5, 1.5, 77}, {3, 1, 76}}, 0.9f, 0.75f);
    AddLine(melody, 1, {{0, 1.5, 74}, {1.5, 0.5, 72}, {2, 2, 69}}, 0.9f, 0.75f);
    AddLine(melody, 2, {{0, 1, 74}, {1, 1, 77}, {2, 1, 81}, {3, 1, 79}}, 0.9f, 0.75f);
    AddLine(melody, 3, {{0, 2, 76}, {2, 1, 74}, {3, 1, 72}}, 0.9f, 0.75f);
    AddLine(melody, 4, {{0, 1, 69}, {1, 0.5, 72}, {1.5, 1, 77}, {2.5, 0.5, 79}, {3, 1, 81}}, 0.9f, 0.75f);
    AddLine(melody, 5, {{0, 1.5, 79}, {1.5, 0.5, 76}, {2, 2, 72}}, 0.9f, 0.75f);
    AddLine(melody, 6, {{0, 1, 74}, {1, 1, 77}, {2, 1, 74}, {3, 1, 70}}, 0.9f, 0.75f);
    AddLine(melody, 7, {{0, 2, 72}, {2, 1, 67}, {3, 1, 70}}, 0.9f, 0.75f);

    // The tracks are copied here, so notes added to the locals afterwards would not reach the
    // song.
    song.tracks = {piano, pad, bass, melody};
    return song;
}

Song NormalSong()
{
    Song song;
    song.name = "bg_normal";
    song.beatSamples = BeatSamples(100);
    song.beats = Bars * BarBeats;
    song.echoBeats = 1.5f;

    // Am7 | Fmaj7 | C | G, twice.
    const std::array<std::array<int, 4>, 4> pulseTones = {{
        {57, 64, 67, 72}, {53, 60, 64, 69}, {60, 64, 67, 72}, {55, 62, 67, 71},
    }};
    const std::vector<std::vector<int>> padChords = {
        {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 60, 64}, {55, 59, 62},
    };
    const std::array<int, 4> roots = {45, 41, 36, 43};
    // Indexes into a bar's four pulseTones, one per half beat. Over {57, 64, 67, 72} it plays 57,
    // 64, 67, 64, 72, 64, 67, 64, reaching the top tone at mid-bar.
    constexpr std::array<int, 8> pattern = {0, 1, 2, 1, 3, 1, 2, 1};

    Track pulse{Instrument::Pluck, 0.13f, 0.25f, 0.25f, 0.15f};
    Track pad{Instrument::Pad, 0.06f, -0.1f, 0.5f};
    Track bass{Instrument::Bass, 0.3f, 0.f, 0.05f};
    Track heart{Instrument::Thump, 0.22f, 0.f, 0.f};
    Track shaker{Instrument::Shaker, 0.1f, 0.3f, 0.2f};
    for (int bar = 0; bar < Bars; ++bar) {
        // The harmony repeats after four bars, so bar 5 reuses entry 1, while the melody below
        // runs through all eight.
        const int chord = bar % 4;
        for (int step = 0; step < 8; ++step) {
            pulse.Add(At(bar, step * 0.5), 0.4, pulseTones[chord][pattern[step]], step % 2 == 0 ? 0.9f : 0.6f);
        }
        pad.Chord(At(bar, 0.0), 3.9, padChords[chord]);
        bass.Add(At(bar, 0.0), 1.5, roots[chord], 1.f);
        bass.Add(At(bar, 2.5), 1.0, roots[chord], 0.7f);
        heart.Add(At(bar, 0.0), 0.3, 33, 1.f);
        heart.Add(At(bar, 2.0), 0.3, 33, 0.8f);
        // The shaker fills the gaps between whole beats, away from the thumps on 0 and 2.
        for (double offbeat : {0.5, 1.5, 2.5, 3.5}) {
            shaker.Add(At(bar, offbeat), 0.1, 0, 0.7f);
        }
    }

    Track melody{Instrument::ElectricPiano, 0.16f, -0.2f, 0.35f, 0.25f};
    AddLine(melody, 0, {{0, 3, 76}}, 0.7f, 0.6f);
    AddLine(melody, 1, {{0, 2, 72}, {2, 2, 76}}, 0.7f, 0.6f);
    AddLine(melody, 2, {{0, 3, 79}, {3, 1, 76}}, 0.7f, 0.6f);
    AddLine(melody, 3, {{0, 4, 74}}, 0.7f, 0.6f);
    AddLine(melody, 4, {{0, 1, 76}, {1, 1, 79}, {2, 2, 81}}, 0.7f, 0.6f);
    AddLine(melody, 5, {{0, 1, 79}, {1, 1, 76}, {2, 2, 72}}, 0.7f, 0.6f);
    AddLine(melody, 6, {{0, 1.5, 76}, {1.5, 0.5, 74}, {2, 2, 72}}, 0.7f, 0.6f);
    AddLine(melody, 7, {{0, 2, 71}, {2, 2, 74}}, 0.7f, 0.6f);

    song.tracks = {pulse, pad, bass, heart, shaker, melody};
    return song;
}

Song PuzzleSong()
{
    Song song;
    song.name = "bg_puzzle";
    song.beatSamples = BeatSamples(98);
    song.beats = Bars * BarBeats;
    song.roomSize = 0.86f;

    // Dmaj7 | Bm7 | Gmaj7 | A6 | Dmaj7 | F#m7 | Gmaj7 | A: the bass walks down, then climbs.
    const std::vector<std::vector<int>> chords = {
        {50, 57, 61, 66}, {54, 57, 62}, {55, 59, 62, 66}, {57, 61, 64, 66},
        {50, 57, 61, 66}, {54, 57, 61, 64}, {55, 59, 62, 66}, {57, 61, 64},
    };
    const std::array<int, Bars> roots = {38, 35, 31, 33, 38, 42, 43, 45};

    Track pad{Instrument::Pad, 0.07f, -0.1f, 0.6f};
    Track piano{Instrument::ElectricPiano, 0.1f, -0.3f, 0.4f};
    Track bass{Instrument::Bass, 0.28f, 0.f, 0.08f};
    Track tock{Instrument::Tock, 0.07f, 0.35f, 0.2f};
    for (int bar = 0; bar < Bars; ++bar) {
        pad.Chord(At(bar, 0.0), 3.9, chords[bar]);
        piano.Chord(At(bar, 0.0), 1.5, chords[bar], 0.6f, 0.025);
        piano.Chord(At(bar, 2.5), 1.0, chords[bar], 0.45f, 0.015);
        bass.Add(At(bar, 0.0), 0.75, roots[bar], 1.f);
        bass.Add(At(bar, 1.5), 0.5, roots[bar], 0.7f);
        bass.Add(At(bar, 2.0), 1.0, roots[bar] + 7, 0.85f);
        // The bass climbs root, root, fifth, octave within the bar: root 38 gives 38, 38, 45, 50.
        bass.Add(At(bar, 3.5), 0.5, roots[bar] + 12, 0.6f);
        tock.Add(At(bar, 1.0), 0.1, 81, 1.f);
        tock.Add(At(bar, 3.0), 0.1, 81, 1.f);
        // Every second bar gets an extra, higher tock leading into the next one.
        if (bar % 2 == 1) {
            tock.Add(At(bar, 3.5), 0.1, 86, 0.7f);
        }
    }

    Track melody{Instrument::Marimba, 0.3f, 0.15f, 0.3f, 0.2f};
    AddLine(melody, 0, {{0, 0.5, 78}, {0.5, 0.5, 81}, {1, 0.5, 78}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 69}}, 0.9f, 0.7f);
    AddLine(melody, 1, {{0, 0.5, 71}, {0.5, 0.5, 74}, {1, 1, 78}, {2, 0.5, 76}, {2.5, 0.5, 74}, {3, 1, 71}}, 0.9f, 0.7f);
    AddLine(melody, 2, {{0, 0.5, 74}, {0.5, 0.5, 79}, {1, 0.5, 78}, {1.5, 0.5, 74}, {2, 1.5, 71}}, 0.9f, 0.7f);
    AddLine(melody, 3, {{0, 0.5, 73}, {0.5, 0.5, 76}, {1, 1, 81}, {2, 1, 78}, {3, 1, 76}}, 0.9f, 0.7f);
    AddLine(melody, 4, {{0, 0.5, 78}, {0.5, 0.5, 81}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 1, 78}, {3, 0.5, 76}, {3.5, 0.5, 74}}, 0.9f, 0.7f);
    AddLine(melody, 5, {{0, 1, 73}, {1, 0.5, 76}, {1.5, 0.5, 78}, {2, 1, 81}, {3, 1, 76}}, 0.9f, 0.7f);
    AddLine(melody, 6, {{0, 0.5, 74}, {0.5, 0.5, 78}, {1, 0.5, 79}, {1.5, 0.5, 83}, {2, 1, 81}, {3, 1, 78}}, 0.9f, 0.7f);
    AddLine(melody, 7, {{0, 1.5, 76}, {1.5, 0.5, 74}, {2, 1, 73}, {3, 1, 76}}, 0.9f, 0.7f);

    // Music-box twinkles on a chord tone, answered by the echo.
    Track sparkle{Instrument::Celesta, 0.12f, -0.4f, 0.5f, 0.45f};
    // One note in each odd bar, eight beats apart at 6.5, 14.5, 22.5 and 30.5. The pitch must
    // follow the chord table if that changes: 90 is the fifth of Bm7 in bar 1.
    sparkle.Add(At(1, 2.5), 0.5, 90, 0.8f);
    sparkle.Add(At(3, 2.5), 0.5, 88, 0.8f);
    sparkle.Add(At(5, 2.5), 0.5, 85, 0.8f);
    sparkle.Add(At(7, 2.5), 0.5, 81, 0.8f);

    song.tracks = {pad, piano, bass, tock, melody, sparkle};
    return song;
}

} // namespace tw::soundgen
