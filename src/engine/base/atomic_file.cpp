/*
 * Builds the new content in a uniquely named sibling and renames it over the target, using POSIX
 * calls that report through errno. Replace does the disk work and returns an empty string or a
 * reason; AtomicFile::Write then counts and logs that reason as its Report asks. The failure count
 * is atomic, while the set of failing paths is touched only under LogAndCount.
 */
#include "engine/base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>

#include "engine/base/engine_log.h"

namespace zg {
namespace {

std::atomic<int> failures{0};
std::set<QString> failingPaths;  // main thread

// Reads errno, so it must be set or restored right before this call.
QString Failed(const char* step, const QString& path) {
  return QString("%1 %2: %3").arg(step, path, QString::fromLocal8Bit(std::strerror(errno)));
}

/// Writes all of `bytes` to `descriptor` and brings them to the disk.
bool WriteAll(int descriptor, QByteArrayView bytes) {
  const char* next = bytes.data();
  // A write may take only part: if 6 of 10 bytes go out, the next round offers the last 4. Empty
  // input skips the loop and is still synced.
  for (qsizetype left = bytes.size(); left > 0;) {
    const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A return of zero sets no errno, so one is supplied for the message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    next += written;
    left -= written;
  }
  // Must succeed before the rename, or a power cut could leave the final name on incomplete
  // content.
  return ::fsync(descriptor) == 0;
}

QString Replace(const QString& path, QByteArrayView bytes, AtomicFile::Access access) {
  const QFileInfo target(path);
  if (!QDir().mkpath(target.absolutePath())) {
    // mkpath returns only a bool, so the message gets an errno of its own.
    errno = EACCES;
    return Failed("Cannot make the folder of", path);
  }
  const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
  struct stat old{};
  const bool hadFile = ::stat(finalName.constData(), &old) == 0;

  const bool ownerOnly = access == AtomicFile::Access::OwnerOnly;
  QByteArray asideName;
  int descriptor = -1;
  // O_EXCL refuses a name that is already there, and only that failure is worth another random
  // name.
  for (int attempt = 0; descriptor < 0 && attempt < 8; ++attempt) {
    asideName = finalName + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    descriptor = ::open(asideName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) return Failed("Cannot write beside", path);

  // The new file keeps the old one's permissions, so that a secret stays the owner's; or it is the owner's alone.
  const bool permitted =
      ownerOnly ? ::fchmod(descriptor, 0600) == 0 : !hadFile || ::fchmod(descriptor, old.st_mode & 07777) == 0;
  bool written = permitted && WriteAll(descriptor, bytes);
  // Saved at once, because close and unlink may overwrite errno.
  int error = errno;
  // close can report a late write error. It counts only if nothing failed before, so the first
  // cause is the one reported.
  if (::close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  const char* step = "Cannot write";
  if (written && ::rename(asideName.constData(), finalName.constData()) != 0) {
    written = false;
    error = errno;
    step = "Cannot replace";
  }
  if (!written) {
    ::unlink(asideName.constData());
    errno = error;
    return Failed(step, path);
  }
  // The new name lasts once the folder has reached the disk too; the content is safe either way.
  if (const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
      folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

}  // namespace

QString AtomicFile::Write(const QString& path, QByteArrayView bytes, Report report, Access access) {
  QString reason = Replace(path, bytes, access);
  if (report != Report::LogAndCount) {
    if (report == Report::Count && !reason.isEmpty()) ++failures;
    return reason;
  }
  if (reason.isEmpty()) {
    // Recovery is logged only for a path whose failure was logged, and erasing it lets the next
    // failure be logged again.
    if (failingPaths.erase(path) > 0) EngineLog::Write(LogLevel::Info, "Written again: " + path);
    return {};
  }
  ++failures;
  // insert succeeds only for a path not yet in the set: three failures in a row count as 3 but log
  // one line.
  if (failingPaths.insert(path).second) EngineLog::Write(LogLevel::Error, reason);
  return reason;
}

int AtomicFile::Failures() { return failures; }

}  // namespace zg
