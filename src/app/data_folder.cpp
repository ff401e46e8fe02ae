#include "app/data_folder.h"

#include <QDir>
#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"

namespace zg {

DataFolder::DataFolder(const QString& path) : lock_(QDir(path).absoluteFilePath("zeilgrund.lock")) {
  const QString folder = QDir(path).absolutePath();
  lock_.setStaleLockTime(0);  // A lock is never too old. That of a killed game is known by its process having gone.
  if (!QDir().mkpath(folder) || !lock_.tryLock()) {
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
