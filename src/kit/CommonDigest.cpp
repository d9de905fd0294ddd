/*
 * Turns text and bytes into hex digests or Base64, and Base64 back into bytes. The digest calls
 * hand the hashing to the platform layer and add rules for empty text and unreadable files. The
 * two Base64 directions share one alphabet, in which a character's position is its 6-bit value. No
 * state is kept between calls.
 */
#include "src/kit/Common.h"

#include "engine/core/Log.h"
#include "engine/platform/Digest.h"

#include <stdexcept>

namespace tw {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c)
{
    auto at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

// Empty text gives an empty string, not the digest of zero bytes.
std::string Common::MD5(std::string_view str) { return str.empty() ? std::string() : Md5Hex(str); }

std::string Common::SHA1(std::string_view str) { return str.empty() ? std::string() : Sha1Hex(str); }

std::string Common::Md5file(const std::string& file)
{
    auto digest = Md5FileHex(file);
    if (!digest) {
        Log::Error("Md5file ERROR（no such file）：" + file);
        return {};
    }
    return *digest;
}

std::string Common::ToBase64(std::string_view input)
{
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < input.size(); i += 3) {
        auto n = static_cast<unsigned>(static_cast<unsigned char>(input[i])) << 16 |
                 static_cast<unsigned>(static_cast<unsigned char>(input[i + 1])) << 8 |
                 static_cast<unsigned char>(input[i + 2]);
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += Alphabet[n & 63];
    }
    // One or two bytes are left over, padded with zero bits: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (std::size_t rest = input.size() - i; rest > 0) {
        unsigned n = static_cast<unsigned>(static_cast<unsigned char>(input[i])) << 16;
        if (rest == 2) {
            n |= static_cast<unsigned>(static_cast<unsigned char>(input[i + 1])) << 8;
        }
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += rest == 2 ? Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Common::FromBase64(std::string_view input)
{
    std::string symbols;
    for (char c : input) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            symbols += c;
        }
    }
    std::size_t padding = 0;
    // Only the last two symbols may be padding; an '=' anywhere else reaches SextetOf, gets -1 and
    // throws.
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    // Counted after whitespace is dropped, so line-wrapped text passes.
    if (symbols.size() % 4 != 0) {
        throw std::invalid_argument("FromBase64: the length is not a multiple of 4");
    }
    std::string out;
    unsigned n = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols.size() - padding; ++i) {
        int sextet = SextetOf(symbols[i]);
        if (sextet < 0) {
            throw std::invalid_argument("FromBase64: not a Base64 character");
        }
        // At most 12 of these bits are still to be used, so the mask drops only bits already
        // written out.
        n = (n << 6 | static_cast<unsigned>(sextet)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(n >> bits & 0xFF);
        }
    }
    return out;
}

} // namespace tw
