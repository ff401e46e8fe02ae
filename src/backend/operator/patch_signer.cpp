/*
 * Signs patches with an Ed25519 key pair and packs them into an archive that is itself signed. The
 * private key is the hexadecimal seed, from which the constructor derives both keys. `MakeArchive`
 * adds a signature file beside each patch, zips them all with a placeholder comment, and puts the
 * signature of the preceding bytes in its place.
 */
#include "backend/operator/patch_signer.h"

#include <sodium.h>
#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <span>

#include "backend/refusal.h"

namespace zg::backend {
namespace {

// In hexadecimal, two characters for each byte: 64 bytes make 128.
constexpr std::size_t kSignatureLength = std::size_t{2} * crypto_sign_BYTES;

using Seed = std::array<unsigned char, crypto_sign_SEEDBYTES>;

// `sodium_init` returns 1 when the library is already running, so calling this repeatedly is fine
// and only a negative result is a failure.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string ToHex(std::span<const unsigned char> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).toHex().toStdString();
}

std::string Zip(const std::map<std::string, std::string>& files, const std::string& comment) {
  const QTemporaryDir folder;
  const auto check = [](bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot build the archive in the temporary folder");
  };
  check(folder.isValid());
  QFile file(folder.filePath("patch.zip"));
  // Until the archive is closed, a failed check makes `zip_discard` drop it without writing.
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(QFile::encodeName(file.fileName()), ZIP_CREATE, nullptr),
                                                   zip_discard);
  check(archive != nullptr);
  for (const auto& [name, bytes] : files) {
    // The source refers to `bytes` without copying, so `files` must stay unchanged until
    // `zip_close` has read it.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const bool added = source && zip_file_add(archive.get(), name.c_str(), source, 0) >= 0;
    // A successful `zip_file_add` takes over the source; only after a failure is it still ours to
    // free.
    if (!added) zip_source_free(source);
    check(added);
  }
  check(zip_set_archive_comment(archive.get(), comment.data(), comment.size()) == 0);
  // The file is written here, so it can be read only afterwards.
  check(zip_close(archive.get()) == 0);
  std::ignore = archive.release();  // Closing has freed it.
  check(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

}  // namespace

std::string PatchSigner::MakePrivateKey() {
  StartSodium();
  Seed seed{};
  randombytes_buf(seed.data(), seed.size());
  return ToHex(seed);
}

PatchSigner::PatchSigner(const std::string& privateKey) {
  StartSodium();
  Seed seed{};
  std::size_t length = 0;
  // Newlines are skipped, so a key read from a text file may end with one. The length check
  // refuses a key that is too short.
  if (sodium_hex2bin(seed.data(), seed.size(), privateKey.data(), privateKey.size(), "\n", &length, nullptr) != 0 ||
      length != seed.size()) {
    throw Refusal("this is not a private key");
  }
  crypto_sign_seed_keypair(publicKey_.data(), secretKey_.data(), seed.data());
}

std::string PatchSigner::PublicKey() const { return ToHex(publicKey_); }

std::string PatchSigner::MakeArchive(const std::string& gameVersion,
                                     const std::map<std::string, std::string>& patches) const {
  if (patches.empty()) throw Refusal("there is no patch to sign");
  std::map<std::string, std::string> files = patches;
  for (const auto& [name, bytes] : patches) {
    if (name != "GameCode.patch.bytes" && name != "GameCode-plugins.patch.bytes") {
      throw Refusal("a patch is named GameCode.patch.bytes or GameCode-plugins.patch.bytes, not " + name);
    }
    files[name + ".sig"] = Sign(gameVersion, name, bytes);
  }
  // A zip file ends with its comment, which becomes the signature of everything before it.
  std::string archive = Zip(files, std::string(kSignatureLength, '0'));
  // The zip's end record already states the comment's length, so the signature must have exactly
  // the length of the placeholder that is cut off here.
  archive.resize(archive.size() - kSignatureLength);
  return archive + Sign(gameVersion, "archive", archive);
}

std::string PatchSigner::Sign(const std::string& gameVersion, const std::string& name, const std::string& bytes) const {
  // Version and name are signed along with the content, so a signature made for one version or
  // file does not fit another. The name "archive" sets the whole apart from the patches.
  const std::string message = gameVersion + '\n' + name + '\n' + bytes;
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), secretKey_.data());
  return ToHex(signature);
}

}  // namespace zg::backend
