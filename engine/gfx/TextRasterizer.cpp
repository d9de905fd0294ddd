/*
 * Keeps one shared rasterizer pointer, null until set; it is not owned, so its setter must keep
 * the object alive.
 */
#include "engine/gfx/TextRasterizer.h"

namespace tw {
namespace {
TextRasterizer*& Slot()
{
    static TextRasterizer* current = nullptr;
    return current;
}
} // namespace

TextRasterizer* TextRasterizer::Current() { return Slot(); }
void TextRasterizer::SetCurrent(TextRasterizer* rasterizer) { Slot() = rasterizer; }

} // namespace tw
