/*
 * Runs the puzzle gallery: it builds the thumbnails, works out which puzzles can be played, turns
 * pages and opens the chosen puzzle. The first OnShow starts Init, which makes the items over
 * several frames and ends in RefreshUI; hiding the gallery midway leaves inited false, and the
 * next OnShow picks up where it stopped. Later shows go straight to RefreshUI, which applies the
 * player's progress and calls ShowPage. The lists objs and readable_ run in parallel, one entry
 * per item. Positions count from 0, while file names, labels and GamePuzzleView::Show count from
 * 1.
 */
#include "src/screens/level/PuzzlesView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/MapClass.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/ViewManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/level/PuzzlePicture.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Null passes through: a missing item or child gives null, so callers can leave out any part of
// the item.
GameObject* Part(Transform* item, std::string_view name)
{
    Transform* found = item ? item->Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

template <typename T>
T* PartOf(Transform* item, std::string_view name)
{
    GameObject* part = Part(item, name);
    return part ? part->GetComponent<T>() : nullptr;
}

// The face of the play button carries the background; a plain image button carries it itself.
Image* ButtonImage(GameObject* btn)
{
    if (!btn) {
        return nullptr;
    }
    if (Transform* face = btn->transform().Find("Face")) {
        return face->gameObject().GetComponent<Image>();
    }
    return btn->GetComponent<Image>();
}

} // namespace

void PuzzlesView::Awake() { ClaimInstance(instance, *this); }

void PuzzlesView::OnDestroy() { ReleaseInstance(instance, *this); }

void PuzzlesView::OnShow()
{
    // Hiding the gallery ends its routine: it goes on making the items it had not made yet.
    if (!inited) {
        StartRoutine("Init", Init());
        return;
    }
    RefreshUI();
}

Routine PuzzlesView::Init()
{
    // These stay hidden while items are being made; RefreshUI brings back the ones that apply.
    for (GameObject* button : {btnBack, btnPrev, btnNext}) {
        if (button) {
            button->SetActive(false);
        }
    }
    // Items made before the gallery was last hidden are whole at once; only new ones pop in.
    for (Transform* made : objs) {
        // The tween goes first, or it could still overwrite the scale set next.
        Tweens::Kill(made->gameObject());
        made->SetLocalScale({1, 1, 1});
    }
    co_await WaitForSeconds{0.1f};
    const int count = LogicManager::Tunable().MaxPuzzle;
    // Starts after the items already made: with five in the list, a restarted routine goes on with
    // "Item6".
    for (int i = static_cast<int>(objs.size()); i < count; ++i) {
        GameObject* clone = item ? GameObject::Instantiate(item, parent) : nullptr;
        if (!clone) {
            break;
        }
        // Items of the later pages wait out of sight until their page is shown.
        const bool shown = PageOf(i) == page;
        clone->SetActive(shown);
        clone->SetName("Item" + std::to_string(i + 1));
        Transform* entry = &clone->transform();
        // This list and readable_ each grow by one with no wait in between, so a routine ended at
        // a pause leaves them equally long.
        objs.push_back(entry);
        if (auto* label = PartOf<Text>(entry, "TextIndex")) {
            label->SetText(std::to_string(i + 1));
        }
        if (GameObject* btn = Part(entry, "btn")) {
            // Named after its operation and the puzzle it opens, for scripts to click.
            btn->SetName("ClickItem" + std::to_string(i + 1));
            // Both the play button and the picture report the position from 0, not the number in
            // the name.
            ListenForItem(btn, i);
            btn->SetActive(false);
        }
        ListenForItem(Part(entry, "Picture"), i);
        entry->SetLocalScale({0, 0, 0});
        auto* icon = PartOf<Image>(entry, "Icon");
        readable_.push_back(DrawImage(i + 1, icon));
        if (icon) {
            // The tint multiplies the picture, so black leaves just its outline; RefreshUI sets
            // white once the puzzle is completed.
            icon->SetColor(Color::Black());
            // An image without its picture would draw a solid tile: the slot stays empty.
            icon->gameObject().SetActive(readable_.back());
        }
        if (!shown) {
            entry->SetLocalScale({1, 1, 1});
            continue; // nothing to watch: no pause for it
        }
        Tweens::Scale(*entry, 1, 0.4f).SetEase(Ease::OutBack);
        // The first three items come together, then two at a time: the pauses follow positions 2,
        // 4, 6 and so on.
        if (i > 0 && i % 2 == 0) {
            co_await WaitForSeconds{0.2f};
        }
    }
    // Set only after the last item, since OnShow takes it to mean that nothing is left to build.
    inited = true;
    RefreshUI();
}

