#pragma once

#include <string>

namespace tw {

// The font files text is drawn with: the Latin faces first, the other face for Chinese and for
// any character the Latin face lacks. Debian's fonts-dejavu-core and fonts-wqy-microhei.
struct FontFaces {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

} // namespace tw
