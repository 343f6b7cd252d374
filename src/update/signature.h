#pragma once
// Integrity of what the update server sends: the SHA-256 of a file, and the
// Ed25519 signature of the server's file list, checked against the public
// key of the settings file. Both on OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace calvora {

// The SHA-256 of bytes in 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

// An Ed25519 public key written in base64: the 32 bytes of the key, or the
// 44 bytes of its DER form ("openssl pkey -pubout -outform DER"). Nothing
// when the text is neither.
std::optional<std::string> lerChavePublica(std::string_view base64);

// Whether signature (the 64 bytes "openssl pkeyutl -sign -rawin" writes) is
// the key's signature of message. key: the 32 bytes of lerChavePublica.
bool assinaturaConfere(std::string_view message, std::string_view signature, const std::string& key);

}  // namespace calvora
