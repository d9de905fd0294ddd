#include "tools/soundgen/Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tw::soundgen {
namespace {

// The same notes written out twice in a row, as a loop twice as long.
Song WrittenTwice(const Song& song)
{
    Song twice = song;
    twice.beats = song.beats * 2;
    for (Track& track : twice.tracks) {
        const std::size_t count = track.notes.size();
        for (std::size_t i = 0; i < count; ++i) {
            Note copy = track.notes[i];
            copy.beat += song.beats;
            track.notes.push_back(copy);
        }
    }
    return twice;
}

float LargestDifference(const Mono& a, std::size_t offset, const Mono& b)
{
    float largest = 0.f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        largest = std::max(largest, std::abs(a[offset + i] - b[i]));
    }
    return largest;
}

// Notes that ring past the end, through echo and room: the loop played on repeat must sound
// exactly like the music written out, so nothing is cut or missing where it wraps.
TEST(RenderLoop, RepeatsAsIfWrittenOut)
{
    Song song;
    song.name = "seam";
    song.beatSamples = SampleRate / 4;
    song.beats = 8;
    Track pad(Instrument::Pad, 1.f, -0.5f, 0.6f, 0.4f);
    pad.Add(6.0, 3.0, 69);
    Track bar(Instrument::Marimba, 1.f, 0.5f, 0.8f, 0.5f);
    bar.Add(7.5, 0.5, 81);
    song.tracks = {pad, bar};

    Stereo once = RenderLoop(song);
    Stereo twice = RenderLoop(WrittenTwice(song));

    const std::size_t loop = song.LoopSamples();
    ASSERT_EQ(once.left.size(), loop);
    ASSERT_EQ(twice.left.size(), 2 * loop);
    for (std::size_t pass : {std::size_t{0}, loop}) {
        EXPECT_LT(LargestDifference(twice.left, pass, once.left), 1e-3f) << "at sample " << pass;
        EXPECT_LT(LargestDifference(twice.right, pass, once.right), 1e-3f) << "at sample " << pass;
    }
}

} // namespace
} // namespace tw::soundgen
