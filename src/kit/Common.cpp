/*
 * Stateless helpers for number and time texts, random picks, byte and URL conversions, and a few
 * calls into the engine. The money text takes two steps: FormatMoney picks the unit and scales the
 * number, then OneDecimal rounds it in integer arithmetic.
 */
#include "src/kit/Common.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/SystemInfo.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>

#include <malloc.h>

namespace tw {
namespace {

// The C# "0.#" pattern on a float: the value is first written with the float's 7 significant
// digits and that decimal text is rounded half away from zero, so 1.25f gives "1.3".
std::string OneDecimal(float value)
{
    char buffer[32];
    // One digit, six decimals and an exponent: 1.25 becomes "1.250000e+00", so digits is 1250000,
    // the exponent 0 and the shift 5, and (1250000 + 50000) / 100000 gives 13 tenths.
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    std::string_view text(buffer);
    std::int64_t digits = 0;
    // Collects the digits without the point. A minus sign is dropped too, so the value must not be
    // negative; FormatMoney clamps to 0 before calling.
    for (char c : text.substr(0, text.find('e'))) {
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
        }
    }
    int exponent = std::atoi(buffer + text.find('e') + 1);
    // digits × 10^(exponent − 6) is the value; we want it in tenths.
    int shift = 5 - exponent;
    std::int64_t tenths = digits;
    if (shift > 0) {
        std::int64_t scale = 1;
        for (int i = 0; i < shift; ++i) {
            scale *= 10;
        }
        tenths = (digits + scale / 2) / scale;
    } else {
        for (int i = 0; i < -shift; ++i) {
            tenths *= 10;
        }
    }
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out += "." + std::to_string(tenths % 10);
    }
    return out;
}

} // namespace

void Common::Vibrate()
{
    try {
        SystemInfo::Vibrate();
    } catch (const std::exception&) {
        Log::Error("震动出错...");
    }
}

std::string Common::Platform() { return std::string_view(SystemInfo::Platform()) == "Web" ? "web" : "win"; }

std::string Common::GetRandomCode(int min, int max)
{
    if (min <= 0) {
        return {};
    }
    int length = Random::Range(min, max);
    std::string code;
    code.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        code += strs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(strs.size())))];
    }
    return code;
}

std::string Common::FormatMoney(int num)
{
    if (num < 0) {
        num = 0;
    }
    if (num < 1000) {
        return std::to_string(num);
    }
    // The thresholds and factors are the game's own: billions start at 100 million (1e-8).
    float value = static_cast<float>(num);
    if (num < 1000000) {
        return OneDecimal(value * 0.001f) + "K";
    }
    // 12345678 scales to about 12.345678, rounds to 123 tenths and reads "12.3M".
    if (num < 100000000) {
        return OneDecimal(value * 1e-6f) + "M";
    }
    return OneDecimal(value * 1e-8f) + "B";
}

std::vector<int> Common::RandomList(int sourceLen, int getLen)
{
    if (getLen > sourceLen) {
        getLen = sourceLen;
    }
    std::vector<int> pool;
    for (int i = 0; i < sourceLen; ++i) {
        pool.push_back(i);
    }
    std::vector<int> picked;
    for (int i = 0; i < getLen; ++i) {
        auto at = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        picked.push_back(pool[at]);
        // Removing the drawn index keeps the picks distinct: from {0, 1, 2, 3} position 1 picks 1,
        // and position 1 again then picks 2. The cap on getLen keeps the pool from running out.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

std::string Common::DoubleToDecimal(double value) { return Format("{0:F}", value); }

std::int64_t Common::GetNowTimeSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Common::GetNowTimeMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Common::FormatTime(std::int64_t num)
{
    if (num <= 0) {
        return "00:00:00";
    }
    // Whole days are dropped by the % 24: 90061 s is 25 h 1 min 1 s and reads "01:01:01".
    return Format("{0:D2}:{1:D2}:{2:D2}", num / 3600 % 24, num / 60 % 60, num % 60);
}

std::vector<std::uint8_t> Common::UTF8Bytes(std::string_view str) { return {str.begin(), str.end()}; }

std::string Common::UTF8String(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

void Common::DestroyAllChild(Transform* parent)
{
    if (!parent) {
        return;
    }
    // The index walk needs Destroy to leave the child list unchanged until the loop is over; a
    // list that shrank at once would make it skip every second child.
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject::Destroy(&parent->GetChild(i)->gameObject());
    }
}

// There is no collector; the nearest thing is handing freed heap pages back to the system.
void Common::GCClear()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

// Clips still held by a player stay alive through their own references.
void Common::UnloadUnusedAssets() { ClipLibrary::Instance().Clear(); }

std::string Common::EscapeURL(std::string_view url)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // Read as unsigned so that bytes from 0x80 up stay positive; as negative values they would
    // index hex out of range. Multi-byte UTF-8 goes byte by byte: "é" is 0xC3 0xA9 and becomes
    // "%c3%a9".
    for (unsigned char c : url) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            // A literal '+' in the input takes the branch below and becomes "%2b", so it stays
            // distinct from a space.
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<Sprite> Common::TextureToSprite(const std::shared_ptr<Texture>& texture)
{
    if (!texture) {
        Log::Error(Format("TextureToSprite ERROR:{0}", "no texture"));
        return nullptr;
    }
    return Sprite::Create(texture, 0.5f, 0.5f);
}

} // namespace tw
