/*
 * Renders a Song into a stereo loop whose end runs on into its start. RenderLoop adds each note to
 * a dry bus and, by the track's sends, to echo and room buses, wrapping tails round to the
 * beginning. The echo must run before the reverb because its repeats also feed the room. Buffers
 * all share the length from LoopSamples(), which must not be zero.
 */
#include "tools/soundgen/Sequencer.h"

#include "tools/soundgen/Reverb.h"

#include <cmath>

namespace tw::soundgen {

void Track::Add(double beat, double length, int midi, float velocity)
{
    notes.push_back({beat, length, midi, velocity});
}

// Each later note starts `strumBeats` after the one before and is shortened to match, so the chord
// ends together: 2 beats strummed by 0.05 gives lengths 2, 1.95 and 1.9.
void Track::Chord(double beat, double length, const std::vector<int>& midis, float velocity, double strumBeats)
{
    double offset = 0.0;
    for (int midi : midis) {
        notes.push_back({beat + offset, length - offset, midi, velocity});
        offset += strumBeats;
    }
}

namespace {

struct Buses {
    Stereo dry;
    Stereo echo;
    Stereo room;
};

Stereo Silence(std::size_t samples)
{
    return {Mono(samples, 0.f), Mono(samples, 0.f)};
}

void AddWrapped(Stereo& bus, const Mono& note, std::size_t start, float left, float right)
{
    const std::size_t loop = bus.left.size();
    for (std::size_t i = 0; i < note.size(); ++i) {
        // With a loop of 1000 and a start of 900, sample 150 lands at 50. A note longer than the
        // loop wraps more than once.
        std::size_t at = (start + i) % loop;
        bus.left[at] += note[i] * left;
        bus.right[at] += note[i] * right;
    }
}

template <typename Effect>
Stereo RunLooped(Effect& effect, const Stereo& input)
{
    const std::size_t loop = input.left.size();
    Stereo out = Silence(loop);
    // The first pass only fills the effect's delay lines; the second overwrites its output, now
    // with the tail from the loop's end ringing over the start. Resetting the effect between
    // passes would cut that tail at the seam.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < loop; ++i) {
            float left = input.left[i];
            float right = input.right[i];
            effect.Process(left, right);
            out.left[i] = left;
            out.right[i] = right;
        }
    }
    return out;
}

void Mix(Stereo& into, const Stereo& from, float gain)
{
    for (std::size_t i = 0; i < into.left.size(); ++i) {
        into.left[i] += from.left[i] * gain;
        into.right[i] += from.right[i] * gain;
    }
}

} // namespace

Stereo RenderLoop(const Song& song)
{
    const std::size_t loop = song.LoopSamples();
    Buses buses{Silence(loop), Silence(loop), Silence(loop)};
    const double secondsPerBeat = static_cast<double>(song.beatSamples) / SampleRate;

    std::uint32_t seed = 1;
    for (const Track& track : song.tracks) {
        // Constant-power pan: -1 gives angle 0, left only; 0 gives about 0.707 on both sides; 1
        // gives right only.
        double angle = (track.pan + 1.0) * Pi / 4.0;
        float left = static_cast<float>(std::cos(angle)) * track.gain;
        float right = static_cast<float>(std::sin(angle)) * track.gain;
        for (const Note& note : track.notes) {
            // Each note takes the next seed, so repeated noise hits differ while the same song
            // renders the same. Inserting a note shifts the seeds of those after it.
            Mono sound = RenderNote(track.instrument, MidiToHz(note.midi), note.length * secondsPerBeat,
                                    note.velocity, seed++);
            // Rounds to the nearest sample; a beat at or past the loop's end wraps to the start.
            auto start = static_cast<std::size_t>(std::llround(note.beat * song.beatSamples)) % loop;
            AddWrapped(buses.dry, sound, start, left, right);
            if (track.echoSend > 0.f) {
                AddWrapped(buses.echo, sound, start, left * track.echoSend, right * track.echoSend);
            }
            if (track.reverbSend > 0.f) {
                AddWrapped(buses.room, sound, start, left * track.reverbSend, right * track.reverbSend);
            }
        }
    }

    Echo echo(static_cast<int>(std::lround(song.echoBeats * song.beatSamples)), song.echoFeedback);
    Stereo repeats = RunLooped(echo, buses.echo);
    Mix(buses.dry, repeats, 1.f);
    // The repeats sit in the same room as everything else.
    Mix(buses.room, repeats, 0.5f);

    Reverb room(song.roomSize, song.roomDamping);
    Stereo wet = RunLooped(room, buses.room);
    // Added last, because the dry bus doubles as the final mix.
    Mix(buses.dry, wet, 1.f);
    return buses.dry;
}

} // namespace tw::soundgen
