// Renders every music loop and effect of the game into one folder (assets/sounds by default).
// The output depends on nothing but this code, so running it again gives the same sounds.

#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Master.h"
#include "tools/soundgen/Songs.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using namespace tw::soundgen;

// Modest quality keeps each loop far below half a megabyte; the timbres are soft anyway.
constexpr float MusicQuality = 0.2f;

struct Effect {
    const char* name;
    Mono (*render)();
};

constexpr Effect Effects[] = {
    {"Button", ButtonSound},
    {"Screw", ScrewSound},
    {"Unscrew", UnscrewSound},
    {"Whoosh", WhooshSound},
    {"LevelSuccess", LevelSuccessSound},
    {"LevelFailed", LevelFailedSound},
};

double Seconds(std::size_t samples)
{
    return static_cast<double>(samples) / SampleRate;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "assets/sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }

    bool ok = true;
    for (Song (*make)() : {HomeSong, NormalSong, PuzzleSong}) {
        Song song = make();
        Stereo loop = RenderLoop(song);
        MasterMusic(loop);
        std::string path = (folder / (song.name + ".ogg")).string();
        ok = WriteOgg(path, loop, MusicQuality) && ok;
        std::printf("%-13s %6.2f s  %zu samples  peak %5.1f dBFS\n", song.name.c_str(), Seconds(loop.left.size()),
                    loop.left.size(), ToDecibels(Peak(loop)));
    }
    for (const Effect& effect : Effects) {
        Mono sound = effect.render();
        std::string path = (folder / (std::string(effect.name) + ".wav")).string();
        ok = WriteWav(path, sound) && ok;
        std::printf("%-13s %6.2f s  peak %5.1f dBFS\n", effect.name, Seconds(sound.size()),
                    ToDecibels(Peak(sound)));
    }
    return ok ? 0 : 1;
}
