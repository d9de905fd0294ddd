/*
 * Registers an inspector command that opens a level through its own screen, and a section that
 * reports two texts of the normal screen. The command checks its arguments, then the screen and
 * its board, and only then closes the views in the way and shows the level. Whether that worked is
 * read back from the board's progress. A refusal comes back as a reply with a message.
 */
#include "src/screens/level/LevelInspector.h"

#include "engine/platform/Inspector.h"
#include "engine/ui/Text.h"
#include "src/kit/ViewBase.h"
#include "src/kit/ViewManager.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/meta/BuyItemView.h"

#include <charconv>

namespace tw {

namespace {

// from_chars stops at the first character that does not fit, so the test on end is what refuses
// "12a". Empty text and numbers too large for an int fail through ec.
bool ParseInt(const std::string& text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

InspectorReply OpenLevel(const std::vector<std::string>& args)
{
    int index = 0;
    // The size test stands first because the others read args[0] and args[1], and ParseInt fills
    // index before it is compared with 1.
    if (args.size() != 2 || (args[0] != "normal" && args[0] != "puzzle") || !ParseInt(args[1], index) || index < 1) {
        return {false, "usage: level normal|puzzle N (N from 1)"};
    }
    LevelViewBase* view = nullptr;
    if (args[0] == "normal") {
        view = GameNormalView::instance;
    } else {
        view = GamePuzzleView::instance;
    }
    if (!view) {
        return {false, "no " + args[0] + " level screen"};
    }
    BoardControl* board = view->board.Get();
    if (!board) {
        return {false, "no board in this scene"};
    }
    // The way the home screen or the gallery opens it: what is open over or beside the board
    // closes first. The shop closes its own way, which lets the level's timer run again.
    if (BuyItemView* shop = BuyItemView::instance; shop && shop->gameObject().activeSelf()) {
        shop->Close();
    }
    if (ViewManager* views = ViewManager::instance) {
        // Only the other mode's screen is hidden; the wanted one is about to be shown.
        ViewBase* otherLevel = args[0] == "normal" ? views->gamePuzzleView : views->gameNormalView;
        for (ViewBase* other : {views->homeView, views->puzzlesView, otherLevel}) {
            if (other && other->gameObject().activeSelf()) other->Hide();
        }
    }
    view->gameObject().SetActive(true);
    if (args[0] == "normal") {
        GameNormalView::instance->Show(index);
    } else {
        GamePuzzleView::instance->Show(index);
    }
    if (!board->Progress().isGameing) {
        return {false, "level " + args[0] + " " + args[1] + " could not be opened"};
    }
    return {true, {}, 0};
}

json::Value NormalViewJson()
{
    json::Value out = json::Value::object();
    const GameNormalView* view = GameNormalView::instance;
    // Both keys are present in the section even without a screen or label; the text is then empty.
    out["layerCounter"] = view && view->layerCounter ? view->layerCounter->text() : "";
    out["timer"] = view && view->timeoutTxt ? view->timeoutTxt->text() : "";
    return out;
}

} // namespace

void RegisterLevelInspector()
{
    Inspector::AddCommand("level", OpenLevel);
    Inspector::AddSection("normalView", NormalViewJson);
}

} // namespace tw
