#include "engine/services/PlaceholderAdvert.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace tw {
namespace {

Color Html(const char* text) { return ParseHtmlColor(text).value_or(Color::White()); }

GameObject* Place(const char* name, GameObject* parent, Vec2 size, Vec2 position)
{
    GameObject* object = CreateUIObject(name, &parent->transform());
    auto* rect = RectTransform::Of(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Text* Label(const char* name, GameObject* parent, Vec2 size, Vec2 position, std::string text, float fontSize,
            Color color)
{
    auto* label = Place(name, parent, size, position)->AddComponent<Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->bold = true;
    label->SetColor(color);
    label->alignment = HorizontalAlign::Center;
    label->verticalAlignment = VerticalAlign::Middle;
    // Labels let taps through; otherwise the cross drawn over the close button could take the tap
    // meant for it.
    label->raycastTarget = false;
    return label;
}

PlaceholderAdvert::Texts& CurrentTexts()
{
    // Kept in a function so that the English defaults exist from the first use, even if SetTexts
    // is never called.
    static PlaceholderAdvert::Texts texts;
    return texts;
}

const std::string& FormatLabel(AdFormat format)
{
    const PlaceholderAdvert::Texts& texts = CurrentTexts();
    switch (format) {
    case AdFormat::AppOpen:
        return texts.appOpen;
    case AdFormat::Interstitial:
        return texts.interstitial;
    case AdFormat::Rewarded:
        break;
    }
    return texts.rewarded;
}

} // namespace

void PlaceholderAdvert::SetTexts(const Texts& texts)
{
    const Texts english;
    auto pick = [](const std::string& text, const std::string& fallback) { return text.empty() ? fallback : text; };
    // The whole set is replaced, so an empty text returns to English and not to the words set
    // before. An advert on screen keeps its format label, which was copied at creation, but its
    // countdown uses the new words at the next SetRemaining.
    CurrentTexts() = Texts{pick(texts.appOpen, english.appOpen),
                           pick(texts.interstitial, english.interstitial),
                           pick(texts.rewarded, english.rewarded),
                           pick(texts.endsIn, english.endsIn),
                           pick(texts.finished, english.finished),
                           pick(texts.rewardIn, english.rewardIn),
                           pick(texts.rewardGranted, english.rewardGranted)};
}

PlaceholderAdvert* PlaceholderAdvert::Create(AdFormat format, int sortOrder)
{
    GameObject* root = CreateUIObject("LocalAd", nullptr);
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->SetSortOrder(sortOrder);

    // The cover takes every tap, so nothing of the game below can be pressed.
    GameObject* backdrop = CreateUIObject("Backdrop", &root->transform());
    RectTransform::Of(*backdrop)->Stretch();
    backdrop->AddComponent<Image>()->SetColor(Html("#0B1016"));

    GameObject* card = Place("Card", root, {720, 720}, {0, 120});
    auto* cardImage = card->AddComponent<Image>();
    cardImage->SetSprite(ShapeSprites::RoundedRect(720, 720, 48));
    cardImage->SetColor(Html("#F2B33D"));
    // The card takes no taps itself and leaves them to the cover behind it.
    cardImage->raycastTarget = false;
    Label("Title", card, {720, 400}, {0, 40}, "AD", 300, Html("#2B1D0E"));
    Label("Format", card, {680, 100}, {0, -250}, FormatLabel(format), 48, Html("#2B1D0E"));

    auto* advert = root->AddComponent<PlaceholderAdvert>();
    advert->format_ = format;
    // Starts blank; the caller is expected to call SetRemaining to fill it. Only Create sets this
    // pointer, so a component added any other way cannot show a countdown.
    advert->countdown_ = Label("Countdown", root, {900, 120}, {0, -420}, "", 56, Color::White());

    GameObject* close = CreateUIObject("AdClose", &root->transform());
    auto* closeRect = RectTransform::Of(*close);
    // Both anchors sit at one corner, so the button keeps its size and its distance from that
    // corner on any screen.
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetSizeDelta({140, 140});
    closeRect->SetAnchoredPosition({-130, -130});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->SetSprite(ShapeSprites::Circle(140));
    closeImage->SetColor(Color{1, 1, 1, 0.22f});
    Label("Label", close, {140, 140}, {0, 4}, "\u00D7", 96, Color::White());
    WeakRef<PlaceholderAdvert> self(advert);
    // onClose is set after Create returns, so it is looked up at the tap and not captured here.
    // The weak reference covers a tap that arrives once the advert is gone.
    close->AddComponent<Button>()->onClick.AddListener([self] {
        if (self && self->onClose) {
            self->onClose();
        }
    });
    return advert;
}

void PlaceholderAdvert::Start() { StartRoutine("KeepFramesComing", KeepFramesComing()); }

Routine PlaceholderAdvert::KeepFramesComing()
{
    for (;;) {
        // The wait is in real time, as one in game time would not end while the time scale is 0.
        // It asks for a wake-up about ten times a second.
        co_await WaitForSecondsRealtime{0.1f};
    }
}

void PlaceholderAdvert::SetRemaining(double seconds, bool rewarded)
{
    // Rounding up keeps a started second on screen: 4.2 shows 5, and 0 appears only when no time
    // is left.
    auto whole = static_cast<int>(std::ceil(seconds));
    const Texts& texts = CurrentTexts();
    if (format_ == AdFormat::Rewarded) {
        // For a rewarded advert the flag decides and not the seconds, so the text promises a
        // reward only once it has been earned. Other formats switch to the finished text at 0.
        countdown_->SetText(rewarded ? texts.rewardGranted : Format(texts.rewardIn, whole));
    } else {
        countdown_->SetText(whole > 0 ? Format(texts.endsIn, whole) : texts.finished);
    }
}

} // namespace tw
