#pragma once

namespace tw {

// The QA dump's "picture" (the puzzle screen's picture, read back from its pixels) and
// "gallery" (the puzzle gallery's items).
void RegisterPuzzleInspector();

} // namespace tw
