#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/Crypto.h"

/// Ciphers, digests and encodings for UTF-8 texts. Stateless, so any thread may call them. Hexadecimal is written in
/// upper case.
namespace Zeb::EncryptUtil {

using Bytes = std::vector<uint8_t>;

/// The cipher of the save files: AES-128 in CBC mode, as Base64.
std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
/// Throws std::runtime_error for damaged text or a wrong key.
std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
/// The 16 bytes that AesStr makes of a key or vector text; saved games depend on exactly this derivation. Throws
/// std::out_of_range for fewer than 10 bytes.
std::string FormatByte(std::string_view strVal);

// AES-256 in CBC mode, with the key and the vector padded with blanks. None on any error.
std::optional<Bytes> AesByte(std::span<const uint8_t> data, std::string_view keyVal, std::string_view ivVal);
std::optional<Bytes> UnAesByte(std::span<const uint8_t> data, std::string_view keyVal, std::string_view ivVal);

// AES-128 in ECB mode, as hexadecimal, with the key padded with zeros. That mode has no use for the vector.
std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view iv);
std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal, std::string_view iv);

// DES in CBC mode, as "0A-1B-2C". An error gives a fixed message in place of the result.
std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

std::string HashAlgorithmBase(Crypto::Digest digest, std::string_view source);
std::string Md532(std::string_view value);
std::string Md532(std::string_view value, std::string_view salt);
std::string Sha1(std::string_view value);
std::string Sha256(std::string_view value);
std::string Sha512(std::string_view value);

std::string HmacMd5(std::string_view value, std::string_view keyVal);
std::string HmacRipeMd160(std::string_view value, std::string_view keyVal);
std::string HmacSha1(std::string_view value, std::string_view keyVal);
std::string HmacSha256(std::string_view value, std::string_view keyVal);
std::string HmacSha384(std::string_view value, std::string_view keyVal);
std::string HmacSha512(std::string_view value, std::string_view keyVal);

inline constexpr auto& Base64 = Crypto::EncodeBase64;
inline constexpr auto& UnBase64 = Crypto::DecodeBase64;
inline constexpr auto& Base64Encrypt = Base64;
inline constexpr auto& Base64Decrypt = UnBase64;

std::string ToHexString(std::span<const uint8_t> bytes);
/// Every byte through `Format` with `formatStr`, such as "{0:X2}".
std::string Bytes2Str(std::span<const uint8_t> source, std::string_view formatStr);
/// Reads hexadecimal pairs, ignoring blanks. Throws std::out_of_range for anything else, half a pair included.
Bytes StrToHexByte(std::string_view hexString);
inline constexpr auto& Str2Bytes = StrToHexByte;

}  // namespace Zeb::EncryptUtil
