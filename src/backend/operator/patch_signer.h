#pragma once

#include <array>
#include <map>
#include <string>

namespace zg::backend {

/// Makes the signed hot-fix archives that the game accepts. docs/backend.md has the format.
class PatchSigner {
 public:
  /// A new private key, in hexadecimal.
  static std::string MakePrivateKey();

  /// Throws `std::runtime_error` for text that is no private key.
  explicit PatchSigner(const std::string& privateKey);

  /// In hexadecimal, for the game's setting "patchPublicKey".
  [[nodiscard]] std::string PublicKey() const;

  /// The archive of `patches`, contents by file name, for one version of the game.
  [[nodiscard]] std::string MakeArchive(const std::string& gameVersion,
                                        const std::map<std::string, std::string>& patches) const;

 private:
  [[nodiscard]] std::string Sign(const std::string& gameVersion, const std::string& name,
                                 const std::string& bytes) const;

  std::array<unsigned char, 32> publicKey_{};
  std::array<unsigned char, 64> secretKey_{};
};

}  // namespace zg::backend
