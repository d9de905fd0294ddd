#pragma once

#include "engine/core/Component.h"
#include "src/board/BoardHost.h"

namespace tw {

class MapManager;

// The board's host in the game: the level screens and the dialogs of the main scene, and the
// game's services. It lives on the board's own object, so it lasts exactly as long as the board.
class GameBoardHost : public Component, public BoardHost {
public:
    // Puts a host on `board`'s object and wires the board to it.
    static GameBoardHost* Attach(MapManager& board);

    BoardScreen* Screen(Config::GameModel mode) override;

    void OpenLevelComplete() override;
    void OpenLevelRevive() override;
    void OpenLevelFail() override;
    void CloseLevelResults() override;
    void OpenHome() override;

    const Tunables& Tunable() const override;
    const ISkin& Skins() const override;
    void PlaySound(std::string_view name) override;
    void ShowLocalisedTip(std::string_view key) override;
    void ShowInsert() override;
    void ShowReward(std::function<void()> reward) override;
    void DealTask(ITask::TaskType type) override;
    void RefreshSkin(ISkin::SkinUnlockType type) override;
    void Report_Chapter(int level) override;
    void Vibrate() override;
};

} // namespace tw
