#pragma once

namespace tw {

// How a tween spends its time. Tweens ease OutQuad unless told otherwise (a quick start that
// settles); sequences and shakes run Linear.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InQuart, OutQuart, InOutSine, OutBack };

// Progress along the curve at time fraction t (clamped to 0..1). Exactly 0 at 0 and 1 at 1;
// OutBack overshoots 1 on the way and settles back.
float Eased(Ease ease, float t);

} // namespace tw
