#include "src/kit/Common.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tw {
namespace {

// Every operation is one guarded block: the filesystem calls throw, the catch logs one line.
template <typename Body>
bool Guarded(std::string_view errorLine, Body body)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        Log::Error(Format(errorLine, e.what()));
        return false;
    }
}

void WriteAll(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

bool Common::FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void Common::FileDelet(const std::string& path)
{
    Guarded("FileDelet ERROR:{0}", [&] {
#if defined(_WIN32)
        // Windows may refuse to delete a file that is still open; a moved file can still go.
        if (fs::is_regular_file(path)) {
            fs::rename(path, path + ".del");
            fs::remove(path + ".del");
        }
#endif
        if (fs::is_regular_file(path)) {
            fs::remove(path);
        }
    });
}

bool Common::FileRename(const std::string& path, const std::string& newpath)
{
    return Guarded("FileRename ERROR:{0}", [&] {
        if (fs::is_regular_file(path)) {
            FileDelet(newpath);
            fs::rename(path, newpath);
        }
    });
}

void Common::DirectoryCreate(const std::string& path)
{
    Guarded("DirectoryCreate ERROR:{0}", [&] {
        auto separator = path.find_last_of("/\\");
        if (separator == std::string::npos || separator == 0) {
            return; // the working folder or the root: nothing to make
        }
        fs::path folder = path.substr(0, separator);
        if (!fs::is_directory(folder)) {
            fs::create_directories(folder);
        }
    });
}

void Common::FileWriteString(const std::string& path, std::string_view content)
{
    Guarded("FileWriteString ERROR:{0}", [&] {
        DirectoryCreate(path);
        WriteAll(path, content.data(), content.size());
    });
}

void Common::FileWriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    Guarded("FileWriteBytes ERROR:{0}", [&] {
        DirectoryCreate(path);
        WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    });
}

void Common::FileWriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    try {
        std::string text;
        for (const auto& line : lines) {
            text += line + "\n";
        }
        WriteAll(path, text.data(), text.size());
    } catch (const std::exception& e) {
        throw std::runtime_error(Format("FileWriteLines ERROR:{0}", e.what()));
    }
}

std::string Common::FileReadString(const std::string& path)
{
    if (!FileExists(path)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::optional<std::vector<std::uint8_t>> Common::FileReadBytes(const std::string& path)
{
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::string text = FileReadString(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void Common::DirectoryDelete(const std::string& path)
{
    Guarded("DirectoryDelete ERROR:{0}", [&] {
        if (fs::is_directory(path)) {
            fs::remove_all(path);
        }
    });
}

void Common::DirectoryClear(const std::string& path)
{
    Guarded("DirectoryClear ERROR:{0}", [&] {
        DirectoryDelete(path);
        DirectoryCreate(path);
    });
}

void Common::DirectoryCopy(const std::string& sourceDirectory, const std::string& targetDirectory)
{
    // Entries go under the target with this platform's separator (a literal backslash would make
    // files named "a\b" beside the target everywhere but on Windows), and each level makes its own
    // target folder first, so files of a folder without subfolders have somewhere to go.
    Guarded("拷贝文件夹异常:{0}", [&] {
        fs::create_directories(targetDirectory);
        for (const auto& entry : fs::directory_iterator(sourceDirectory)) {
            std::string target = (fs::path(targetDirectory) / entry.path().filename()).string();
            if (entry.is_directory()) {
                DirectoryCopy(entry.path().string(), target);
            } else {
                fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            }
        }
    });
}

} // namespace tw
