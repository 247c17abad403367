/*
 * Hashes the text with one OpenSSL call and spells out the digest in hex.
 */
#include "platform/core/sha256_hex.h"

#include <openssl/sha.h>

namespace platform {

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex(2 * SHA256_DIGEST_LENGTH, '0');
    for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
        // High half first: byte 0xaf at i = 0 puts 'a' at 0 and 'f' at 1.
        hex[2 * i] = kHexDigits[digest[i] >> 4];
        hex[2 * i + 1] = kHexDigits[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace platform
