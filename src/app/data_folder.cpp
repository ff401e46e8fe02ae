#include "app/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"

namespace zg {
namespace {

/// Why no file can be made in `folder`, or empty when one can. Asked before the lock, whose failure tells no reason.
QString CannotWrite(const QString& folder) {
  const QByteArray probe = QFile::encodeName(folder + "/.zeilgrund-probe-" + QString::number(::getpid()));
  if (const int descriptor = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      descriptor >= 0) {
    ::close(descriptor);
    ::unlink(probe.constData());
    return {};
  }
  switch (errno) {
    case EROFS:
    case EACCES:
    case EPERM:
      return Format("The data folder {0} is read-only.", folder);
    case ENOSPC:
    case EDQUOT:
      return Format("The disk of the data folder {0} is full.", folder);
    default:
      return Format("Cannot write to the data folder {0}: {1}.", folder, QString::fromLocal8Bit(std::strerror(errno)));
  }
}

}  // namespace

DataFolder::DataFolder(const QString& path) : lock_(QDir(path).absoluteFilePath("zeilgrund.lock")) {
  const QString folder = QDir(path).absolutePath();
  lock_.setStaleLockTime(0);  // A lock is never too old. That of a killed game is known by its process having gone.
  if (!QDir().mkpath(folder))
    throw std::runtime_error(Format("Cannot write to the data folder {0}.", folder).toStdString());
  if (const QString reason = CannotWrite(folder); !reason.isEmpty()) throw std::runtime_error(reason.toStdString());
  if (!lock_.tryLock()) {
    const char* reason = lock_.error() == QLockFile::LockFailedError
                             ? "Another Zeil Grund is running on the data folder {0}."
                             : "Cannot write to the data folder {0}.";
    throw std::runtime_error(Format(reason, folder).toStdString());
  }
  Environment::SetDataDir(folder);
  EngineLog::OpenFile(folder + "/zeilgrund.log");
}

DataFolder::~DataFolder() { EngineLog::OpenFile({}); }

}  // namespace zg
