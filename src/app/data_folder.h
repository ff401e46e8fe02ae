#pragma once

#include <QLockFile>
#include <QString>

namespace zg {

/// Makes a folder the player's for as long as it lives: locked against a second game, and with the log in it.
class DataFolder {
 public:
  /// Creates the folder. Throws std::runtime_error, with a line for the user, when it is unwritable or in use.
  explicit DataFolder(const QString& path);
  ~DataFolder();

 private:
  QLockFile lock_;
};

}  // namespace zg
