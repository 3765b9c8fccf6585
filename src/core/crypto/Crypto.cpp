/*
 * Wraps OpenSSL's ciphers, digests and Base64 in functions that take and return strings of raw
 * bytes. Both cipher directions go through `RunCipher`, which checks the key, runs the data
 * through one context and trims the output to what was written. OpenSSL's results are checked by
 * `Require`, which turns a failure into an exception, and output buffers are sized before each
 * call because OpenSSL writes through bare pointers.
 */
#include "core/crypto/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/helpers/TextUtil.h"

namespace Zeb::Crypto {
namespace {

constexpr size_t BASE64_GROUP_CHARACTERS = 4;
constexpr size_t BASE64_GROUP_BYTES = 3;

const unsigned char* In(std::string_view data) {
    // An empty view may hold a null pointer, which some OpenSSL calls take as an argument left
    // out, such as the key in `EVP_CipherInit_ex`. This passes a non-null pointer instead.
    return reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
}

unsigned char* Out(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

int Length(std::string_view data) {
    return static_cast<int>(data.size());
}

void Require(bool succeeded, const char* failure) {
    if (succeeded) return;
    // OpenSSL queues its errors per thread, where they would confuse its next user.
    ERR_clear_error();
    throw std::runtime_error(failure);
}

const EVP_CIPHER* Algorithm(Cipher cipher) {
    switch (cipher) {
        case Cipher::Aes128Cbc: return EVP_aes_128_cbc();
        case Cipher::Aes256Cbc: return EVP_aes_256_cbc();
        case Cipher::Aes128Ecb: return EVP_aes_128_ecb();
        case Cipher::TripleDesCbc: return EVP_des_ede3_cbc();
    }
    // Reached only by a value outside the enumeration.
    throw std::runtime_error("Unknown cipher");
}

const EVP_MD* Algorithm(Digest digest) {
    switch (digest) {
        case Digest::Md5: return EVP_md5();
        case Digest::Sha1: return EVP_sha1();
        case Digest::Sha256: return EVP_sha256();
        case Digest::Sha384: return EVP_sha384();
        case Digest::Sha512: return EVP_sha512();
        case Digest::RipeMd160: return EVP_ripemd160();
    }
    throw std::runtime_error("Unknown digest");
}

enum class Direction { Decipher = 0, Encipher = 1 };

std::string RunCipher(const CipherKey& key, Direction direction, std::string_view input) {
    const EVP_CIPHER* algorithm = Algorithm(key.cipher);
    // `EVP_CipherInit_ex` is given no lengths and would read past the end of a short key. AES-128
    // in CBC mode wants 16 bytes for each, triple DES a key of 24 and a vector of 8, and ECB a
    // vector of length zero.
    Require(Length(key.key) == EVP_CIPHER_key_length(algorithm) && Length(key.iv) == EVP_CIPHER_iv_length(algorithm),
            "The key or the initialisation vector has the wrong length");

    // Freed on every way out, including when `Require` throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(key.key), In(key.iv),
                                         static_cast<int>(direction)),
            "The cipher is not available");

    // Padding can make the output up to one block longer than the input, so there is room for the
    // largest block.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // `&&` makes sure that `body` is set before the final call writes behind it. Enciphering 20
    // bytes with AES gives a body of 16 and a tail of 16, so 32 are kept. When deciphering, the
    // final call also checks and strips the padding.
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
            "The data is damaged or was enciphered with another key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string CipherKey::Encipher(std::string_view plain) const {
    return RunCipher(*this, Direction::Encipher, plain);
}

std::string CipherKey::Decipher(std::string_view secret) const {
    return RunCipher(*this, Direction::Decipher, secret);
}

std::string Hash(Digest digest, std::string_view data) {
    std::string hash(EVP_MD_size(Algorithm(digest)), '\0');
    Require(EVP_Digest(In(data), data.size(), Out(hash), nullptr, Algorithm(digest), nullptr),
            "The digest is not available");
    return hash;
}

std::string Hmac(Digest digest, std::string_view key, std::string_view data) {
    std::string hash(EVP_MD_size(Algorithm(digest)), '\0');
    Require(HMAC(Algorithm(digest), In(key), Length(key), In(data), data.size(), Out(hash), nullptr),
            "The digest is not available");
    return hash;
}

std::string EncodeBase64(std::string_view data) {
    // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, hence 8 characters.
    const size_t groups = (data.size() + BASE64_GROUP_BYTES - 1) / BASE64_GROUP_BYTES;
    // One more for the terminator that OpenSSL writes.
    std::string text(groups * BASE64_GROUP_CHARACTERS + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Length(data)));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed, [](char c) { return TextUtil::WHITE_SPACE.find(c) != std::string_view::npos; });

    // OpenSSL would take "=" anywhere, and decodes it as a zero byte.
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // The first character outside the alphabet may come no earlier than the padding. "QQ==" has it
    // at 2, and 4 - 2 = 2, so it passes; "Q=Q=" has it at 1, before 4 - 1 = 3, and throws. Without
    // such a character the search gives `npos`, which passes too.
    Require(
        packed.size() % BASE64_GROUP_CHARACTERS == 0 && packed.find_first_not_of(ALPHABET) >= packed.size() - padding,
        "The text is not Base64");

    std::string data(packed.size() / BASE64_GROUP_CHARACTERS * BASE64_GROUP_BYTES, '\0');
    Require(EVP_DecodeBlock(Out(data), In(packed), Length(packed)) == Length(data), "The text is not Base64");
    // OpenSSL counts the padding as data: "QQ==" decodes to 3 bytes, of which 1 is real.
    data.resize(data.size() - padding);
    return data;
}

}  // namespace Zeb::Crypto
