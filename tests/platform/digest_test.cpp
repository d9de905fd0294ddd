/*
 * Checks MD5 and SHA-1 hex digests against known values, for text in memory and for files.
 */
#include "engine/platform/Digest.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

using namespace tw;

TEST(Digest, KnownVectorsIncludingTheEmptyText)
{
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Sha1Hex("The quick brown fox jumps over the lazy dog"), "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The explicit length keeps the zero byte; a view made from the bare literal would be empty.
    EXPECT_EQ(Sha1Hex(std::string_view("\0", 1)), "5ba93c9db0cff93f52b521d7420e43f6eda2784f") << "bytes, not a C string";
}

TEST(Digest, AFileIsReadWholeAndAMissingOneGivesNothing)
{
    test::TempDir dir;
    dir.Write("fox.txt", "The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(Md5FileHex(dir.Path() / "fox.txt"), "9e107d9d372bb6826bd81d3542a419d6");
    // No value, and not the digest of empty input, tells a caller that nothing could be read.
    EXPECT_EQ(Md5FileHex(dir.Path() / "missing.txt"), std::nullopt);
    EXPECT_EQ(Md5FileHex(dir.Path()), std::nullopt) << "a folder is not a file";
}
