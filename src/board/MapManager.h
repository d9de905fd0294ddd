#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "src/board/BlockMaps.h"
#include "src/board/BoardControl.h"
#include "src/board/BoardHost.h"
#include "src/board/BoardRules.h"
#include "src/board/MapClass.h"
#include "src/profile/Config.h"
#include "src/profile/Progress.h"

#include <functional>
#include <string>
#include <vector>

namespace tw {

class ScrewItem;

// The board controller: owns the level in play, builds its pieces, applies moves, advances
// layers and groups, decides win and loss, and carries out the aids.
class MapManager : public Component, public BoardControl {
public:
    static inline MapManager* instance = nullptr;

    float size = 2;
    int nowLayerIndex = 0;
    int nowGroupIndex = 0;
    int xCount = 0, yCount = 0;
    int needmatchTotal = 0;
    int needmatch = 0;
    bool isGameing = false;
    bool isReady = false;
    // Every reason the board is held still for; it runs while none holds.
    PauseReasons isGamePause;
    bool isAutoStep = false;
    // The solved puzzle's whole picture is on show, every group as pixels.
    bool isRevealing = false;
    int mapIndex = 0;
    Config::GameModel gameModel = Config::GameModel::Normal;
    int clickCount = 0;
    float idleTime = 0;
    Transform* screwParent = nullptr;
    GameObject::Template screwitem;
    Transform* cameraTrans = nullptr;
    float moveSpeed = 2.4f;
    std::vector<int> groups;
    Vec2 movex{100000, -100000};
    Vec2 movey{100000, -100000};
    Vec3 cachepos;
    Vec3 mousepos;
    // Held weakly: a cleared layer's pieces are destroyed while a selection may still name one.
    WeakRef<ScrewItem> cacheScrew;
    bool draging = false;
    bool waitmoving = false;
    bool isMouseClick = false;
    float clickTime = -1000;
    int reviewCount = 0;
    MapClass mapClass;
    Puzzle* nowPuzzle = nullptr;
    std::vector<LayerMap> layers;
    std::vector<std::string> needDealLists;
    // What the board asks of the game above it; the main scene wires it.
    WeakRef<BoardHost> host;

    // What the screens may ask (the rest of it is below, under the design's names).
    void Pause(PauseReason reason) override { isGamePause.Hold(reason); }
    void Resume(PauseReason reason) override { isGamePause.Release(reason); }
    bool IsPaused() const override { return static_cast<bool>(isGamePause); }
    bool OpenLevel(Config::GameModel mode, int index) override;
    BoardProgress Progress() const override;
    const MapClass& Level() const override { return mapClass; }
    void SetAutoStep(bool on) override { isAutoStep = on; }
    bool IsAutoStep() const override { return isAutoStep; }
    void RewardWatched() override { clickCount = 0; }
    void NoteActivity() override;
    float IdleSince() const override { return idleTime; }

    // Construction. InitMap returns false (and opens nothing) when the level file is missing
    // or unusable.
    bool InitMap(Config::GameModel mode, int index);
    void CreateNormal();
    void CreatePuzzle();
    void ResetMap();
    void StatisticsGroup();
    int GetNowGroup() const override;
    const MapLayer* GetLayerData() const override;
    LayerMap* GetMapLayer();
    MapBlocks* GetBlock(int x, int y) override;
    void RefreshUI();
    // The level screen of the mode in play, or none.
    BoardScreen* Screen();
    void RefreshLayer();
    void CheckNormalDeal();
    static std::string DealColor(const std::string& color);

    // Moves.
    void ClickItem(MapBlocks* block, bool playerTap) override;

    // Progression and level end.
    void ShowReview() override;
    void ExitGame() override;
    void Replay() override;
    void AlphaOldGroup(int g);

    // Aids.
    MapBlocks* GetHoleWithOutKey() override;
    MapBlocks* GetKeyByHoleColor(const std::string& color) override;
    MapBlocks* GetDifferentKey() override;
    MapBlocks* GetRainbow() override;
    bool FindExchange(bool exchange);
    bool SwapAutoStep();
    void SwapTwo() override;
    void ForceSwapTwo(MapBlocks* a, MapBlocks* b);
    bool LookHoleWithoutKey(MapBlocks* block, std::function<void()> completion) override;
    void Revivew() override;

    // Frozen, covered and padlocked screws.
    // The blocks of the cells in play: the layer in play, or the group in play of a puzzle.
    std::vector<MapBlocks*> BlocksInPlay();
    // Settles the mechanics after screws left `vacated` and landed in `filled` (keys already
    // moved); gives back the animations of what changed, for when the screws land.
    std::function<void()> SettleMechanics(const std::vector<MapBlocks*>& vacated,
                                          const std::vector<MapBlocks*>& filled);
    // A layer or group in play opens the padlocks whose colour starts all home.
    void OpenSatisfiedLocks();
    bool AnyLiftableInPlay();

    // Whether the pointer, since it was pressed, moved too far for the gesture to be a tap.
    bool WasDrag() const;
    // Whether the pointer is over an interface element.
    bool IsPointerOverUI() const;
    // The block whose piece this is, in the group in play of the layer in play.
    MapBlocks* BlockOf(const ScrewItem* piece);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    std::shared_ptr<MapBlocks> CreateBlock(MapItem& cell, int layerIndex);
    // A free cell was tapped with a screw lifted: it flies there if the cell takes it.
    void DropLifted(ScrewItem& liftedPiece, MapBlocks& block, bool playerTap);
    // The lifted screw flies into `block`, a free cell that takes it; the end check follows.
    void FlyInto(ScrewItem& liftedPiece, MapBlocks& block);
    // Every 50th screw placed by hand shows an interstitial and pays 10 coins.
    void PayHandPlacement();
    // Drops, with a log line, what a cell's copy names but cannot carry.
    static void KeepMechanicsThatFit(MapItem& copy);
    Routine WaitCreateNormal();
    Routine WaitCreatePuzzle();
    Routine RebuildOld(std::vector<int> oldGroups);
    Routine CheckGameFinish();
    // What the end check acts on, and how it acts on each outcome.
    BoardRules::Standing CurrentStanding() const;
    void PlayOn();
    void EndPartInPlay();
    void StartNextPart();
    void WinNormal();
    void StorePuzzleDone();
    // The win dialog, and the win reported to tasks, skins and (a normal level) analytics.
    void ReportWin();
    Routine DestroyOldLayer();
    void StartCheckGameFinish();
    void ClearIfNothingToDo();
    void MoveCamera(Vec3 target, std::function<void()> completion);
    // A cleared layer's piece flies away by `offset` and is removed when it lands.
    void FlyOff(MapBlocks& block, Vec3 offset);
    // Every piece of the layer in play flies off and is removed when it lands.
    void FlyOffLayer();
    Vec3 PointerScreenPosition() const;
    void RemoveFromDeal(const std::string& key);
    BlockMap* PlayGroup();
    void ShowMoveOut(bool show);
    void DragCamera();
    float WorldUnitsPerPixel() const;
    // A flight's landing from before the last ResetMap belongs to a board that is gone.
    bool StaleSince(int epoch) const { return epoch != buildEpoch_; }

    int buildEpoch_ = 0;

    // What the camera move under way promised to do when it arrives; a move that cuts it short
    // does it at once, so every move's completion runs exactly once.
    std::function<void()> cameraMoveDone_;
};

} // namespace tw
