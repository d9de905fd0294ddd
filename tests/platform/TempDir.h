/*
 * Makes a uniquely named folder under the system's temporary directory, lets a test write and read
 * files in it by relative path, and deletes the whole tree when the object dies.
 */
#pragma once

#include "tests/support/SourceFiles.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace tw::test {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp fills in the six X's in place, so it needs a writable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-platform-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::filesystem::path& relative, const std::string& content) const
    {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is closed when this statement ends and can be
        // read at once.
        std::ofstream(file, std::ios::binary) << content;
    }

    std::string Read(const std::filesystem::path& relative) const { return ReadFile(path_ / relative); }

private:
    std::filesystem::path path_;
};

} // namespace tw::test
