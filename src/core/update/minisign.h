#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace vorn::update {

// A minisign public key: Ed25519, with the 8-byte id that signatures name.
struct MinisignPublicKey {
  std::array<uint8_t, 8> key_id{};
  std::array<uint8_t, 32> key{};
};

// The key as the updater setting holds it: base64 of the key file's text (its
// "untrusted comment:" line, then the key line).
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view setting);

// Checks `data` against a signature given as base64 of the .minisig file's text. Both
// the plain ("Ed") and the prehashed ("ED", BLAKE2b-512) forms are accepted; the key ids
// must match, and the global signature over the trusted comment must verify as well.
// Gives the verified trusted comment; the error says which check failed.
Result<std::string> verify_minisign(std::string_view data, std::string_view signature, const MinisignPublicKey& key);

// The same for the file at `path`, never held in memory whole: a prehashed signature is
// checked while reading the file in blocks, a plain one over the file mapped read-only.
Result<std::string> verify_minisign_file(const std::string& path, std::string_view signature,
                                         const MinisignPublicKey& key);

// A key id as minisign prints it: 16 upper-case hex digits.
std::string key_id_text(const std::array<uint8_t, 8>& key_id);

}  // namespace vorn::update
