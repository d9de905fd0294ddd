/*
 * Loads one table of texts and answers lookups from it. Awake takes the system language and
 * publishes the component's file list, then Init picks a file, reads it into the shared table and
 * passes the advert texts on. The table and the list are static, so Init and Get need no
 * component. Refresh only calls the listeners and reloads nothing.
 */
#include "src/kit/LocalInit.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/services/PlaceholderAdvert.h"

namespace tw {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view FallbackFile = "Language_En";

// Splits on every occurrence of `separator`; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The tail is pushed even when empty, so the result has at least one piece; "k==a==b" gives
    // "k", "a" and "b".
    pieces.push_back(text.substr(from));
    return pieces;
}

} // namespace

std::size_t ReadLanguageText(std::string_view text, LanguageTable& into)
{
    // Left in place, the mark would become part of the first key and lookups of that key would
    // miss.
    if (text.substr(0, Bom.size()) == Bom) {
        text.remove_prefix(Bom.size());
    }
    if (!text.empty() && text.find("\r\n") == std::string_view::npos) {
        Log::Warning("语言文件没有 CRLF 换行，整个文件按一行读取");
    }
    std::size_t added = 0;
    for (std::string_view line : Split(text, "\r\n")) {
        // A closing "\r\n" leaves an empty last piece, which lands here.
        if (line.empty()) {
            continue;
        }
        auto pieces = Split(line, "==");
        if (pieces.size() < 2) {
            continue;
        }
        if (!into.emplace(std::string(pieces[0]), std::string(pieces[1])).second) {
            Log::Error(Format("语言文件有重复的键：{0}，后面的内容没有读取", pieces[0]));
            break;
        }
        ++added;
    }
    return added;
}

void LocalInit::Awake()
{
    // There is no editor build: the language is always the system's (or --language's).
    language = SystemInfo::Language();
    // Must come before Init, which searches _cfgs and not cfgs.
    _cfgs = cfgs;
    Init(language, false);
}

void LocalInit::Init(SystemLanguage lan, bool reset)
{
    if (reset) {
        maps.clear();
    }
    // A load that added no entries leaves the table empty, so the next call tries again.
    if (!maps.empty()) {
        return;
    }
    language = lan;
    Log::Info(Format("语言：{0}", SystemLanguageName(lan)));
    std::string fileName(FallbackFile);
    for (const auto& item : _cfgs) {
        if (item.language == lan) {
            fileName = item.fileName;
            break;
        }
    }
    auto text = Resources::Instance().LoadText("lang/" + fileName);
    if (!text) {
        Log::Error(Format("没有找到语言文件：lang/{0}，文字将为空", fileName));
        return;
    }
    // The table has to be filled before the Get calls below, which read from it.
    ReadLanguageText(*text, maps);
    // The stand-in adverts speak the player's language too.
    PlaceholderAdvert::SetTexts({Get("AdAppOpen"), Get("AdInterstitial"), Get("AdRewarded"), Get("AdEndsIn"),
                                 Get("AdFinished"), Get("AdRewardIn"), Get("AdRewardGranted")});
}

std::string LocalInit::Get(std::string_view key)
{
    auto it = maps.find(key);
    return it == maps.end() ? std::string() : it->second;
}

void LocalInit::Refresh() { actionRefresh.Invoke(); }

} // namespace tw
