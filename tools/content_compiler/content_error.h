#pragma once

#include <QString>
#include <stdexcept>

namespace zg::content {

/// A fault in the content. Whoever knows the file and the line catches it and adds them.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A line of a content file.
struct Place {
  QString file;
  int line = 0;

  [[nodiscard]] QString Text() const { return file + ':' + QString::number(line); }
};

}  // namespace zg::content
