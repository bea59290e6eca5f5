/*
 * Parses minisign keys and signatures and checks update data against them with OpenSSL. Both
 * settings are base64 around a small text file whose lines hold base64 again, so parsing decodes
 * twice. signature_for() parses the signature and compares key ids before any data is hashed. The
 * entry points then choose the signed message, either the data itself or its BLAKE2b-512 digest,
 * and pass it to verify_signed(), which checks the data signature first and the trusted comment
 * second. Failures travel back as Result texts or empty optionals.
 */
#include "core/update/minisign.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <openssl/evp.h>

namespace vorn::update {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kSignatureBytes = 64;

// Drops line breaks, spaces and tabs first, so wrapped text decodes too. Empty text, a length that
// is not a multiple of four and foreign characters give nullopt.
std::optional<std::string> base64_decode(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') compact.push_back(c);
  if (compact.empty() || compact.size() % 4 != 0) return std::nullopt;
  std::string out(compact.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                     reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  const auto padding = static_cast<std::size_t>(std::count(compact.end() - 2, compact.end(), '='));
  // For "QQ==" the decoder reports 3 bytes; taking off the 2 padding characters leaves the single
  // byte "A".
  out.resize(static_cast<std::size_t>(length) - padding);
  return out;
}

// The views point into `text`, which must outlive them. Trailing empty lines are dropped so that a
// final newline does not change the line count the parsers test; empty lines in between still
// count.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Does no bounds check: the caller must have made sure that at + N bytes exist, as both parsers do
// by testing the decoded size first.
template <std::size_t N>
std::array<uint8_t, N> bytes_at(std::string_view data, std::size_t at) {
  std::array<uint8_t, N> out;
  std::copy_n(reinterpret_cast<const uint8_t*>(data.data()) + at, N, out.begin());
  return out;
}

bool ed25519_verifies(const MinisignPublicKey& key, const std::array<uint8_t, kSignatureBytes>& signature,
                      std::string_view message) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.key.data(), key.key.size()), &EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest argument stays null because Ed25519 does its own hashing, and OpenSSL offers it
  // only through the one-shot EVP_DigestVerify, which needs the whole message at once.
  if (!pkey || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::optional<std::string> blake2b512(std::string_view data) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(digest.data()), &length, EVP_blake2b512(),
                 nullptr) != 1)
    return std::nullopt;
  // The buffer starts at the largest digest size OpenSSL knows and is cut to what was written.
  digest.resize(length);
  return digest;
}

struct Signature {
  // True when `signature` covers the file's BLAKE2b-512 digest, false when it covers the file's
  // bytes.
  bool prehashed = false;
  std::array<uint8_t, 8> key_id{};
  std::array<uint8_t, kSignatureBytes> signature{};
  std::string trusted_comment;
  // Covers the 64 bytes of `signature` followed by the trusted comment.
  std::array<uint8_t, kSignatureBytes> global_signature{};
};

Result<Signature> parse_signature(std::string_view setting) {
  const auto invalid = Result<Signature>::failure("the update signature is not a minisign signature");
  auto text = base64_decode(setting);
  if (!text) return invalid;
  auto lines = lines_of(*text);
  // The four lines are the untrusted comment, the signature, the trusted comment and the global
  // signature.
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix))
    return invalid;
  auto signature = base64_decode(lines[1]);
  auto global = base64_decode(lines[3]);
  // The signature line decodes to 74 bytes: algorithm at 0, key id at 2, signature at 10. This
  // check is what makes the fixed offsets below valid.
  if (!signature || signature->size() != 2 + 8 + kSignatureBytes || !global || global->size() != kSignatureBytes)
    return invalid;
  Signature parsed;
  const std::string_view algorithm = std::string_view(*signature).substr(0, 2);
  // The case of the second letter is the only difference between the two forms: "ED" is prehashed,
  // "Ed" is plain.
  if (algorithm == "ED") parsed.prehashed = true;
  else if (algorithm != "Ed") return Result<Signature>::failure("the update signature uses an unknown algorithm");
  parsed.key_id = bytes_at<8>(*signature, 2);
  parsed.signature = bytes_at<kSignatureBytes>(*signature, 10);
  parsed.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  parsed.global_signature = bytes_at<kSignatureBytes>(*global, 0);
  return parsed;
}

}  // namespace

// Walks the bytes from last to first, so the id 01 02 03 04 05 06 07 08 prints as
// "0807060504030201".
std::string key_id_text(const std::array<uint8_t, 8>& key_id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  // Printed as a little-endian 64-bit number.
  for (auto byte = key_id.rbegin(); byte != key_id.rend(); ++byte) {
    text.push_back(kHex[*byte >> 4]);
    text.push_back(kHex[*byte & 0xF]);
  }
  return text;
}

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view setting) {
  const auto invalid = Result<MinisignPublicKey>::failure("the update key setting is not a minisign public key");
  auto text = base64_decode(setting);
  if (!text) return invalid;
  auto lines = lines_of(*text);
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) return invalid;
  auto key = base64_decode(lines[1]);
  // 42 bytes: the algorithm, the 8-byte id and the 32-byte key. Keys are marked "Ed" only; the
  // same key checks plain and prehashed signatures.
  if (!key || key->size() != 2 + 8 + 32 || !key->starts_with("Ed")) return invalid;
  MinisignPublicKey parsed;
  parsed.key_id = bytes_at<8>(*key, 2);
  parsed.key = bytes_at<32>(*key, 10);
  return parsed;
}

