/*
 * Verifies patch archives and single patches with libsodium against the public key from the
 * settings. An archive ends with its signature in hex, while a patch has its signature in a
 * separate file. The signed message is the game's version, a name and the content, so a signature
 * for one version or file name does not fit another.
 */
#include "game/online/resources/patch_signature.h"

#include <sodium.h>

#include <QFileInfo>

#include "engine/base/environment.h"
#include "game/core/files/file_utils.h"
#include "platform/settings.h"

namespace zg {
namespace {

// Two hex digits a byte: 64 bytes take 128 characters.
constexpr qsizetype kSignatureLength = qsizetype{2} * crypto_sign_BYTES;

QByteArray Read(const QString& path) { return FileUtils::LoadByteFileByPath(path).value_or(QByteArray()); }

const unsigned char* Bytes(const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.data()); }

bool Verify(const QString& name, const QByteArray& content, const QByteArray& hexSignature) {
  const QByteArray key = QByteArray::fromHex(Settings::Current().patchPublicKey.toLatin1());
  const QByteArray signature = QByteArray::fromHex(hexSignature);
  // libsodium reads fixed lengths through bare pointers, so shorter arrays would be read past
  // their end. A signature file that cannot be read counts as empty and fails here.
  if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
  const QByteArray message = (Environment::Version() + '\n' + name + '\n').toUtf8() + content;
  // sodium_init returns 1 when it has already run, so repeated calls pass.
  return sodium_init() >= 0 &&
         crypto_sign_verify_detached(Bytes(signature), Bytes(message), message.size(), Bytes(key)) == 0;
}

}  // namespace

bool IsSignedArchive(const QString& path) {
  const QByteArray archive = Read(path);
  return archive.size() > kSignatureLength &&
         Verify("archive", archive.chopped(kSignatureLength), archive.last(kSignatureLength));
}

bool IsSignedPatch(const QString& path) {
  return Verify(QFileInfo(path).fileName(), Read(path), Read(SignaturePathOf(path)));
}

}  // namespace zg
