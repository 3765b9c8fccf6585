/*
 * Turns texts and bytes into ciphertext, digests and keyed digests through `Crypto`, and writes
 * most results as Base64 or hexadecimal. Each cipher family has one helper that shapes the
 * caller's key and vector into a `CipherKey`; both directions use it, so a change there makes
 * earlier output unreadable. Failures surface differently by family: the `AesStr` and
 * `AesStr_EPHU` pairs throw, the byte pair returns none, and the DES pair returns a fixed text.
 */
#include "core/crypto/EncryptUtil.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/TextUtil.h"
#include "core/text/Format.h"

namespace Zeb::EncryptUtil {
namespace {

using Crypto::Cipher;
using Crypto::CipherKey;
using Crypto::Digest;

constexpr size_t AES_BLOCK_BYTES = 16;
constexpr size_t AES_256_KEY_BYTES = 32;
constexpr size_t DES_BLOCK_BYTES = 8;
constexpr int HEXADECIMAL = 16;

Bytes ToBytes(std::string_view data) {
    return {data.begin(), data.end()};
}

std::string FromBytes(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string Hex(std::string_view data) {
    return ToHexString(ToBytes(data));
}

uint8_t ParseHexByte(std::string_view digits) {
    uint8_t byte = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, byte, HEXADECIMAL);
    // Both checks are needed: "G1" gives an error, while "1G" parses its first digit and merely
    // stops early. A value above FF overflows the byte and is an error too. A single digit is
    // accepted.
    if (error != std::errc() || stop != end) throw std::out_of_range("The text is not hexadecimal");
    return byte;
}

// Cuts as well as pads: for a length of 16, a text of 3 bytes gains 13 padding characters, and one
// of 20 loses its last 4.
std::string Fit(std::string_view text, size_t length, char padding) {
    std::string fitted(text);
    fitted.resize(length, padding);
    return fitted;
}

// A key or vector text that is too short throws `std::out_of_range` from `FormatByte`, which a
// handler for `std::runtime_error` does not catch.
CipherKey TextKey(std::string_view key, std::string_view iv) {
    return {Cipher::Aes128Cbc, FormatByte(key), FormatByte(iv)};
}

CipherKey ByteKey(std::string_view key, std::string_view iv) {
    return {Cipher::Aes256Cbc, Fit(key, AES_256_KEY_BYTES, ' '), Fit(iv, AES_BLOCK_BYTES, ' ')};
}

CipherKey EcbKey(std::string_view key) {
    return {Cipher::Aes128Ecb, Fit(key, AES_BLOCK_BYTES, '\0'), ""};
}

CipherKey DesKey(std::string_view key, std::string_view iv) {
    // Triple DES with one key thrice is single DES, which OpenSSL no longer offers by default.
    const std::string single(key.substr(0, DES_BLOCK_BYTES));
    // Short texts are not padded here. A key of 6 bytes becomes 18 instead of 24, which the length
    // check in `RunCipher` rejects.
    return {Cipher::TripleDesCbc, single + single + single, std::string(iv.substr(0, DES_BLOCK_BYTES))};
}

}  // namespace

std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return Base64(TextKey(keyVal, ivVal).Encipher(value));
}

std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return TextKey(keyVal, ivVal).Decipher(UnBase64(value));
}

std::string FormatByte(std::string_view strVal) {
    const std::string encoded = Base64(strVal);
    // 9 bytes encode to 12 characters and 10 bytes to 16, hence the minimum. The 16 characters
    // kept cover the first 12 bytes of the text; later ones have no effect.
    if (encoded.size() < AES_BLOCK_BYTES) throw std::out_of_range("A key text needs at least 10 bytes");
    return TextUtil::ToUpper(encoded.substr(0, AES_BLOCK_BYTES));
}