namespace {

// `signed_message` is the file, or its BLAKE2b-512 digest for a prehashed signature.
Result<std::string> verify_signed(const Result<Signature>& signature, std::string_view signed_message,
                                  const MinisignPublicKey& key) {
  using Status = Result<std::string>;
  // Precondition: `signature` holds a value. Both callers return early on a failed one.
  if (!ed25519_verifies(key, signature.value().signature, signed_message))
    return Status::failure("the update's signature does not match the downloaded file");

  // Putting the signature bytes before the comment ties the comment to this one signature, so a
  // comment taken from another signature fails. The comment is returned only after this check.
  std::string global_message(signature.value().signature.begin(), signature.value().signature.end());
  global_message += signature.value().trusted_comment;
  if (!ed25519_verifies(key, signature.value().global_signature, global_message))
    return Status::failure("the update signature's trusted comment does not verify");
  return signature.value().trusted_comment;
}

Result<Signature> signature_for(std::string_view signature_setting, const MinisignPublicKey& key) {
  auto signature = parse_signature(signature_setting);
  // A parse failure passes through unchanged. Comparing ids here reports a wrong key as such,
  // where the later check could only say that the signature does not match.
  if (signature && signature.value().key_id != key.key_id)
    return Result<Signature>::failure("the update is signed with key " + key_id_text(signature.value().key_id) +
                                      ", not with the configured key " + key_id_text(key.key_id));
  return signature;
}

// Hashes from the descriptor's current position to the end, so it expects a freshly opened file.
// The caller keeps ownership of the descriptor.
std::optional<std::string> blake2b512_of_file(int fd) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_blake2b512(), nullptr) != 1) return std::nullopt;
  // 1 << 16 is 65536 bytes, the memory used for file data whatever the file's size.
  std::vector<char> block(1 << 16);
  for (;;) {
    const ssize_t read = ::read(fd, block.data(), block.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    if (EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(read)) != 1) return std::nullopt;
  }
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), &length) != 1)
    return std::nullopt;
  digest.resize(length);
  return digest;
}

// The file's bytes mapped read-only: the kernel pages them in as the check reads them and
// may drop them again, so a large package never has to fit in the process's memory.
class MappedFile {
 public:
  explicit MappedFile(int fd) {
    struct stat info;
    // Anything but a regular file leaves ok_ false.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
    size_ = static_cast<std::size_t>(info.st_size);
    // mmap() refuses a length of zero, so an empty file counts as ok without a mapping and bytes()
    // gives an empty view.
    if (size_ == 0) {
      ok_ = true;
      return;
    }
    void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) return;
    ::madvise(mapped, size_, MADV_SEQUENTIAL);
    data_ = mapped;
    ok_ = true;
  }
  ~MappedFile() {
    if (data_) ::munmap(data_, size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool ok() const { return ok_; }
  std::string_view bytes() const { return data_ ? std::string_view(static_cast<const char*>(data_), size_) : ""; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
  bool ok_ = false;
};

}  // namespace

Result<std::string> verify_minisign(std::string_view data, std::string_view signature_setting, const MinisignPublicKey& key) {
  auto signature = signature_for(signature_setting, key);
  if (!signature) return Result<std::string>::failure(signature.error());
  // A plain signature covers the data itself, so no digest is made.
  if (!signature.value().prehashed) return verify_signed(signature, data, key);
  auto digest = blake2b512(data);
  if (!digest) return Result<std::string>::failure("the update could not be hashed");
  return verify_signed(signature, *digest, key);
}

Result<std::string> verify_minisign_file(const std::string& path, std::string_view signature_setting,
                                         const MinisignPublicKey& key) {
  // Settled before the file is opened, so a malformed signature or a wrong key costs no file
  // reading.
  auto signature = signature_for(signature_setting, key);
  if (!signature) return Result<std::string>::failure(signature.error());
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return Result<std::string>::failure("cannot open " + path + ": " + std::strerror(errno));
  const auto unreadable = Result<std::string>::failure("the update could not be read from " + path);
  if (signature.value().prehashed) {
    auto digest = blake2b512_of_file(fd);
    ::close(fd);
    if (!digest) return unreadable;
    return verify_signed(signature, *digest, key);
  }
  MappedFile file(fd);
  ::close(fd);  // the mapping stays
  if (!file.ok()) return unreadable;
  // `file` is unmapped only after verify_signed() returns, and the result owns its string, so
  // nothing refers to the mapping afterwards.
  return verify_signed(signature, file.bytes(), key);
}

}  // namespace vorn::update
