/*
 * Turns tagged label text into runs of one colour each. A single pass gathers plain bytes in
 * pending, while open is a stack of the colours still in force. flush writes pending out under the
 * innermost colour, so it has to run before the stack changes.
 */
#include "engine/ui/RichText.h"

namespace tw {
namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

std::optional<Color> TagColor(std::string_view value)
{
    // The length test stops a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return ParseHtmlColor(value);
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view source)
{
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        std::optional<Color> color;
        if (!open.empty()) {
            color = open.back();
        }
        // Merging equal neighbours means a tag pair around nothing doesn't split the text.
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += pending;
        } else {
            runs.push_back({pending, color});
        }
        pending.clear();
    };

    std::size_t i = 0;
    while (i < source.size()) {
        std::string_view rest = source.substr(i);
        if (rest.starts_with(CloseTag) && !open.empty()) {
            flush();
            open.pop_back();
            i += CloseTag.size();
            continue;
        }
        if (rest.starts_with(OpenTag)) {
            auto close = rest.find('>');
            if (close != std::string_view::npos) {
                if (auto color = TagColor(rest.substr(OpenTag.size(), close - OpenTag.size()))) {
                    flush();
                    open.push_back(*color);
                    i += close + 1;
                    continue;
                }
            }
        }
        // A rejected tag loses only its first byte to pending here; scanning resumes just after
        // it.
        pending.push_back(source[i]);
        ++i;
    }
    flush();
    return runs;
}

} // namespace tw
