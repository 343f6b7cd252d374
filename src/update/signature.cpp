/*
 * Provides the checks the update relies on, through OpenSSL's EVP interface: the SHA-256 of bytes
 * written as lower-case hex, a public Ed25519 key read from base64 text, and the check of a
 * signature over a message. lerChavePublica and assinaturaConfere report failure through their
 * return values, nullopt or false, and do not throw.
 */
#include "update/signature.h"

#include <openssl/evp.h>

#include <memory>

namespace calvora {

namespace {

// The 12 bytes that precede an Ed25519 key in its DER form.
constexpr unsigned char kPrefixoDer[12] = {0x30, 0x2a, 0x30, 0x05, 0x06, 0x03, 0x2b, 0x65, 0x70, 0x03, 0x21, 0x00};

// Blanks and line ends are skipped anywhere; any other character outside the alphabet, a character
// after "=", or more than two "=" gives nothing.
std::optional<std::string> base64(std::string_view text)
{
    std::string out;
    unsigned int acc = 0;
    int bits = 0;
    std::size_t pad = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=') { ++pad; continue; }
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        else return std::nullopt;
        if (pad) return std::nullopt;  // nothing after the padding
        // Only the lowest bits of acc are read, so bits shifted out of the unsigned int do no
        // harm; bits left over at the end that do not fill a byte are dropped: 43 characters give
        // 258 bits, which is 32 bytes.
        acc = (acc << 6) | static_cast<unsigned int>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    if (pad > 2) return std::nullopt;
    return out;
}

}  // namespace

std::string sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0F]);
    }
    return out;
}

std::optional<std::string> lerChavePublica(std::string_view text)
{
    const auto bytes = base64(text);
    if (!bytes) return std::nullopt;
    // A raw key is 32 bytes, 43 characters and one "="; the DER form is 44 bytes, the 12-byte
    // prefix followed by the key, and only the key is kept.
    if (bytes->size() == 32) return bytes;
    if (bytes->size() == 44 && bytes->compare(0, 12, reinterpret_cast<const char*>(kPrefixoDer), 12) == 0)
        return bytes->substr(12);
    return std::nullopt;
}

bool assinaturaConfere(std::string_view message, std::string_view signature, const std::string& key)
{
    // Ed25519 signatures are 64 bytes and public keys 32, so other sizes are refused before
    // OpenSSL is called.
    if (signature.size() != 64 || key.size() != 32) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                    key.size()),
        &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest is null and the message is checked in one
    // EVP_DigestVerify call; every failure returns false, and the unique_ptrs free the key and the
    // context on each return.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace calvora
