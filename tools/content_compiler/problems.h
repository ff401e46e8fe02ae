#pragma once

#include <QStringList>
#include <algorithm>

#include "content_error.h"

namespace zg::content {

/// The faults found so far, in the form of a compiler's messages.
class Problems {
 public:
  /// A line in a calendar rule is read many times, so only a line's first fault is kept.
  void Add(const Place& place, const QString& message) {
    const QString prefix = place.Text() + ": error: ";
    const auto sameLine = [&](const QString& other) { return other.startsWith(prefix); };
    if (std::ranges::none_of(messages_, sameLine)) messages_.append(prefix + message);
  }
  [[nodiscard]] const QStringList& Messages() const { return messages_; }

 private:
  QStringList messages_;
};

}  // namespace zg::content
