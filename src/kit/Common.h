#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Transform;
class Texture;
struct Sprite;

// The game's toolbox: device feedback, number and time texts, random picks, digests and
// encodings, file operations that log instead of throwing, device queries. It holds no state,
// so its operations are static. Texts are UTF-8.
class Common {
public:
    struct DeviceInfoClass {
        float batteryLevel = -1;
        std::string batteryStatus;
        std::string deviceModel;
        std::string deviceName;
        std::string deviceType;
        std::string deviceUniqueIdentifier;
        std::string graphicsDeviceID;
    };

    // The alphabet of random codes.
    static constexpr std::string_view strs = "abcdefghijklmnopqrstuvwxyz0123456789";

    static void Vibrate();
    // "ios", "android", "web" or "win" (every desktop).
    static std::string Platform();

    // Length drawn from [min, max), characters from strs; empty when min <= 0.
    static std::string GetRandomCode(int min, int max);
    // "999", "1.5K", "12.3M", "21.5B": see the .cpp for the steps and their float rounding.
    static std::string FormatMoney(int num);
    // getLen distinct indices of 0 .. sourceLen-1 in draw order.
    static std::vector<int> RandomList(int sourceLen, int getLen);
    // Two decimals, fixed point.
    static std::string DoubleToDecimal(double value);

    static std::int64_t GetNowTimeSeconds();
    static std::int64_t GetNowTimeMilliseconds();
    // "hh:mm:ss" with the hour within the day; "00:00:00" for num <= 0.
    static std::string FormatTime(std::int64_t num);

    // Lowercase hexadecimal digests; empty for an empty text.
    static std::string MD5(std::string_view str);
    static std::string SHA1(std::string_view str);
    static std::string ToBase64(std::string_view input);
    // Throws std::invalid_argument on text that is not Base64.
    static std::string FromBase64(std::string_view input);
    static std::string Md5file(const std::string& file);
    static std::vector<std::uint8_t> UTF8Bytes(std::string_view str);
    static std::string UTF8String(const std::vector<std::uint8_t>& bytes);

    static void DestroyAllChild(Transform* parent);
    static void GCClear();
    static void UnloadUnusedAssets();
    static std::string EscapeURL(std::string_view url);
    static void CopyString(std::string_view str);
    static std::shared_ptr<Sprite> TextureToSprite(const std::shared_ptr<Texture>& texture);

    static bool NetAvailable();
    static bool IsWIFI();
    // 0..1, or -1 when the machine does not say (every desktop so far).
    static float GetBattery();
    static std::string GetIPAddress();
    static DeviceInfoClass GetDeviceInfo();

    // Files and folders. Failures are one error line and a neutral result, except
    // FileWriteLines, which throws std::runtime_error with its line as the message.
    static bool FileExists(const std::string& path);
    static void FileDelet(const std::string& path);
    static bool FileRename(const std::string& path, const std::string& newpath);
    // Creates the folder a file at `path` is to live in (everything before the last separator).
    static void DirectoryCreate(const std::string& path);
    static void FileWriteString(const std::string& path, std::string_view content);
    static void FileWriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static void FileWriteLines(const std::string& path, const std::vector<std::string>& lines);
    static std::string FileReadString(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> FileReadBytes(const std::string& path);
    static void DirectoryDelete(const std::string& path);
    // Leaves the folder absent and its parent present.
    static void DirectoryClear(const std::string& path);
    static void DirectoryCopy(const std::string& sourceDirectory, const std::string& targetDirectory);
};

} // namespace tw
