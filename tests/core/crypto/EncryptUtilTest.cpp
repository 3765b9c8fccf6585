/*
 * Pins down the ciphers, digests and text forms of EncryptUtil by fixed results, by published
 * vectors and by round trips. The fixed results guard data already stored, since a change in key
 * derivation would still pass the round trips, where both directions change together. Damaged
 * input is checked last, because the functions report it in three ways: an exception, an empty
 * optional or a message as the result.
 */
#include <gmock/gmock.h>

#include "core/crypto/EncryptUtil.h"

namespace Zeb::EncryptUtil {
namespace {

using testing::StartsWith;

constexpr std::string_view KEY = "watermelons";
constexpr std::string_view IV = "blueberries";

std::string Raw(std::string_view hex) {
    const Bytes bytes = StrToHexByte(hex);
    return {bytes.begin(), bytes.end()};
}

// The expected texts come from the openssl command, given the derived keys.
TEST(EncryptUtilTest, DerivesKeysAsStoredDataNeeds) {
    // The eleven letters of KEY become sixteen characters, the length of an AES-128 key, while a
    // key of nine letters is refused.
    EXPECT_EQ(FormatByte(KEY), "D2F0ZXJTZWXVBNM=");
    EXPECT_THROW(FormatByte("ninebytes"), std::out_of_range);
    EXPECT_EQ(AesStr(R"({"gold":"12"})", KEY, IV), "llrcLB/QcEgJrG9BJcJlpQ==");
    EXPECT_EQ(ToHexString(AesByte(Bytes{'a', 'b', 'c'}, "key", "iv").value()), "C3A4746816A2914A0B112C1D1A57D130");
    EXPECT_EQ(AesStr_EPHU("abc", "key", "unused"), "DB5F149A7CAF0CD275CA18C203A212C9");
}

TEST(EncryptUtilTest, CiphersMatchPublishedVectors) {
    // NIST SP 800-38A, F.2.1, and FIPS 81, table C1.
    const Crypto::CipherKey aes{Crypto::Cipher::Aes128Cbc, Raw("2B7E151628AED2A6ABF7158809CF4F3C"),
                                Raw("000102030405060708090A0B0C0D0E0F")};
    EXPECT_THAT(aes.Encipher(Raw("6BC1BEE22E409F96E93D7E117393172A")),
                StartsWith(Raw("7649ABAC8119B246CEE98E9B12E9197D")));
    // The expected text ends in a dash, so more bytes follow the two blocks of the vector; hence
    // only the start is compared.
    EXPECT_THAT(Des("Now is the time ", Raw("0123456789ABCDEF"), Raw("1234567890ABCDEF")),
                StartsWith("E5-C7-CD-DE-87-2B-F2-7C-43-E9-34-00-8C-38-9C-0F-"));
}

TEST(EncryptUtilTest, DigestsMatchPublishedVectors) {
    EXPECT_EQ(Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The second argument is joined on inside corner brackets before hashing.
    EXPECT_EQ(Md532("a", "b"), Md532("a『b』"));
    EXPECT_EQ(Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_THAT(Sha256("abc"), StartsWith("BA7816BF8F01CFEA414140DE5DAE2223"));
    EXPECT_THAT(Sha512("abc"), StartsWith("DDAF35A193617ABACC417349AE204131"));
    EXPECT_EQ(Bytes2Str(Bytes{0x0A, 0xFF}, "{0:X2}"), "0AFF");
    EXPECT_EQ(Bytes2Str(Bytes{7, 200}, "{0:D3} "), "007 200 ");

    // The second case of RFC 2202, 2286 and 4231.
    const std::pair<decltype(&HmacMd5), const char*> cases[] = {
        {HmacMd5, "750C783E6AB0B503EAA86E310A5DB738"},       {HmacSha1, "EFFCDF6AE5EB2FA2D27416D5F184DF9C"},
        {HmacRipeMd160, "DDA6C0213A485A9E24F4742064A7F033"}, {HmacSha256, "5BDCC146BF60754E6A042426089575C7"},
        {HmacSha384, "AF45D2E376484031617F78D2B58A6B1B"},    {HmacSha512, "164B7A7BFCF819E2E395FBE73B56E0A3"}};
    // Each code is compared by its first 16 bytes, 32 hexadecimal digits, however long the digest
    // is.
    for (const auto& [hmac, start] : cases)
        EXPECT_THAT(hmac("what do ya want for nothing?", "Jefe"), StartsWith(start));
}

TEST(EncryptUtilTest, DeciphersWhatItEnciphered) {
    // Lengths 0, 1 and 2 meet each kind of Base64 padding, and 16 bytes fill an AES block exactly.
    for (const std::string text : {"", "a", "ab", "exactly 16 bytes", "西瓜 ×2"}) {
        const Bytes bytes(text.begin(), text.end());
        // The line end added here must not disturb the reading.
        EXPECT_EQ(UnAesStr(AesStr(text, KEY, IV) + "\n", KEY, IV), text);
        EXPECT_EQ(UnAesByte(AesByte(bytes, KEY, IV).value(), KEY, IV), bytes);
        EXPECT_EQ(UnAesStr_EPHU(AesStr_EPHU(text, KEY, IV), KEY, IV), text);
        EXPECT_EQ(UnDes(Des(text, KEY, IV), KEY, IV), text);
        EXPECT_EQ(UnBase64(Base64(text)), text);
    }
}

TEST(EncryptUtilTest, ReportsDamagedInput) {
    const std::string secret = AesStr("a text of more than one block", KEY, IV);
    EXPECT_THROW(UnAesStr(secret, "strawberry", IV), std::runtime_error);
    // 28 Base64 characters hold 21 bytes, which is no whole number of 16-byte blocks.
    EXPECT_THROW(UnAesStr(secret.substr(0, 28), KEY, IV), std::runtime_error);
    EXPECT_THROW(UnAesStr("", KEY, IV), std::runtime_error);
    for (const char* text : {"QQ", "Q===", "Q=Q=", "QQ!="}) EXPECT_THROW(UnBase64(text), std::runtime_error) << text;
    for (const char* text : {"ABC", "0G"}) EXPECT_THROW(StrToHexByte(text), std::out_of_range) << text;
    EXPECT_EQ(UnAesByte(Bytes{1, 2, 3}, KEY, IV), std::nullopt);
    EXPECT_EQ(Des("text", "short", IV), "转换出错！");
    EXPECT_EQ(UnDes("00-ZZ", KEY, IV), "解密出错！");
}

}  // namespace
}  // namespace Zeb::EncryptUtil
