#pragma once

#include "engine/core/Component.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/ActionList.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

using LanguageTable = std::map<std::string, std::string, std::less<>>;

// Reads a language file into `into`: lines end in "\r\n", each line is key==text (pieces after
// the second are dropped, lines with one piece skipped), and reading stops at the first key
// already in the table. Returns the number of entries added.
std::size_t ReadLanguageText(std::string_view text, LanguageTable& into);

// The player's language and its table of texts, chosen once when the main scene is created.
// Language files live in the assets as "lang/<fileName>".
class LocalInit : public Component {
public:
    struct LanguageItem {
        SystemLanguage language = SystemLanguage::English;
        std::string fileName;
    };
    // The languages the game ships; any other reads "Language_En".
    static inline const std::vector<LanguageItem> GameLanguages = {{SystemLanguage::English, "Language_En"},
                                                                   {SystemLanguage::Chinese, "Language_Zh"}};
    std::vector<LanguageItem> cfgs = GameLanguages;

    static inline SystemLanguage language = SystemLanguage::English;
    // Raised by Refresh: every active localised label rewrites its text.
    static inline ActionList<> actionRefresh;

    // Loads the table for `lan`; does nothing while the table holds entries, unless `reset`.
    // Before any LocalInit exists (the loading scene) it reads the game's languages.
    static void Init(SystemLanguage lan, bool reset);
    // The text of `key`, or "" when the table has none.
    static std::string Get(std::string_view key);
    static void Refresh();
    static const LanguageTable& Table() { return maps; }

protected:
    void Awake() override;

private:
    static inline LanguageTable maps;
    static inline std::vector<LanguageItem> _cfgs = GameLanguages;
};

} // namespace tw
