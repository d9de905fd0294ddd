#include "src/screens/meta/EconomyInspector.h"

#include "engine/platform/Inspector.h"
#include "src/screens/meta/BuyItemView.h"

namespace tw {

void RegisterEconomyInspector()
{
    Inspector::AddSection("shop", [] {
        if (BuyItemView* shop = BuyItemView::instance) {
            return shop->Dump();
        }
        json::Value closed = json::Value::object();
        closed["open"] = false;
        return closed;
    });
}

} // namespace tw