std::optional<Bytes> AesByte(std::span<const uint8_t> data, std::string_view keyVal, std::string_view ivVal) {
    try {
        // `ByteKey` always yields the right lengths, so a key text of any size is accepted.
        // `Crypto` reports its failures as the type caught below.
        return ToBytes(ByteKey(keyVal, ivVal).Encipher(FromBytes(data)));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Bytes> UnAesByte(std::span<const uint8_t> data, std::string_view keyVal, std::string_view ivVal) {
    try {
        return ToBytes(ByteKey(keyVal, ivVal).Decipher(FromBytes(data)));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view /*iv*/) {
    return Hex(EcbKey(key).Encipher(text));
}

std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal, std::string_view /*iv*/) {
    // Malformed hexadecimal throws `std::out_of_range`, but a failed decipherment throws
    // `std::runtime_error`; callers may meet either.
    return EcbKey(keyVal).Decipher(FromBytes(StrToHexByte(data)));
}

std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        return fmt::format("{:02X}", fmt::join(ToBytes(DesKey(keyVal, ivVal).Encipher(value)), "-"));
    } catch (const std::exception&) {
        return "转换出错！";
    }
}

std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    try {
        Bytes secret;
        // The pieces' errors and those of `Decipher` both derive from `std::exception`, so either
        // leads to the fixed text below.
        for (const std::string_view piece : TextUtil::Split(value, '-')) secret.push_back(ParseHexByte(piece));
        return DesKey(keyVal, ivVal).Decipher(FromBytes(secret));
    } catch (const std::exception&) {
        return "解密出错！";
    }
}

std::string HashAlgorithmBase(Digest digest, std::string_view source) {
    // The digest arrives as raw bytes and doubles in length here: the 16 of MD5 become 32
    // characters.
    return Hex(Crypto::Hash(digest, source));
}

std::string Md532(std::string_view value) {
    return HashAlgorithmBase(Digest::Md5, value);
}

std::string Md532(std::string_view value, std::string_view salt) {
    // The brackets are part of what is hashed: value "a" with salt "b" gives the digest of "a『b』".
    // Changing them changes every salted digest.
    return Md532(fmt::format("{}『{}』", value, salt));
}

std::string Sha1(std::string_view value) {
    return HashAlgorithmBase(Digest::Sha1, value);
}

std::string Sha256(std::string_view value) {
    return HashAlgorithmBase(Digest::Sha256, value);
}

std::string Sha512(std::string_view value) {
    return HashAlgorithmBase(Digest::Sha512, value);
}

std::string HmacMd5(std::string_view value, std::string_view keyVal) {
    // `Crypto::Hmac` takes the key before the data, the reverse of this function. Both are string
    // views, so the compiler would not notice a swap.
    return Hex(Crypto::Hmac(Digest::Md5, keyVal, value));
}

std::string HmacRipeMd160(std::string_view value, std::string_view keyVal) {
    return Hex(Crypto::Hmac(Digest::RipeMd160, keyVal, value));
}

std::string HmacSha1(std::string_view value, std::string_view keyVal) {
    return Hex(Crypto::Hmac(Digest::Sha1, keyVal, value));
}

std::string HmacSha256(std::string_view value, std::string_view keyVal) {
    return Hex(Crypto::Hmac(Digest::Sha256, keyVal, value));
}

std::string HmacSha384(std::string_view value, std::string_view keyVal) {
    return Hex(Crypto::Hmac(Digest::Sha384, keyVal, value));
}

std::string HmacSha512(std::string_view value, std::string_view keyVal) {
    return Hex(Crypto::Hmac(Digest::Sha512, keyVal, value));
}

std::string ToHexString(std::span<const uint8_t> bytes) {
    return Bytes2Str(bytes, "{0:X2}");
}

std::string Bytes2Str(std::span<const uint8_t> source, std::string_view formatStr) {
    std::string text;
    // Nothing is put between the bytes: 10 and 27 with "{0:X2}" give "0A1B". The pattern is in the
    // notation of `Format`, not that of `fmt::format` used in `Des`.
    for (const int byte : source) text += Format(formatStr, byte);
    return text;
}

Bytes StrToHexByte(std::string_view hexString) {
    std::string digits(hexString);
    std::erase(digits, ' ');
    // Counted after the blanks are gone, so "0A 1B" is 4 digits and gives 2 bytes, while "0A1"
    // throws. An empty text gives no bytes.
    if (digits.size() % 2 != 0) throw std::out_of_range("The text ends in half a hexadecimal pair");
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(ParseHexByte(std::string_view(digits).substr(i, 2)));
    return bytes;
}

}  // namespace Zeb::EncryptUtil
