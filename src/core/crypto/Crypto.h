#pragma once

#include <string>
#include <string_view>

/// The standard ciphers and digests, from OpenSSL. Strings hold raw bytes here. A failure throws std::runtime_error.
namespace Zeb::Crypto {

enum class Cipher { Aes128Cbc, Aes256Cbc, Aes128Ecb, TripleDesCbc };
enum class Digest { Md5, Sha1, Sha256, Sha384, Sha512, RipeMd160 };

/// A cipher with its key and initialisation vector, which must have the cipher's own lengths. Pads with PKCS7.
struct CipherKey {
    Cipher cipher;
    std::string key;
    std::string iv;

    std::string Encipher(std::string_view plain) const;
    std::string Decipher(std::string_view secret) const;
};

std::string Hash(Digest digest, std::string_view data);
std::string Hmac(Digest digest, std::string_view key, std::string_view data);

std::string EncodeBase64(std::string_view data);
/// White space is ignored; anything else that is not padded Base64 throws.
std::string DecodeBase64(std::string_view text);

}  // namespace Zeb::Crypto
