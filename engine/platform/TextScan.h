#pragma once

#include <string_view>

namespace tw {

// A small left-to-right reader for fixed text patterns such as dates.
class TextScan {
public:
    explicit TextScan(std::string_view text) : text_(text) {}

    // An unsigned decimal of minDigits to maxDigits digits.
    bool Number(int& out, int minDigits, int maxDigits)
    {
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        // More digits than allowed is not a number of this field.
        if (digits < minDigits || (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')) {
            return false;
        }
        out = value;
        return true;
    }

    bool Char(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Letters compared without regard to ASCII case.
    bool WordIgnoringCase(std::string_view word)
    {
        if (text_.size() - pos_ < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(text_[pos_ + i]) != Lower(word[i])) {
                return false;
            }
        }
        pos_ += word.size();
        return true;
    }

    void SkipSpaces()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    bool AtEnd() const { return pos_ == text_.size(); }

private:
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace tw
