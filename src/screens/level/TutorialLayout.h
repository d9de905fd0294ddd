#pragma once

namespace tw {

class TutorialsGame;
class Transform;

// The tutorial overlay over the whole of `parent` (the level screen), hidden until a step
// shows it.
TutorialsGame* BuildTutorial(Transform* parent);

} // namespace tw
