#pragma once

#include <QByteArrayView>
#include <QString>

namespace zg {

/// Replaces a whole file in one step: the bytes go to a file beside it, reach the disk, and only then take the old
/// one's name. Whatever fails on the way (a full disk, mostly), the old file stays as it was, byte for byte, and the
/// half-written one is removed. Missing folders are made.
class AtomicFile {
 public:
  /// What becomes of a failure. Logging and counting are for the main thread only.
  enum class Report {
    LogAndCount,  ///< logged once while the same file keeps failing, and counted
    Count,        ///< for a caller that logs in its own words
    Nothing,      ///< for a file that does not matter to the player, from any thread
  };

  /// Who may read the file. `Kept` keeps the old file's permissions (a new file gets the usual ones).
  enum class Access {
    Kept,
    OwnerOnly,  ///< for a secret: only the owner may read it, from the moment the file exists
  };

  /// Empty when the file was written, else why not.
  static QString Write(const QString& path, QByteArrayView bytes, Report report = Report::LogAndCount,
                       Access access = Access::Kept);

  /// How many writes have failed in this process, for the player's notice of a full disk.
  [[nodiscard]] static int Failures();
};

}  // namespace zg
