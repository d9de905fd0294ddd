#pragma once

#include "engine/core/Component.h"

#include <string>

namespace tw {

class Text;

// Keeps a text label showing the localised text of `key`: written when the label is shown and
// again on every language refresh while the label is active. A "\n" (backslash, n) in the text
// becomes a line break.
class LocalTxt : public Component {
public:
    Text* label = nullptr; // the Text on the same object when not set
    std::string key;

    // Puts a LocalTxt for `key` on the label's object. Screens localise their fixed labels
    // through this call (the language file check finds keys by it).
    static LocalTxt* Attach(Text& label, std::string key);

    void SetText();

protected:
    void Start() override { SetText(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int refreshListener_ = 0;
};

} // namespace tw
