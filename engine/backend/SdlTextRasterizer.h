#pragma once

#include "engine/backend/FontFaces.h"
#include "engine/gfx/TextRasterizer.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tw {

// Text through SDL_ttf. A line is cut into runs by the face that has each character (the Latin
// face when it has the glyph, else the fallback face), each run is drawn white and the runs are
// put side by side on one baseline, that of the Latin face. Each face is opened once and set
// to the pixel size of the text at hand. A face that fails to open is one log line, and the other face stands in for it.
class SdlTextRasterizer : public TextRasterizer {
public:
    explicit SdlTextRasterizer(FontFaces faces = {});
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    float MeasureWidth(std::string_view utf8, const FontStyle& style) override;
    float LineHeight(const FontStyle& style) override;
    std::shared_ptr<Texture> RenderLine(std::string_view utf8, const FontStyle& style) override;

private:
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    struct Faces {
        TTF_Font* primary = nullptr;  // the Latin face (or the fallback when it failed)
        TTF_Font* secondary = nullptr; // the fallback face (or the Latin one when it failed)
    };

    Faces FacesFor(const FontStyle& style);
    TTF_Font* Open(const std::string& path, int size, bool bold);
    std::vector<Run> SplitRuns(std::string_view utf8, const Faces& faces);

    FontFaces paths_;
    bool ready_ = false;
    struct OpenFace {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<std::pair<std::string, bool>, OpenFace> fonts_;
    std::set<std::string> failed_;
};

} // namespace tw
