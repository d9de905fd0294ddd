// levelthumb [--scale N] PUZZLE.json OUT.ppm
// Draws a puzzle's finished picture as the gallery does (3 x 3 pixels per cell), blown up.
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/Thumbnail.h"

#include <cstdio>
#include <string>

using namespace tw::levels;

int main(int argc, char** argv)
{
    int scale = 8;
    std::string in, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            // A scale of 0 would give a picture without pixels, so the least is 1.
            scale = std::max(1, std::stoi(argv[++i]));
        } else if (in.empty()) {
            in = arg;
        } else {
            // The first plain argument is the input; of several later ones the last wins.
            out = arg;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: levelthumb [--scale N] PUZZLE.json OUT.ppm\n");
        return 2;
    }
    const auto text = ReadTextFile(in);
    std::string error;
    const auto level = text ? tw::ReadMapClass(*text, &error) : std::nullopt;
    if (!level) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), text ? error.c_str() : "cannot be read");
        return 1;
    }
    // DrawThumbnail keeps its default of 3 pixels per cell, so at scale 8 a puzzle 20 cells wide
    // comes out 20 * 3 * 8 = 480 pixels wide.
    if (!WriteTextFile(out, PpmText(DrawThumbnail(*level), scale))) {
        std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
        return 1;
    }
    return 0;
}
