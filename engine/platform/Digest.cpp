/*
 * Computes MD5 and SHA-1 digests with OpenSSL. Text in memory is hashed in one call, while a file
 * is fed through a digest context piece by piece, so its size does not matter for memory. Both
 * ways end in Hex, so equal bytes give equal text.
 */
#include "engine/platform/Digest.h"

#include <array>
#include <fstream>
#include <memory>
#include <system_error>

#include <openssl/evp.h>

namespace tw {
namespace {

std::string Hex(const unsigned char* bytes, unsigned int length)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3f becomes "3f".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &length, kind, nullptr) != 1) {
        // Empty text marks a failure; a finished digest always has characters.
        return {};
    }
    return Hex(out, length);
}

} // namespace

std::string Md5Hex(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1Hex(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::optional<std::string> Md5FileHex(const std::filesystem::path& file)
{
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // The type check is needed as well, since on Linux a folder can open as a stream.
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
    std::array<char, 8192> buffer{};
    // The last, short read sets the fail state but still delivers bytes, which gcount reveals:
    // 10000 bytes arrive as 8192 and then 1808.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), out, &length);
    return Hex(out, length);
}

} // namespace tw
