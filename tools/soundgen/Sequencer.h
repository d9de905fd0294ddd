#pragma once

#include "tools/soundgen/Dsp.h"
#include "tools/soundgen/Instruments.h"

#include <string>
#include <vector>

namespace tw::soundgen {

struct Note {
    double beat;   // onset, in beats from the loop start
    double length; // held, in beats
    int midi;
    float velocity;
};

struct Track {
    Track(Instrument voice, float level, float place, float room, float repeats = 0.f)
        : instrument(voice), gain(level), pan(place), reverbSend(room), echoSend(repeats)
    {
    }

    Instrument instrument;
    float gain;
    float pan;        // -1 left .. 1 right
    float reverbSend; // share of the dry signal fed to the room
    float echoSend;   // share fed to the ping-pong echo
    std::vector<Note> notes;

    void Add(double beat, double length, int midi, float velocity = 1.f);
    // A chord, its notes spread by `strumBeats` each so they don't hit as one block.
    void Chord(double beat, double length, const std::vector<int>& midis, float velocity = 1.f,
               double strumBeats = 0.0);
};

struct Song {
    std::string name;
    int beatSamples = 0; // a whole number of samples per beat keeps the grid exact
    int beats = 0;       // the loop's length
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
    float roomSize = 0.82f;
    float roomDamping = 0.35f;
    std::vector<Track> tracks;

    std::size_t LoopSamples() const { return static_cast<std::size_t>(beatSamples) * static_cast<std::size_t>(beats); }
};

// Renders exactly one loop of the song. Tails that run past the end wrap to the start and the
// echo and room are run over the loop twice, keeping the second pass, so the last sample flows
// into the first as if the song had always been playing.
Stereo RenderLoop(const Song& song);

} // namespace tw::soundgen