bool PuzzlesView::DrawImage(int index, Image* image)
{
    const std::string name = "maps/puzzle_" + std::to_string(index);
    auto text = Resources::Instance().LoadText(name);
    std::string error;
    // One error text serves both steps: it holds the reason from reading or, if that went well,
    // from the board's check.
    auto level = text ? ReadMapClass(*text, &error) : std::nullopt;
    // The board refuses what does not fit it, so the gallery does not offer it either.
    if (!level || !LevelFitsBoard(*level, &error)) {
        Log::Warning("gallery: " + name + (text ? " is unreadable (" + error + ")" : std::string(" not found")) +
                     "; its item stays empty and locked");
        return false;
    }
    // A level of 20 x 24 cells gives 60 x 72 pixels, and for puzzle 5 the sprite name
    // "map_5_60x72". No group is passed, so no cell is greyed.
    const int width = PixelsPerCell * level->xCount;
    const int height = PixelsPerCell * level->yCount;
    auto sprite = DrawPuzzlePicture(level->layers[0], level->xCount, level->yCount, PixelsPerCell, std::nullopt,
                                    "map_" + std::to_string(index) + "_" + std::to_string(width) + "x" +
                                        std::to_string(height));
    if (!sprite) {
        return false;
    }
    // A missing image is no failure: the result tells whether the puzzle could be drawn, which
    // decides if it may be unlocked.
    if (image) {
        image->SetSprite(std::move(sprite));
    }
    return true;
}

bool PuzzlesView::Completed(int index)
{
    // Read without making records: a puzzle in play keeps a reference into the list.
    const DataCenter* data = DataCenter::instance;
    // Refusing negative positions lets callers ask about the puzzle before the first one and get
    // false.
    if (!data || index < 0) {
        return false;
    }
    for (const Puzzle& puzzle : data->ipuzzles.puzzles) {
        if (puzzle.id == index) {
            return puzzle.cp;
        }
    }
    return false;
}

bool PuzzlesView::Unlocked(int index) const
{
    // An undrawable puzzle stays locked even if the records call it completed.
    if (index < 0 || (index < static_cast<int>(readable_.size()) && !readable_[static_cast<std::size_t>(index)])) {
        return false;
    }
    return Completed(index) || index == 0 || Completed(index - 1);
}

int PuzzlesView::PageCount() const
{
    // Rounds up: 16 items make one page, 17 make two. An empty gallery still counts one, which
    // keeps the clamp in ShowPage valid.
    return std::max(1, (static_cast<int>(objs.size()) + ItemsPerPage - 1) / ItemsPerPage);
}

void PuzzlesView::ShowPage(int p)
{
    page = std::clamp(p, 0, PageCount() - 1);
    for (std::size_t i = 0; i < objs.size(); ++i) {
        GameObject& entry = objs[i]->gameObject();
        const bool shown = PageOf(static_cast<int>(i)) == page;
        // Only an item coming into view is reset to full size; one already visible keeps its
        // pop-in running.
        if (shown && !entry.activeSelf()) {
            Tweens::Kill(entry);
            objs[i]->SetLocalScale({1, 1, 1});
        }
        entry.SetActive(shown);
    }
    if (btnPrev) {
        btnPrev->SetActive(page > 0);
    }
    if (btnNext) {
        btnNext->SetActive(page < PageCount() - 1);
    }
    if (pageTxt) {
        pageTxt->SetText(Format("{0}/{1}", page + 1, PageCount()));
    }
}

