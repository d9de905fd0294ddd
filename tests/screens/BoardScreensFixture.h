/*
 * Puts the real normal and puzzle level screens around a test board, with recording dialogs in
 * place of the complete, revive, fail and home views. The base SetUp has to run first because the
 * board is dereferenced right after it. The ViewManager must then exist before the dialogs, which
 * are hung under its instance and written into its fields, where code that opens a view through
 * the manager finds them.
 */
#pragma once

#include "src/kit/LogicManager.h"
#include "src/kit/ViewManager.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/top/GameBoardHost.h"
#include "tests/board/BoardFixture.h"

namespace tw::test {

// A dialog that remembers when it was opened.
class RecordingView : public ViewBase, public RecordingDialog {
public:
    void OnShow() override { RecordingDialog::Open(); }
};

// A main scene cut down to the board, its screens, the profile and the game's host.
class BoardScreensTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        GameBoardHost::Attach(*board);
        auto* logic = GameObject::Create("LogicManager");
        logic->AddComponent<LogicManager>();

        auto* views = GameObject::Create("views");
        auto* manager = views->AddComponent<ViewManager>();
        normalView = GameObject::Create("GameNormalView", &views->transform())->AddComponent<GameNormalView>();
        puzzleView = GameObject::Create("GamePuzzleView", &views->transform())->AddComponent<GamePuzzleView>();
        complete = AddDialog("LevelCompleteView", &manager->levelCompleteView);
        revive = AddDialog("LevelReviveView", &manager->levelReviveView);
        fail = AddDialog("LevelFailView", &manager->levelFailView);
        home = AddDialog("HomeView", &manager->homeView);
        manager->gameNormalView = normalView;
        manager->gamePuzzleView = puzzleView;
        normalView->board = board;
        puzzleView->board = board;
    }

    // Creates a hidden dialog and stores it in the manager's field that `slot` points to. The same
    // object is returned with its own type, so a test can read what it recorded, which a ViewBase
    // pointer would not show.
    RecordingView* AddDialog(const char* name, ViewBase** slot)
    {
        auto* object = GameObject::Create(name, &ViewManager::instance->transform());
        auto* view = object->AddComponent<RecordingView>();
        object->SetActive(false);
        *slot = view;
        return view;
    }

    // Null until SetUp has run; both are given the same board as the tests use.
    GameNormalView* normalView = nullptr;
    GamePuzzleView* puzzleView = nullptr;
};

} // namespace tw::test
