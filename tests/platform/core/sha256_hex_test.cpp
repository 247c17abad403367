/*
 * Compares Sha256Hex with known lowercase hex digests for inputs of differing length and content.
 */
#include "platform/core/sha256_hex.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Published test vectors, plus bytes a text reader could trip on (a zero byte, UTF-8).
TEST(Sha256HexTest, KnownDigests) {
    using namespace std::string_view_literals;
    // Views carry their length, so text after a zero byte is hashed too. The literal is split
    // after \x9c because the letters b and e would otherwise be read as more hex digits.
    struct Case {
        std::string_view text;
        std::string_view digest;
    };
    // Named so that it outlives the view of it held in the table.
    const std::string million(1'000'000, 'a');
    const Case cases[] = {
        {""sv, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"sv},
        {"abc"sv, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"sv},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"sv,
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"sv},
        {"\xc3\x9c"
         "ber\0x"sv,
         "6878232a5c715897255616c0ba52891e3ae3cf9a8427f38b32b79b636752fb83"sv},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"sv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(Sha256Hex(c.text), c.digest);
    }
}

}  // namespace
}  // namespace platform
