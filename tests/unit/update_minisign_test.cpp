/*
 * Checks update signatures and the replacement of the installed program, using keys made during
 * the run. TestSigner builds both the key setting and the signature text, so a test can alter one
 * part and expect one particular refusal. The verifying tests compare the in-memory and file-based
 * checks and put a memory limit on the latter. The installing tests work in a scratch folder and
 * look at the program's bytes, its mode and the number of files left behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <openssl/evp.h>

#include "core/update/minisign.h"
#include "core/update/package_install.h"
#include "support/scratch_folder.h"

namespace vorn::update {
namespace {

std::string base64(std::string_view bytes) {
  // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a zero byte,
  // hence the + 1. Five bytes need 4 * 2 + 1 = 9; the returned length is 8, and the resize cuts
  // the terminator off.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(length));
  return out;
}

// A minisign key pair made for the test, signing the way the minisign tool does.
class TestSigner {
 public:
  // The id is chosen by the caller and isn't derived from the key, so two signers can share an id
  // and still have different keys. It has to be 8 bytes long to fit the minisign layout.
  explicit TestSigner(std::string key_id) : key_id_(std::move(key_id)) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_keygen_init(context);
    EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    // Key generation hands over ownership of the new key, and key_ frees it with EVP_PKEY_free.
    key_.reset(key);
  }

  // The updater setting: base64 of the public key file.
  std::string public_key_setting() const {
    // An Ed25519 public key is 32 raw bytes. With the two letters and the 8-byte id the key line
    // holds 2 + 8 + 32 = 42 bytes, or 56 base64 characters; the whole text is then encoded once
    // more.
    std::string raw(32, '\0');
    std::size_t length = raw.size();
    EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()), &length);
    return base64("untrusted comment: minisign public key\n" + base64("Ed" + key_id_ + raw) + "\n");
  }

  // The defaults give a valid prehashed signature. The last two fields exist to make inconsistent
  // ones: they change what is signed or named while the rest stays as it was.
  struct Options {
    bool prehashed = true;
    std::string trusted_comment = "timestamp:1700000000\tfile:vorn";
    std::string signed_comment;  // what the global signature covers; the trusted comment when empty
    std::string named_key_id;    // the key id the signature names; this key's when empty
  };

  // The feed's form: base64 of the .minisig text.
  std::string sign(std::string_view data, const Options& options) const {
    std::string message(data);
    // In the prehashed form Ed25519 signs the 64-byte BLAKE2b-512 digest in place of the data.
    if (options.prehashed) {
      unsigned char digest[64];
      unsigned int length = 0;
      EVP_Digest(data.data(), data.size(), digest, &length, EVP_blake2b512(), nullptr);
      message.assign(reinterpret_cast<char*>(digest), length);
    }
    const std::string signature = ed25519(message);
    // When signed_comment differs from trusted_comment, the text shows one comment while the
    // global signature covers the other.
    const std::string comment = options.signed_comment.empty() ? options.trusted_comment : options.signed_comment;
    const std::string key_id = options.named_key_id.empty() ? key_id_ : options.named_key_id;
    // The letters tell the verifier which form was signed: `ED` for the digest, `Ed` for the data
    // itself. The second signature covers the 64 raw bytes of the first followed by the comment
    // without its `trusted comment: ` label, which ties the comment to this file.
    return base64("untrusted comment: signature from minisign secret key\n" +
                  base64((options.prehashed ? "ED" : "Ed") + key_id + signature) + "\n" +
                  "trusted comment: " + options.trusted_comment + "\n" + base64(ed25519(signature + comment)) + "\n");
  }

 private:
  std::string ed25519(std::string_view message) const {
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // No digest is named because Ed25519 does its own hashing, and the message has to be passed in
    // a single call.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.data()), message.size());
    EVP_MD_CTX_free(context);
    return signature;
  }

  std::string key_id_;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, &EVP_PKEY_free};
};

const std::string kPackage = "#!/bin/sh\necho 'version 0.2.38'\n";

TEST(Minisign, VerifiesGoodSignaturesAndRefusesEveryMismatch) {
  const std::string key_id("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
  const TestSigner signer(key_id);
  const TestSigner other(std::string("\x11\x12\x13\x14\x15\x16\x17\x18", 8));
  auto key = parse_minisign_public_key(signer.public_key_setting());
  ASSERT_TRUE(key) << key.error();
  // The id is printed with its last byte first, so the bytes 01 to 08 read 0807060504030201.
  EXPECT_EQ(key_id_text(key.value().key_id), "0807060504030201");

  // The rows fail at different checks. A foreign id is refused by name; a foreign key under the
  // right id gets past that and fails on the file signature; a changed comment has a good file
  // signature and fails only on the global one.
  struct Case {
    const char* name;
    std::string data;
    std::string signature;
    std::string error;  // empty: verifies
  } cases[] = {
      {"prehashed", kPackage, signer.sign(kPackage, {}), ""},
      {"plain", kPackage, signer.sign(kPackage, {.prehashed = false}), ""},
      {"tampered file", kPackage + " ", signer.sign(kPackage, {}),
       "the update's signature does not match the downloaded file"},
      {"another key, another id", kPackage, other.sign(kPackage, {}),
       "the update is signed with key 1817161514131211, not with the configured key 0807060504030201"},
      {"another key posing as this one", kPackage, other.sign(kPackage, {.named_key_id = key_id}),
       "the update's signature does not match the downloaded file"},
      {"trusted comment changed after signing", kPackage,
       signer.sign(kPackage, {.trusted_comment = "timestamp:1800000000", .signed_comment = "timestamp:1700000000"}),
       "the update signature's trusted comment does not verify"},
      {"not a signature", kPackage, base64("hello"), "the update signature is not a minisign signature"},
      {"not base64", kPackage, "***", "the update signature is not a minisign signature"},
  };
  const testing::ScratchFolder folder;
  const std::string file = (folder.path() / "package").string();
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is verified.
    std::ofstream(file, std::ios::trunc) << c.data;
    // The same answer from the bytes and from the file.
    for (const auto& verified : {verify_minisign(c.data, c.signature, key.value()),
                                 verify_minisign_file(file, c.signature, key.value())}) {
      // The streamed text is evaluated only when the expectation fails, so error() isn't called on
      // a success.
      if (c.error.empty()) EXPECT_TRUE(verified) << c.name << ": " << verified.error();
      else EXPECT_EQ(verified ? std::string("verified") : verified.error(), c.error) << c.name;
    }
  }
}

// The process's data size in bytes (heap and private writable mappings), as the limit counts it.
std::size_t data_bytes() {
  std::ifstream status("/proc/self/status");
  // The value follows the 7 characters of `VmData:` and is in kB, hence the factor 1024; stoul
  // skips the blanks before it.
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmData:")) return std::stoul(line.substr(7)) * 1024;
  return 0;
}

TEST(Minisign, AFileIsVerifiedWithoutHoldingItInMemory) {
  constexpr std::size_t kPackageBytes = std::size_t{64} << 20;
  const TestSigner signer(std::string(8, '\x24'));
  auto key = parse_minisign_public_key(signer.public_key_setting());
  ASSERT_TRUE(key);
  const testing::ScratchFolder folder;
  const std::string file = (folder.path() / "package").string();
  // Only the signatures outlive the block below. The 64 MiB string is destroyed before the fork,
  // so the child has to get the bytes from the file.
  std::string plain, prehashed;
  {
    const std::string package(kPackageBytes, 'v');
    plain = signer.sign(package, {.prehashed = false});
    prehashed = signer.sign(package, {});
    std::ofstream(file, std::ios::binary) << package;
  }

  // A child whose data may grow by a quarter of the package only: verifying must not need more.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code and leaves with _exit, which skips the exit handlers
  // and buffered output copied from the test runner.
  if (child == 0) {
    // The allowance is 64 / 4 = 16 MiB above the present size, too little for a copy of the
    // package. It is set in the child because a lowered hard limit can't be raised again without
    // privileges and would burden later tests.
    const rlim_t limit = data_bytes() + kPackageBytes / 4;
    const struct rlimit data_limit{limit, limit};
    if (::setrlimit(RLIMIT_DATA, &data_limit) != 0) ::_exit(3);
    int failed = 0;
    if (!verify_minisign_file(file, prehashed, key.value())) failed |= 1;
    if (!verify_minisign_file(file, plain, key.value())) failed |= 2;
    ::_exit(failed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the verifying child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the prehashed check, 2: the plain one failed within the limit";
}

TEST(Minisign, RefusesKeySettingsThatAreNotPublicKeys) {
  for (std::string setting : {std::string(), base64("untrusted comment: x\n"), base64("RWQBAgMEBQYHCA==\n"), std::string("@@@@")})
    EXPECT_FALSE(parse_minisign_public_key(setting)) << setting;
}

// Gives each test a new folder with one file, the installed program in mode 0750. The package gets
// mode 0600, so a replacement that kept the package's own mode would be noticed.
class PackageInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(executable_) << "installed program";
    ::chmod(executable_.c_str(), 0750);
  }

  std::string installed() const { return testing::read_file(executable_); }
  // The downloaded package, as the download leaves it next to the executable.
  std::string package_file(const std::string& bytes) const {
    const std::string path = executable_ + ".update-test";
    std::ofstream(path) << bytes;
    ::chmod(path.c_str(), 0600);
    return path;
  }
  // One entry means that only the program is left, with neither the package nor a temporary file
  // beside it.
  std::size_t files_in_folder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.path()), {}));
  }

  // Has to be declared before executable_, whose initial value is built from its path.
  testing::ScratchFolder folder_;
  std::string executable_ = (folder_.path() / "vorn").string();
};

// The offer is newer than the running version, so this pair passes the version order check and
// leaves the other checks to decide.
const Version kRunning = *Version::parse("1.4.0");
const Version kOffered = *Version::parse("1.5.0");
const std::string kSignedForOffered = "timestamp:1700000000\tfile:vorn-1.5.0";

TEST_F(PackageInstall, TheSystemsPackagesOwnWhatTheAppCannotReplaceItself) {
  EXPECT_EQ(installer_of(executable_), Installer::App);
  EXPECT_EQ(installer_of("/usr/bin/vorn"), Installer::PackageManager);
  EXPECT_EQ(installer_of("/usr/lib/vorn/vorn"), Installer::PackageManager);
  EXPECT_EQ(installer_of("/usr/local/bin/not-made-here/vorn"), Installer::PackageManager);  // no such folder
  if (::geteuid() != 0) {  // root writes anywhere
    // No `vorn` is created inside, so the answer comes from the folder: mode 0555 forbids adding
    // or replacing files in it.
    const std::filesystem::path sealed = folder_.path() / "sealed";
    std::filesystem::create_directory(sealed);
    ::chmod(sealed.c_str(), 0555);
    EXPECT_EQ(installer_of((sealed / "vorn").string()), Installer::PackageManager);
    ::chmod(sealed.c_str(), 0755);
  }
}

TEST_F(PackageInstall, AVerifiedPackageReplacesTheExecutableKeepingItsMode) {
  const TestSigner signer(std::string(8, '\x42'));
  auto installed_now = install_package(package_file(kPackage), signer.sign(kPackage, {.trusted_comment = kSignedForOffered}),
                                       signer.public_key_setting(), executable_, kOffered, kRunning);
  ASSERT_TRUE(installed_now) << installed_now.error();
  EXPECT_EQ(installed(), kPackage);
  struct stat info;
  ASSERT_EQ(::stat(executable_.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions along with the set-id and sticky
  // bits.
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(PackageInstall, ARefusedPackageLeavesTheInstalledProgramUntouched) {
  // A plain prefix match would take `vorn-1.5.01` or `vorn-1.5.0-rc.1` for 1.5.0, so what follows
  // the version counts too. In the last two rows the signed name agrees with the offer, which
  // leaves the comparison with the running version as the reason to refuse.
  struct Case {
    const char* name;
    std::string package;
    std::string trusted_comment;
    const char* offered;
    std::string error;
  } cases[] = {
      {"tampered", kPackage + "tampered", kSignedForOffered, "1.5.0",
       "the update's signature does not match the downloaded file"},
      {"an older build offered as newer", kPackage, "timestamp:1700000000\tfile:vorn-1.3.0", "1.5.0",
       "its signature does not name version 1.5.0"},
      {"a version that only starts alike", kPackage, "timestamp:1700000000\tfile:vorn-1.5.01", "1.5.0",
       "its signature does not name version 1.5.0"},
      {"a pre-release of the offered version", kPackage, "timestamp:1700000000\tfile:vorn-1.5.0-rc.1", "1.5.0",
       "its signature does not name version 1.5.0"},
      {"no file named", kPackage, "timestamp:1700000000", "1.5.0", "its signature does not name version 1.5.0"},
      {"the running version again", kPackage, "timestamp:1700000000\tfile:vorn-1.4.0", "1.4.0",
       "version 1.4.0 is not newer than the running 1.4.0"},
      {"an older version", kPackage, "timestamp:1700000000\tfile:vorn-1.3.0", "1.3.0",
       "version 1.3.0 is not newer than the running 1.4.0"},
  };
  const TestSigner signer(std::string(8, '\x42'));
  for (const Case& c : cases) {
    // The signature is made over kPackage in each row, so it fails only for the tampered bytes;
    // the other rows carry a valid one and are refused for their version.
    auto refused = install_package(package_file(c.package), signer.sign(kPackage, {.trusted_comment = c.trusted_comment}),
                                   signer.public_key_setting(), executable_, *Version::parse(c.offered), kRunning);
    ASSERT_FALSE(refused) << c.name;
    EXPECT_EQ(refused.error(), "the update was refused: " + c.error) << c.name;
    EXPECT_EQ(installed(), "installed program") << c.name;
    EXPECT_EQ(files_in_folder(), 1u) << c.name;  // the package file is removed
  }
  // Names with a suffix after the version are the offered version's.
  EXPECT_TRUE(trusted_comment_names("timestamp:1\tfile:vorn-1.5.0.AppImage\thashed", kOffered));
  EXPECT_TRUE(trusted_comment_names("file:vorn-1.5.0_amd64", kOffered));
}

}  // namespace
}  // namespace vorn::update
