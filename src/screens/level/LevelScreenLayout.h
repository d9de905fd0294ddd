#pragma once

#include <string>
#include <string_view>

namespace tw {

class GameObject;
class LevelViewBase;
class Text;
class Transform;

// Canvas units from the canvas's top edge to the bottom of the level screens' top bar, and
// from its bottom edge to the top of the aids bar: the board plays between them.
constexpr float LevelTopBarHeight = 320;
constexpr float LevelAidsBarHeight = 330;

// The frame both level screens share, laid over the board: pause, title and progress on top,
// the out-of-moves notice under them, the aids at the bottom. The middle stays clear so the
// board shows through. Fills in the view's references.
void BuildLevelFrame(LevelViewBase& view, GameObject* root);

// A label that shows the text of a localisation key (and follows a language refresh).
Text* LocalisedLabel(const std::string& name, Transform* parent, std::string_view key, float fontSize, bool bold);
void Localise(Text* label, std::string_view key);

} // namespace tw