void PuzzlesView::ListenForItem(GameObject* target, int index)
{
    auto* button = target ? target->GetComponent<Button>() : nullptr;
    if (!button) {
        return;
    }
    WeakRef<PuzzlesView> self(this);
    button->onClick.AddListener([self, index] {
        // A swipe that began and ended on one item turns the page; it opens nothing.
        Vec2 moved = Input::pointerPosition() - Input::pressPosition();
        // The distance counts in every direction, so a drag up or down is no tap either.
        if (self && std::hypot(moved.x, moved.y) <= Input::TapSlopPixels()) {
            self->ClickItem(index);
        }
    });
}

int PuzzlesView::SwipeDirection()
{
    if (!Input::GetPointerUp()) {
        return 0;
    }
    Vec2 moved = Input::pointerPosition() - Input::pressPosition();
    // The threshold is in canvas units and the pointer in pixels: at a scale factor of 0.5, 150
    // units are 75 pixels.
    float least = SwipeLength * Canvas::ScaleFactor();
    // The movement must be at least twice as wide as it is high: 200 across passes with 90 up, but
    // not with 110.
    if (std::abs(moved.x) < least || std::abs(moved.x) < 2 * std::abs(moved.y)) {
        return 0;
    }
    return moved.x < 0 ? 1 : -1;
}

void PuzzlesView::Update()
{
    int direction = SwipeDirection();
    // Checked here so that a swipe past either end makes no sound.
    if (direction > 0 && page < PageCount() - 1) {
        ClickNextPage();
    } else if (direction < 0 && page > 0) {
        ClickPrevPage();
    }
}

void PuzzlesView::ClickPrevPage()
{
    SoundManager::PlaySound("Button");
    ShowPage(page - 1);
}

void PuzzlesView::ClickNextPage()
{
    SoundManager::PlaySound("Button");
    ShowPage(page + 1);
}

void PuzzlesView::RefreshUI()
{
    if (btnBack) {
        btnBack->SetActive(true);
    }
    ShowPage(page);
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const int index = static_cast<int>(i);
        Transform* entry = objs[i];
        if (auto* icon = PartOf<Image>(entry, "Icon")) {
            icon->SetColor(Completed(index) ? Color::White() : Color::Black());
        }
        const bool unlocked = Unlocked(index);
        if (GameObject* locked = Part(entry, "locked")) {
            locked->SetActive(!unlocked);
        }
        GameObject* btn = Part(entry, "ClickItem" + std::to_string(index + 1));
        if (!btn) {
            continue;
        }
        btn->SetActive(unlocked);
        if (Image* background = ButtonImage(btn); background && unlocked) {
            // The puzzle before decides the background, not this one. The first puzzle asks about
            // -1, gets false and so uses [0].
            background->SetSprite(spBack[Completed(index - 1) ? 1 : 0]);
        }
    }
}

void PuzzlesView::ClickItem(int index)
{
    // Needed because the picture stays tappable on a locked item; only the play button is hidden
    // there.
    if (!Unlocked(index)) {
        return;
    }
    SoundManager::PlaySound("Button");
    GamePuzzleView* screen = GamePuzzleView::instance;
    if (!screen) {
        return;
    }
    // The gallery closes first, so that a puzzle that cannot open can bring home back.
    Hide();
    // The screen is activated before Show, which takes the puzzle's number from 1.
    screen->gameObject().SetActive(true);
    screen->Show(index + 1);
}

void PuzzlesView::ClickClose()
{
    SoundManager::PlaySound("Button");
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->homeView : nullptr);
    Hide();
}

} // namespace tw
