/*
 * Shows a dialog card that introduces a kind of piece the player has not met yet. Build lays out
 * one hidden card with a picture for each mechanic; Offer scans a level, drops the mechanics whose
 * seen key is already stored, queues the rest and hands the first to Show. Show switches picture
 * and texts, stores the key and pauses the board. A tap reaches ClickCloseCard, which shows the
 * next queued mechanic or, when none is left, hides the card and resumes the board. The queue, the
 * name on display and the weak board reference link these steps, so Build has to run before Offer.
 */
#include "src/screens/level/MechanicCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/BoardRules.h"
#include "src/board/MechanicArt.h"
#include "src/board/PieceArt.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/kit/ui/UiKit.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Vec2 CardSize{900, 500};
constexpr float PictureSide = 240;
constexpr float PictureLeft = 50;
// World units of a piece's pictures per canvas unit on the card.
constexpr float PicturePerUnit = PictureSide / 1.9f;

// Sizes come in world units and are turned into canvas units here: 1.9 fills the 240 side, and the
// screw's 1.45 becomes about 183. The picture takes no raycast, so a tap on it goes on to the
// veil.
Image* Picture(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite, float worldSize, Vec2 at,
               Color tint = Color::White())
{
    GameObject* object = CreateUIObject(name, parent);
    kit::Place(object, {0.5f, 0.5f}, at, {worldSize * PicturePerUnit, worldSize * PicturePerUnit});
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(tint);
    image->raycastTarget = false;
    return image;
}

// A red screw in its hole under the mechanic's own piece, as the board draws it.
GameObject* BuildPicture(const std::string& mechanic, Transform* parent)
{
    GameObject* root = CreateUIObject("picture_" + mechanic, parent);
    kit::Place(root, {0, 0.5f}, {PictureLeft, 20}, {PictureSide, PictureSide});
    Transform* t = &root->transform();
    const Color red = Color::FromBytes(0xD5, 0x5E, 0x00);
    Picture("hole", t, PieceArt::Hole(), PieceArt::HoleDiameter, {0, 0}, Color::FromBytes(0x56, 0xB4, 0xE9));
    // Parts are created from the bottom up: hole, screw, then whatever the mechanic lays over
    // them.
    Picture("screw", t, PieceArt::ScrewHead(), 1.45f, {0, 0}, red);
    if (mechanic == "ice") {
        Picture("ice", t, MechanicArt::Ice(), 1.7f, {0, 0});
        Picture("count", t, MechanicArt::Digit(2), 1.1f, {0, 0});
    } else if (mechanic == "hidden") {
        Picture("cover", t, MechanicArt::Cover(), 1.56f, {0, 0});
    } else {
        // Every name other than "ice" and "hidden" lands here, so a mechanic added to Mechanics()
        // needs a branch of its own above.
        Picture("chain", t, MechanicArt::Chain(), 2.0f, {0, 0});
        Picture("shackle", t, MechanicArt::Shackle(), 0.62f, {0, 0.02f * PicturePerUnit});
        Picture("padlock", t, MechanicArt::PadlockBody(), 0.8f, {0, -0.3f * PicturePerUnit}, red);
    }
    // Each picture starts hidden; Show turns on the one that matches.
    root->SetActive(false);
    return root;
}

// The name is part of the localisation key: "ice" reads "MechanicTitle_ice" and
// "MechanicLine_ice", so a new mechanic needs both texts.
std::string TitleKey(const std::string& mechanic) { return "MechanicTitle_" + mechanic; }
std::string LineKey(const std::string& mechanic) { return "MechanicLine_" + mechanic; }

} // namespace

// Build creates the pictures in this order and Show pairs name and picture by index, so the two
// lists must stay aligned. The list is static, which keeps the returned reference valid.
const std::vector<std::string>& MechanicCard::Mechanics()
{
    static const std::vector<std::string> names{"ice", "hidden", "lock"};
    return names;
}

std::vector<std::string> MechanicCard::In(const MapClass& level)
{
    bool ice = false, hidden = false, lock = false;
    for (const MapLayer& layer : level.layers) {
        for (const MapItem& cell : layer.mapItems) {
            // What the board would drop as a misfit never shows, so it gets no card.
            if (!BoardRules::MechanicMisfit(cell).empty() || cell.t == 1) {
                continue;
            }
            // Flags rather than a list: repeated pieces count once, and one cell may set several
            // of them.
            ice = ice || BoardRules::IsFrozen(cell);
            hidden = hidden || BoardRules::IsCovered(cell);
            lock = lock || BoardRules::IsPadlocked(cell);
        }
    }
    // The order is fixed here, wherever the pieces lie in the level, and has to be kept in step
    // with Mechanics() by hand. A level without such pieces gives an empty list.
    std::vector<std::string> found;
    if (ice) found.push_back("ice");
    if (hidden) found.push_back("hidden");
    if (lock) found.push_back("lock");
    return found;
}

