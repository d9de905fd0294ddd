#include "src/kit/LocalTxt.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalInit.h"

namespace tw {

LocalTxt* LocalTxt::Attach(Text& label, std::string key)
{
    auto* local = label.gameObject().AddComponent<LocalTxt>();
    local->label = &label;
    local->key = std::move(key);
    return local;
}

void LocalTxt::SetText()
{
    if (key.empty()) {
        return;
    }
    if (!label) {
        label = gameObject().GetComponent<Text>();
    }
    if (!label) {
        return;
    }
    label->richText = true;
    label->SetText(ReplaceAll(LocalInit::Get(key), "\\n", "\n"));
}

void LocalTxt::OnEnable()
{
    // A popup opened by a click is drawn at the end of that frame, before any Start.
    SetText();
    refreshListener_ = LocalInit::actionRefresh.AddListener([this] { SetText(); });
}

void LocalTxt::OnDisable()
{
    LocalInit::actionRefresh.RemoveListener(refreshListener_);
    refreshListener_ = 0;
}

} // namespace tw
