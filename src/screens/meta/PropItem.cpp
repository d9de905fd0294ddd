/*
 * Keeps a counter label equal to one profile amount by listening to the profile's notifications
 * while enabled.
 */
#include "src/screens/meta/PropItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/kit/Common.h"
#include "src/profile/DataCenter.h"

namespace tw {

PropItem* PropItem::Attach(Text& label, Config::PropType type)
{
    auto* item = label.gameObject().AddComponent<PropItem>();
    item->pType = type;
    item->label = &label;
    // If OnEnable runs inside AddComponent, the label is still null and that refresh returns
    // early, so the first text is written here.
    item->RefreshUI();
    return item;
}

void PropItem::OnEnable()
{
    notifyId_ = DataCenter::notify.Add([this] { RefreshUI(); });
    if (DataCenter::instance) {
        // Catches up on changes made while the component was disabled and not listening.
        RefreshUI();
    }
}

void PropItem::OnDisable()
{
    DataCenter::notify.Remove(notifyId_);
    notifyId_ = 0;
}

void PropItem::RefreshUI()
{
    const DataCenter* data = DataCenter::instance;
    if (!data || !label) {
        return;
    }
    using P = Config::PropType;
    int value = 0;
    switch (pType) {
    case P::Coin: value = data->coin; break;
    case P::Ticket: value = data->ticket; break;
    case P::Swap: value = data->swap; break;
    case P::AutoStep: value = data->autoStep; break;
    default: return;
    }
    label->SetText(Common::FormatMoney(value));
}

} // namespace tw
