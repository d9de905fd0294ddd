#pragma once

#include "engine/core/GameObject.h"
#include "src/kit/ViewBase.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

class Image;
class Text;
class Transform;
struct Sprite;

// The gallery of puzzle levels: one thumbnail per puzzle, a black silhouette until the puzzle is
// completed and its picture in colour after. A puzzle can be played when it is the first, when
// it is completed, or when the one before it is completed.
class PuzzlesView : public ViewBase {
public:
    static inline PuzzlesView* instance = nullptr;
    // Thumbnail pixels along each side of a cell.
    static constexpr int PixelsPerCell = 3;

    Transform* parent = nullptr;
    // Builds one item: "Icon" (the thumbnail), "btn" (its play button), "TextIndex", "locked".
    GameObject::Template item;
    // The play button's background: [0] for the first puzzle or after a puzzle not completed,
    // [1] right after a completed one.
    std::array<std::shared_ptr<Sprite>, 2> spBack;
    GameObject* btnBack = nullptr;
    std::vector<Transform*> objs;
    bool inited = false;
    // The gallery shows its items a page at a time, with buttons to the pages before and after.
    static constexpr int ItemsPerPage = 16;
    int page = 0;
    GameObject* btnPrev = nullptr;
    GameObject* btnNext = nullptr;
    Text* pageTxt = nullptr;

    static PuzzlesView* Build(Transform* canvas);

    void OnShow() override;
    // False when puzzle `index` (from 1) has no readable file: the image is left empty.
    bool DrawImage(int index, Image* image);
    void RefreshUI();
    void ClickItem(int index);
    void ClickClose();
    void ClickPrevPage();
    void ClickNextPage();
    int PageCount() const;

    // Position from 0. Whether the puzzle is completed, and whether it can be played.
    static bool Completed(int index);
    bool Unlocked(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    // A swipe across the gallery turns its page, as the page buttons do.
    void Update() override;

private:
    // Canvas units a finger must travel sideways for a swipe.
    static constexpr float SwipeLength = 150;
    // At the release of a swipe: 1 towards the next page (finger to the left), -1 back, else 0.
    static int SwipeDirection();
    // Opens puzzle `index` when `target`, a button of its item, is tapped.
    void ListenForItem(GameObject* target, int index);
    Routine Init();
    // Shows the items of page `p` (clamped) and hides the others.
    void ShowPage(int p);
    static int PageOf(int index) { return index / ItemsPerPage; }

    // Per item: its picture could be drawn.
    std::vector<bool> readable_;
};

} // namespace tw
