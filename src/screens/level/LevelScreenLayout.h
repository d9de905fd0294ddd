#pragma once

#include <string>
#include <string_view>

namespace tw {

class GameObject;
class LevelViewBase;
class Text;
class Transform;

// The frame both level screens share, laid over the board: pause, title and progress on top,
// the out-of-moves notice under them, the aids at the bottom. The middle stays clear so the
// board shows through. Fills in the view's references.
void BuildLevelFrame(LevelViewBase& view, GameObject* root);

// A label that shows the text of a localisation key (and follows a language refresh).
Text* LocalisedLabel(const std::string& name, Transform* parent, std::string_view key, float fontSize, bool bold);
void Localise(Text* label, std::string_view key);

} // namespace tw
