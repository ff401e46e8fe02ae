#pragma once

#include <QString>

namespace zg {

/// Whether the publisher signed this file for this version of the game; docs/backend.md has the format. Both are false
/// for every file while the setting "patchPublicKey" is empty.
bool IsSignedArchive(const QString& path);
bool IsSignedPatch(const QString& path);

/// Where the signature of an unpacked patch lies.
inline QString SignaturePathOf(const QString& patchPath) { return patchPath + ".sig"; }

}  // namespace zg
