#include <gtest/gtest.h>

#include <string>

#include "Common/MD5.h"
#include "support/TempDir.h"

namespace {

std::string md5(const std::string& s) {
    char out[33];
    GetMD5Code(s.data(), s.size(), out);
    return out;
}

// The test suite of RFC 1321, appendix A.5.
TEST(MD5, MatchesTheRfcTestSuite) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(md5("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    EXPECT_EQ(md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(MD5, PiecewiseUpdatesGiveTheWholeDigest) {
    std::string text(1000, 'x');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    MD5_CTX2 ctx;
    MD5_Init2(&ctx);
    for (size_t pos = 0, step = 1; pos < text.size(); pos += step, step = step % 70 + 7)
        MD5_Update2(&ctx, text.data() + pos, std::min(step, text.size() - pos));
    unsigned char digest[16];
    MD5_Final2(&ctx, digest);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    EXPECT_EQ(std::string(hex), md5(text));
}

TEST(MD5, FileDigestCountsItsBytesAndFailsOnAMissingFile) {
    testsupport::TempDir dir;
    std::string content(2500, '\x7f');
    std::string path = dir.write("f.bin", content);
    char out[33] = {};
    long long counter = 100;
    ASSERT_EQ(GetFileMD5Code(path.c_str(), out, &counter), 0);
    EXPECT_EQ(std::string(out), md5(content));
    EXPECT_EQ(counter, 2600);
    EXPECT_EQ(GetFileMD5Code((dir.path() + "none").c_str(), out, &counter), -1);
}

}  // namespace
