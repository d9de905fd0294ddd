#include "src/screens/level/GamePuzzleView.h"

#include "engine/core/SingleInstance.h"
#include "engine/ui/Image.h"
#include "src/kit/SoundManager.h"
#include "src/screens/level/PuzzlePicture.h"

namespace tw {

void GamePuzzleView::Awake() { ClaimInstance(instance, *this); }

void GamePuzzleView::OnDestroy() { ReleaseInstance(instance, *this); }

void GamePuzzleView::Show(int index)
{
    // A countdown of the previous puzzle ends here.
    StopAllRoutines();
    if (!InitMap(index)) {
        return;
    }
    RefreshUI();
    SoundManager::PlayMusic("bg_puzzle");
}

bool GamePuzzleView::InitMap(int index)
{
    ResetScreen("CHALLENGE", index);
    // The last puzzle's picture may still be set: nothing shows until this one is drawn.
    if (miniImage) {
        miniImage->SetColor(Color::Clear());
    }
    BoardControl* control = Board("puzzle " + std::to_string(index));
    if (!control) {
        return false;
    }
    return OpenLevelOrGoHome(*control, Config::GameModel::Puzzle, index);
}

// Runs for every group built: each adds one more reminder until the next Show.
void GamePuzzleView::OnMapInited()
{
    OfferMechanicCard();
    StartRoutine("CheckIdleTime", CheckIdleTime());
}

void GamePuzzleView::DrawMini() { DrawImage(miniImage); }

void GamePuzzleView::DrawImage(Image* image)
{
    const BoardControl* control = Board("the picture");
    const MapLayer* layer = control ? control->GetLayerData() : nullptr;
    if (!image || !layer) {
        return;
    }
    const BoardProgress shown = control->Progress();
    const int width = PixelsPerCell * shown.xCount;
    const int height = PixelsPerCell * shown.yCount;
    auto sprite = DrawPuzzlePicture(*layer, shown.xCount, shown.yCount, PixelsPerCell, control->GetNowGroup(),
                                    "map_" + std::to_string(width) + "x" + std::to_string(height));
    if (!sprite) {
        return;
    }
    image->SetSprite(std::move(sprite));
    image->SetColor(Color::White());
}

} // namespace tw
