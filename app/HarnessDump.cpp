/*
 * Collects the engine's state and the game's registered sections into one JSON object, built
 * afresh on each call. The engine's values go in first and the sections are laid over them, an
 * order that lets a section win over a built-in value of the same name.
 */
#include "app/HarnessDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIQuery.h"

namespace tw {
namespace {

json::Value ShownScreens()
{
    json::Value names = json::Value::array();
    for (Canvas* canvas : Canvas::All()) {
        for (const auto& child : canvas->gameObject().children()) {
            if (child->activeSelf()) {
                names.push_back(child->name());
            }
        }
    }
    return names;
}

json::Value Labels()
{
    json::Value labels = json::Value::array();
    for (const auto& label : UIQuery::ActiveLabels()) {
        // The nested braces make an object with the keys "path" and "text", not an array of pairs.
        labels.push_back({{"path", label.path}, {"text", label.text}});
    }
    return labels;
}

} // namespace

json::Value BuildDump()
{
    json::Value dump = json::Value::object();
    dump["time"] = Time::timeExact;
    dump["frame"] = Time::frameCount;
    dump["clock"] = FormatIsoDateTime(Clock::Now());
    dump["screens"] = ShownScreens();
    dump["labels"] = Labels();
    // The empty values keep the key present when no section supplies it, so an expect on /toasts
    // compares with [] instead of finding nothing there.
    dump["toasts"] = json::Value::array();
    dump["prefs"] = Prefs::Instance().Dump();
    dump["log"] = json::Value(Log::Recent());
    dump["analytics"] = json::Value::array();
    dump["board"] = json::Value::object();
    dump["profile"] = json::Value::object();
    for (const auto& name : Inspector::SectionNames()) {
        // A section that yields no value leaves what was written above in place.
        if (auto section = Inspector::ReadSection(name)) {
            dump[name] = std::move(*section);
        }
    }
    return dump;
}

} // namespace tw
