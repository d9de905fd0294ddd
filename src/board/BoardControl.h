#pragma once

#include "src/board/MapClass.h"
#include "src/board/PauseReasons.h"
#include "src/profile/Config.h"

#include <functional>
#include <string>

namespace tw {

struct MapBlocks;

// What a level screen shows of the board in play.
struct BoardProgress {
    int needmatch = 0;
    int needmatchTotal = 0;
    bool isGameing = false;
    bool isReady = false;
    Config::GameModel gameModel = Config::GameModel::Normal;
    int nowLayerIndex = 0;
    int xCount = 0, yCount = 0;
    // The pitch of one cell, in world units.
    float size = 0;
};

// What the screens may ask of the board: to hold it still for a reason, the level's way in and
// out, the aids, and the idle clock. The scene that builds the screens hands it to them; they
// never write the board's fields.
class BoardControl {
public:
    virtual ~BoardControl() = default;

    // The board is paused while any reason holds: every pauser resumes only its own.
    virtual void Pause(PauseReason reason) = 0;
    virtual void Resume(PauseReason reason) = 0;
    virtual bool IsPaused() const = 0;

    // Builds the level of that mode; false (and nothing opened) when its file is missing or
    // unusable.
    virtual bool OpenLevel(Config::GameModel mode, int index) = 0;
    virtual void ExitGame() = 0;
    virtual void Replay() = 0;
    // Time or moves ran out: the revive dialog while revives remain, else the fail dialog.
    virtual void ShowReview() = 0;
    virtual BoardProgress Progress() const = 0;
    virtual const MapClass& Level() const = 0;
    virtual const MapLayer* GetLayerData() const = 0;
    virtual int GetNowGroup() const = 0;

    // The aids.
    virtual void SwapTwo() = 0;
    virtual void SetAutoStep(bool on) = 0;
    virtual bool IsAutoStep() const = 0;
    virtual void Revivew() = 0;
    // A rewarded advert was watched: the count of moves to the next interstitial starts over.
    virtual void RewardWatched() = 0;
    // Sends the camera to `block` (the hint's hole when none) and marks it; false when it will
    // not go (the last search is still cooling down), and `completion` then never runs.
    virtual bool LookHoleWithoutKey(MapBlocks* block, std::function<void()> completion) = 0;

    // What the tutorial's guide points at and plays.
    virtual MapBlocks* GetBlock(int x, int y) = 0;
    virtual void ClickItem(MapBlocks* block, bool playerTap) = 0;
    virtual MapBlocks* GetHoleWithOutKey() = 0;
    virtual MapBlocks* GetKeyByHoleColor(const std::string& color) = 0;
    virtual MapBlocks* GetDifferentKey() = 0;
    virtual MapBlocks* GetRainbow() = 0;

    // The idle clock: the last time the player touched the board or an aid.
    virtual void NoteActivity() = 0;
    virtual float IdleSince() const = 0;
};

} // namespace tw