MechanicCard* MechanicCard::Build(Transform* canvas)
{
    GameObject* root = CreateUIObject("MechanicCard", canvas);
    kit::Fill(root);
    auto* card = root->AddComponent<MechanicCard>();
    // The veil is the button: a tap anywhere on the card or around it closes it.
    GameObject* veil = CreateUIObject("ClickCloseCard", &root->transform());
    kit::Fill(veil);
    veil->AddComponent<Image>()->SetColor({0.02f, 0.05f, 0.1f, 0.55f});
    auto* button = veil->AddComponent<Button>();
    // The click handler holds a weak reference, so a tap after the card is destroyed does nothing.
    WeakRef<MechanicCard> self(card);
    kit::OnClick(button, [self] {
        if (self) {
            self->ClickCloseCard();
        }
    });

    Image* panel = kit::Panel("card", &root->transform(), kit::palette::Card, kit::DialogRadius);
    kit::Place(&panel->gameObject(), {0.5f, 0.5f}, {0, 80}, CardSize);
    // The panel lies over the veil; without this it would swallow the taps meant to close the
    // card.
    panel->raycastTarget = false;
    card->panel = &panel->gameObject();
    Transform* body = &panel->transform();
    for (const std::string& mechanic : Mechanics()) {
        card->pictures.push_back(BuildPicture(mechanic, body));
    }
    // The text column takes what the picture leaves: it starts at 50 + 240 + 40 = 330 and is 900 -
    // 330 - 40 = 530 wide.
    const float textLeft = PictureLeft + PictureSide + 40;
    const float textWidth = CardSize.x - textLeft - 40;
    card->title = kit::Label("title", body, "", kit::size::Heading - 8, true, kit::palette::Ink, HorizontalAlign::Left);
    kit::Place(&card->title->gameObject(), {0, 1}, {textLeft, -60}, {textWidth, 90});
    card->title->raycastTarget = false;
    card->line = kit::Label("line", body, "", kit::size::Body + 2, false, kit::palette::InkSoft, HorizontalAlign::Left);
    kit::Place(&card->line->gameObject(), {0, 0.5f}, {textLeft, -20}, {textWidth, 210});
    card->line->raycastTarget = false;
    Text* hint = kit::Label("tapToClose", body, LocalInit::Get("MechanicCardClose"), kit::size::Body, true,
                            kit::palette::Green);
    kit::Place(&hint->gameObject(), {0.5f, 0}, {0, 40}, {CardSize.x - 80, 60});
    hint->raycastTarget = false;
    root->SetActive(false);
    return card;
}

void MechanicCard::Awake() { ClaimInstance(instance, *this); }

void MechanicCard::OnDestroy() { ReleaseInstance(instance, *this); }

// The name is empty before the first card and after the last one closes, so a visible root alone
// does not count as a card on display.
bool MechanicCard::active() const { return gameObject().activeSelf() && !shown_.empty(); }

void MechanicCard::Offer(const MapClass& level, WeakRef<BoardControl> board)
{
    board_ = std::move(board);
    queue_.clear();
    for (const std::string& mechanic : In(level)) {
        if (!Prefs::Instance().HasKey(SeenKeyPrefix + mechanic)) {
            queue_.push_back(mechanic);
        }
    }
    // With a card already up, the new queue just waits: ClickCloseCard takes from it at the next
    // tap.
    if (!queue_.empty() && !active()) {
        // Copied before the erase, because Show takes a reference and the front element is about
        // to go.
        std::string first = queue_.front();
        queue_.erase(queue_.begin());
        Show(first);
    }
}

void MechanicCard::Show(const std::string& mechanic)
{
    shown_ = mechanic;
    const auto& names = Mechanics();
    for (std::size_t i = 0; i < names.size() && i < pictures.size(); ++i) {
        pictures[i]->SetActive(names[i] == mechanic);
    }
    title->SetText(LocalInit::Get(TitleKey(mechanic)));
    line->SetText(LocalInit::Get(LineKey(mechanic)));
    gameObject().SetActive(true);
    // Stored when shown: a card closed by quitting the level is not shown again either.
    Prefs::Instance().SetString(SeenKeyPrefix + mechanic, "finished");
    // This runs for each card of a queue, while ClickCloseCard resumes once, after the last;
    // pausing again for the same reason must not call for a second resume.
    if (BoardControl* board = board_.Get()) {
        board->Pause(PauseReason::MechanicCard);
    } else {
        Log::Warning("mechanic card " + mechanic + ": no board, the pause skipped");
    }
    Transform& card = panel->transform();
    // A short pop from 0.85 to full size, on unscaled time so that a stopped game clock does not
    // freeze it.
    card.SetLocalScale(Vec3::One() * 0.85f);
    Tweens::Scale(card, 1.0f, 0.2f).SetUnscaled();
    Log::Info("mechanic card " + mechanic);
}

void MechanicCard::ClickCloseCard()
{
    if (!active()) {
        return;
    }
    SoundManager::PlaySound("Button");
    // With "hidden" and "lock" waiting, this tap shows "hidden" and the next one "lock"; the board
    // stays paused in between.
    if (!queue_.empty()) {
        std::string next = queue_.front();
        queue_.erase(queue_.begin());
        Show(next);
        return;
    }
    shown_.clear();
    gameObject().SetActive(false);
    if (BoardControl* board = board_.Get()) {
        board->Resume(PauseReason::MechanicCard);
    }
}

void RegisterMechanicCardInspector()
{
    Inspector::AddSection("mechanicCard", [] {
        json::Value out = json::Value::object();
        // Looked up on each call, so the section also works before a card exists: it then reports
        // inactive and an empty name.
        const MechanicCard* card = MechanicCard::instance;
        out["active"] = card && card->active();
        out["mechanic"] = card && card->active() ? card->mechanic() : std::string();
        return out;
    });
}

} // namespace tw
