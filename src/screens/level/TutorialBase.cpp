/*
 * Runs one guide step at a time: ShowPointer closes the veil on a point and pops up the hand,
 * ShowText fades in the tip, and a tap undoes both before running the callback. Each of the two
 * shows lowers its own finished flag and raises it when its animation ends, and taps count only
 * while both are up. New tweens first kill the old ones on the same object, so steps can follow
 * each other at any moment.
 */
#include "src/screens/level/TutorialBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/level/SpotlightMask.h"

#include <algorithm>

namespace tw {
namespace {

constexpr float MaskTime = 0.4f;
constexpr float PauseTime = 0.2f;
constexpr float HandTime = 0.3f;
constexpr float FadeTime = 0.4f;
// Keeps the tip panel this far inside the canvas, whatever the offset asks.
constexpr float TipMargin = 60;

} // namespace

void TutorialBase::Awake()
{
    if (!pointerAnim && pointer && !pointer->gameObject().children().empty()) {
        pointerAnim = &pointer->gameObject().children().front()->transform();
    }
    if (!maskImage && mask) {
        maskImage = mask->gameObject().GetComponent<SpotlightMask>();
    }
    if (!tipGroup && tip) {
        tipGroup = tip->gameObject().GetComponent<CanvasGroup>();
    }
    if (mask) {
        mask->SetLocalScale({OpenScale, OpenScale, 1});
    }
    if (tipGroup) {
        tipGroup->SetAlpha(0);
    }
    if (pointer) {
        pointer->SetLocalScale(Vec3::Zero());
    }
    // Taken before the first bob moves the hand; every later bob starts from this position.
    if (pointerAnim) {
        bobRest_ = pointerAnim->localPosition();
    }
}

// The hand bobs only while the overlay is up: a hidden guide keeps no frames coming.
void TutorialBase::OnEnable() { StartBob(); }

void TutorialBase::OnDisable()
{
    // Puts the hand back at rest, so a bob cut off halfway leaves no offset behind.
    if (pointerAnim) {
        Tweens::Kill(pointerAnim->gameObject());
        pointerAnim->SetLocalPosition(bobRest_);
    }
}

void TutorialBase::SetCallBack(std::function<void()> action) { callback = std::move(action); }

void TutorialBase::ShowPointer(Vec3 point, float angle, float size)
{
    pointFinised = false;
    MoveTo(point);
    const float s = size * 0.01f;
    if (maskImage) {
        maskImage->holeRadius = size * holeUnit;
    }
    // Without both parts no sequence runs to raise the flag, and taps would stay blocked for good.
    if (!mask || !pointer) {
        pointFinised = true;
        return;
    }
    Tweens::Kill(mask->gameObject());
    Tweens::Kill(pointer->gameObject());
    pointer->SetLocalScale(Vec3::Zero());
    pointer->SetLocalEulerAngles({0, 0, angle});
    // The hand's scale grows steeply with size: 2.1 gives s = 0.021 and k = 1, while 2.5 gives k =
    // 2.6. It reaches 0 at size 1.85.
    const float k = (s - 0.021f) * 400 + 1;
    WeakRef<TutorialBase> self(this);
    // Veil, pause and hand add up to 0.9 seconds before the pointer stops blocking taps.
    Tweens::NewSequence()
        .Append(Tweens::Scale(*mask, {1, 1, 1}, MaskTime))
        .AppendInterval(PauseTime)
        .Append(Tweens::Scale(*pointer, {k, k, 1}, HandTime).SetEase(Ease::OutBack))
        .AppendCallback([self] {
            if (self) self->pointFinised = true;
        })
        .SetUnscaled()
        .LinkTo(Token());
}

void TutorialBase::ShowText(const std::string& text, Vec3 offset, float delay)
{
    textFinised = false;
    if (tipText) {
        tipText->SetText(text);
    }
    tipOffset_ = offset;
    PlaceTip();
    if (!tipGroup) {
        textFinised = true;
        return;
    }
    Tweens::Kill(*tipGroup);
    WeakRef<TutorialBase> self(this);
    // The delay counts as animation too: with a delay of 0.5, taps wait 0.9 seconds.
    Tweens::Fade(*tipGroup, 1, FadeTime).SetDelay(delay).SetUnscaled().OnComplete([self] {
        if (self) self->textFinised = true;
    });
}

void TutorialBase::HideText()
{
    if (tipGroup) {
        Tweens::Kill(*tipGroup);
        Tweens::Fade(*tipGroup, 0, FadeTime).SetUnscaled();
    }
}

void TutorialBase::OnClickBack()
{
    if (blocking()) {
        return;
    }
    // One tap goes on once: more taps while the veil opens are ignored until the next step.
    pointFinised = false;
    // The tip has finished fading in by now, or the tap would have been refused, so its flag stays
    // up and pointFinised alone blocks until the next ShowPointer.
    HideText();
    if (pointer) {
        Tweens::Kill(pointer->gameObject());
        pointer->SetLocalScale(Vec3::Zero());
    }
    auto goOn = [self = WeakRef<TutorialBase>(this)] {
        // A level left while the veil opened takes its guide with it.
        if (self && self->callback && self->gameObject().activeInHierarchy()) {
            // Runs a copy, because the action may call SetCallBack for the next step and so
            // replace the function while it is still running.
            auto action = self->callback;
            action();
        }
    };
    if (!mask) {
        goOn();
        return;
    }
    Tweens::Kill(mask->gameObject());
    Tweens::Scale(*mask, {OpenScale, OpenScale, 1}, MaskTime).SetUnscaled().OnComplete(goOn);
}

void TutorialBase::OnPointerClick(const PointerEventData&) { OnClickBack(); }

void TutorialBase::MoveTo(Vec3 point)
{
    const Vec3 at{point.x, point.y, 0};
    if (mask) {
        mask->SetLocalPosition(at);
    }
    if (pointer) {
        pointer->SetLocalPosition(at);
    }
    PlaceTip();
}

void TutorialBase::PlaceTip()
{
    if (!tip || !pointer) {
        return;
    }
    // The offset is taken from the hand's position, which is why MoveTo places the hand first.
    Vec3 at = pointer->localPosition() + tipOffset_;
    auto* own = RectTransform::Of(gameObject());
    auto* panel = RectTransform::Of(tip->gameObject());
    if (own && panel) {
        Rect area = own->rect();
        Vec2 half{panel->rect().width * 0.5f, panel->rect().height * 0.5f};
        // These are the limits for the panel's centre. In an area from -540 to 540, a panel 600
        // wide may be centred from -180 to 180. One 1000 wide gives 20 and -20, a reversed range
        // that std::clamp does not allow, so that axis is left as asked.
        float loX = area.x + TipMargin + half.x, hiX = area.xMax() - TipMargin - half.x;
        float loY = area.y + TipMargin + half.y, hiY = area.yMax() - TipMargin - half.y;
        if (loX <= hiX) at.x = std::clamp(at.x, loX, hiX);
        if (loY <= hiY) at.y = std::clamp(at.y, loY, hiY);
    }
    tip->SetLocalPosition({at.x, at.y, 0});
}

void TutorialBase::StartBob()
{
    if (!pointerAnim) {
        return;
    }
    Tweens::Kill(pointerAnim->gameObject());
    pointerAnim->SetLocalPosition(bobRest_);
    // Moves 28 units down and back, 0.45 seconds each way, until killed.
    Tweens::MoveLocalY(*pointerAnim, bobRest_.y - 28, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
}

} // namespace tw
