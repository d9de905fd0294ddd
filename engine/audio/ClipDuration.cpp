/*
 * Finds a sound's length from a few header fields, without decoding. The file is read whole, its
 * opening tags choose the WAV or the Ogg reader, and a missing field ends in 0.
 */
#include "engine/audio/ClipDuration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tw {
namespace {

// Builds the number from its highest byte down: 0x10 0x27 gives 0x2710, or 10000. The caller
// checks that count bytes exist from at.
std::uint64_t ReadLittle(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) {
        v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return v;
}

bool Matches(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag)
{
    std::size_t n = std::strlen(tag);
    return at + n <= bytes.size() && std::memcmp(bytes.data() + at, tag, n) == 0;
}

float WavDuration(const std::vector<unsigned char>& b)
{
    std::uint64_t byteRate = 0;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint64_t size = ReadLittle(b, at + 4, 4);
        if (Matches(b, at, "fmt ") && at + 20 <= b.size()) {
            byteRate = ReadLittle(b, at + 16, 4);
        } else if (Matches(b, at, "data")) {
            // A cut-off file counts just the bytes it has. 88200 bytes at 44100 a second last 2
            // seconds.
            std::uint64_t available = b.size() - (at + 8);
            return byteRate ? static_cast<float>(static_cast<double>(std::min(size, available)) / static_cast<double>(byteRate)) : 0;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0;
}

float OggDuration(const std::vector<unsigned char>& b)
{
    // The sample rate is in the Vorbis identification header on the first page; the last
    // page's granule position is the total number of samples.
    auto head = std::search(b.begin(), b.end(), "\x01vorbis", "\x01vorbis" + 7);
    std::size_t id = static_cast<std::size_t>(head - b.begin());
    if (head == b.end() || id + 16 > b.size()) {
        return 0;
    }
    auto rate = ReadLittle(b, id + 12, 4);
    // Searching backwards makes the first match the last page. It starts 14 bytes from the end
    // because the granule position occupies bytes 6 to 13 of a page.
    for (std::size_t at = b.size() >= 14 ? b.size() - 14 : 0; rate > 0; --at) {
        if (Matches(b, at, "OggS")) {
            return static_cast<float>(static_cast<double>(ReadLittle(b, at + 6, 8)) / static_cast<double>(rate));
        }
        if (at == 0) {
            break;
        }
    }
    return 0;
}

} // namespace

float ClipDuration(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (Matches(bytes, 0, "RIFF") && Matches(bytes, 8, "WAVE")) {
        return WavDuration(bytes);
    }
    if (Matches(bytes, 0, "OggS")) {
        return OggDuration(bytes);
    }
    return 0;
}

} // namespace tw
