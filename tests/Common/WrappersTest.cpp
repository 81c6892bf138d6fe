/*
 * Checks a byte cipher and a bounded zlib inflation through round trips, worked values and failing
 * input. The cipher tests go from single bytes to buffers to whole files. They follow the key back
 * to the settings store, which is consulted on each use, so a test that changes the setting must
 * put the store and the writable path back. The inflation tests make their streams with the two
 * helpers below. They pass them to SimpleZlib::infv, which writes into the caller's vector from a
 * given offset and returns the inflated length, or -1 on failure.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Common/QZ_Aescypt.h"
#include "Common/SettingKeys.h"
#include "Common/SimpleZlib.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace {

// Shares its name with the zlib function, so the call inside needs the leading :: to reach zlib
// instead of this helper.
std::vector<uint8_t> compress(const std::vector<uint8_t>& plain) {
    // n goes in as the room available, the worst case for this input, and comes back as the length
    // really written; the resize below then cuts off the unused tail.
    uLongf n = compressBound(static_cast<uLong>(plain.size()));
    std::vector<uint8_t> out(n);
    // EXPECT and not ASSERT, because ASSERT macros return without a value and do not compile in a
    // function that returns a vector.
    EXPECT_EQ(::compress(out.data(), &n, plain.data(), static_cast<uLong>(plain.size())), Z_OK);
    out.resize(n);
    return out;
}

std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    // i * 31 alone repeats its low byte every 256 positions. The shifted term breaks that:
    // position 0 gives 0, while position 256 gives 0x00 ^ 2 = 2, so a block that lands at the
    // wrong offset shows up in a comparison.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 31) ^ (i >> 7));
    return v;
}

}  // namespace

TEST(FileCipher, DecipherUndoesEncipherForEveryByteValue) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> data = all;
    QZ_Aescypt::encipher(data.data(), data.size());
    // Without this check a cipher that changes nothing would pass the round trip.
    EXPECT_NE(data, all);
    size_t len = data.size();
    // The returned array belongs to the caller and is released with delete[].
    unsigned char* back = QZ_Aescypt::decrypt_stream(data.data(), len);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(len, 256u);
    EXPECT_EQ(std::vector<uint8_t>(back, back + len), all);
    delete[] back;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(QZ_Aescypt::decipherByte(QZ_Aescypt::encipherByte(i)), i);
}

TEST(FileCipher, DecipherSwapsHalvesThenXorsTheKey) {
    // The halves of 0x12 swapped give 0x21; with the key 0x5D the result is 0x7C. XOR first and
    // swap second would give 0xF4, so the value pins the order of the two steps.
    uint8_t b = 0x12;
    QZ_Aescypt::decipher(&b, 1);
    EXPECT_EQ(b, 0x21 ^ QZ_Aescypt::key());
}

// The key is the setting "FileCipherKey": the shipped 0x5D when missing, the set byte when given,
// the shipped one (logged) when the value is no byte.
TEST(FileCipher, KeyComesFromTheSettingWithTheShippedDefault) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    const std::string before = engine::FileUtils::getInstance()->getWritablePath();
    // The store is dropped before the path changes, so the getInstance below builds a new one
    // while the writable path is the temporary folder.
    engine::SettingsStore::destroyInstance(false);
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    struct Case {
        const char* value;
        uint8_t key;
    };
    // Values are decimal text: "51" is 0x33. "0" is a valid key that leaves only the swap of
    // halves, so it must not be taken for a missing setting. "300" and "-1" lie outside 0 to 255.
    for (const Case& c : {Case{nullptr, 0x5D}, Case{"51", 0x33}, Case{"0", 0x00}, Case{"300", 0x5D}, Case{"-1", 0x5D}}) {
        if (c.value)
            settings->setStringForKey(SettingKeys::kFileCipherKey, c.value);
        else
            settings->deleteValueForKey(SettingKeys::kFileCipherKey);
        EXPECT_EQ(QZ_Aescypt::key(), c.key) << (c.value ? c.value : "missing");
        uint8_t b = 0x12;
        QZ_Aescypt::decipher(&b, 1);
        EXPECT_EQ(b, 0x21 ^ c.key);
    }
    // Only "300" and "-1" log, once in the direct key() call and once inside decipher: 2 x 2 = 4.
    // A missing setting is silent.
    EXPECT_EQ(log.count("is not a byte; the shipped key is used"), 4);  // key() twice a case
    // The store goes before the old path returns, so the next user builds its own and finds none
    // of the keys set here.
    engine::SettingsStore::destroyInstance(false);
    engine::FileUtils::getInstance()->setWritablePath(before);
}

TEST(FileCipher, FilesRoundTripByPathAndEmptyFileStaysEmpty) {
    testsupport::TempDir dir;
    // The length 15 is given because the text holds a zero byte; built from the bare literal, the
    // string would end after 13 bytes and lose the 0 and 0xFF.
    std::string plain = dir.write("a.xml", std::string("<a x=\"\xE4\xB8\x89\"/>\n\0\xFF", 15));
    ASSERT_EQ(QZ_Aescypt::encrypt_stream(plain.c_str(), (dir.path() + "a.xb").c_str()), 1);
    ASSERT_EQ(QZ_Aescypt::decrypt_stream((dir.path() + "a.xb").c_str(), (dir.path() + "b.xml").c_str()), 1);
    EXPECT_EQ(dir.read("b.xml"), dir.read("a.xml"));
    EXPECT_NE(dir.read("a.xb"), dir.read("a.xml"));

    std::string empty = dir.write("e.xml", "");
    ASSERT_EQ(QZ_Aescypt::encrypt_stream(empty.c_str(), (dir.path() + "e.xb").c_str()), 1);
    // An empty input still has to produce an output file, so its presence is checked apart from
    // its content.
    EXPECT_TRUE(dir.exists("e.xb"));
    EXPECT_EQ(dir.read("e.xb"), "");

    // 99 is a wrong value on purpose: the call must replace it with the real length.
    size_t len = 99;
    unsigned char* whole = QZ_Aescypt::decrypt_stream(fopen((dir.path() + "a.xb").c_str(), "rb"), len);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(whole), len), dir.read("a.xml"));
    delete[] whole;
}

TEST(FileCipher, UnopenableFilesGiveMinusOneAndNoLog) {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    EXPECT_EQ(QZ_Aescypt::encrypt_stream((dir.path() + "missing").c_str(), (dir.path() + "out").c_str()), -1);
    EXPECT_FALSE(dir.exists("out"));  // not created: the output is opened only once the input is
    // An output that exists is not truncated when the input is missing (a saved file survives).
    std::string kept = dir.write("kept", "saved ranks");
    EXPECT_EQ(QZ_Aescypt::decrypt_stream((dir.path() + "missing").c_str(), kept.c_str()), -1);
    EXPECT_EQ(dir.read("kept"), "saved ranks");
    std::string in = dir.write("in", "x");
    EXPECT_EQ(QZ_Aescypt::decrypt_stream(in.c_str(), (dir.path() + "no/such/dir/out").c_str()), -1);
    // The casts pick the FILE* overloads, since a bare nullptr would also match the path versions.
    EXPECT_EQ(QZ_Aescypt::decrypt_stream(static_cast<FILE*>(nullptr), static_cast<FILE*>(nullptr)), -1);
    size_t len = 5;
    EXPECT_EQ(QZ_Aescypt::decrypt_stream(static_cast<FILE*>(nullptr), len), nullptr);
    EXPECT_EQ(len, 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Inflation, BodyOf5000BytesGrowsFourTimesPastFirstStep) {
    std::vector<uint8_t> plain = pattern(5000);
    std::vector<uint8_t> z = compress(plain);
    // Three bytes of prefix and one step of room. The vector grows a step at a time to five steps
    // and keeps that rounded size, so only the returned 5000 tells how many bytes are valid.
    std::vector<uint8_t> out(3 + SimpleZlib::kStep);
    ASSERT_EQ(SimpleZlib::infv(z.data(), static_cast<uint32_t>(z.size()), out, 3), 5000);
    EXPECT_EQ(out.size(), 3u + 5 * SimpleZlib::kStep);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), out.begin() + 3));
}

TEST(Inflation, ExactlyTheBoundInflatesOneByteMoreFails) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> atBound = compress(pattern(SimpleZlib::kMaxInflated));
    EXPECT_EQ(SimpleZlib::infv(atBound.data(), static_cast<uint32_t>(atBound.size()), out, 0),
              static_cast<int32_t>(SimpleZlib::kMaxInflated));
    std::vector<uint8_t> over = compress(pattern(SimpleZlib::kMaxInflated + 1));
    // Emptied so that the size check below measures the growth of the failing call alone.
    out.clear();
    EXPECT_EQ(SimpleZlib::infv(over.data(), static_cast<uint32_t>(over.size()), out, 0), -1);
    EXPECT_LE(out.size(), SimpleZlib::kMaxInflated + 2 * SimpleZlib::kStep);
}

TEST(Inflation, BombOfZerosStopsAtTheBound) {
    // 8 MiB of zeros shrink to a tiny stream, so the length of the input says nothing about the
    // output. The bound has to act while inflating, which the size of out confirms.
    std::vector<uint8_t> bomb = compress(std::vector<uint8_t>(8u << 20, 0));
    std::vector<uint8_t> out;
    EXPECT_EQ(SimpleZlib::infv(bomb.data(), static_cast<uint32_t>(bomb.size()), out, 0), -1);
    EXPECT_LE(out.size(), SimpleZlib::kMaxInflated + 2 * SimpleZlib::kStep);
}

TEST(Inflation, TruncatedGarbledAndEmptyStreamsFail) {
    std::vector<uint8_t> z = compress(pattern(3000));
    std::vector<uint8_t> out;
    // The last cut drops only the final byte of the checksum that ends a zlib stream. All the data
    // may be out by then, yet the stream has no proper end and must fail.
    for (size_t cut : {size_t(1), size_t(2), z.size() / 2, z.size() - 1})
        EXPECT_EQ(SimpleZlib::infv(z.data(), static_cast<uint32_t>(cut), out, 0), -1) << cut;
    std::vector<uint8_t> garbled = z;
    // The low four bits of the first header byte name the method, 8 for deflate; flipped they read
    // 7, which zlib refuses.
    garbled[0] ^= 0xFF;
    EXPECT_EQ(SimpleZlib::infv(garbled.data(), static_cast<uint32_t>(garbled.size()), out, 0), -1);
    EXPECT_EQ(SimpleZlib::infv(z.data(), 0, out, 0), -1);
    EXPECT_EQ(SimpleZlib::infv(nullptr, 5, out, 0), -1);
}

TEST(Inflation, EmptyBodyInflatesToZeroBytes) {
    std::vector<uint8_t> z = compress({});
    std::vector<uint8_t> out;
    // 0 is a success here and differs from the -1 of a zero-length input: the stream is complete
    // but holds no data.
    EXPECT_EQ(SimpleZlib::infv(z.data(), static_cast<uint32_t>(z.size()), out, 0), 0);
}
