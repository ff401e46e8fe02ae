#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zg::content {

constexpr auto kDateFormat = "yyyy/M/d HH:mm:ss";

/// A whole number, or a date as seconds since 1970.
struct Number {
  qint64 value = 0;
  bool isDate = false;
};

/// The names that a placeholder may use.
struct Scope {
  QHash<QString, Number> numbers;
  QHash<QString, QStringList> lists;
};

/// `text` with every "${...}" worked out. Throws ContentError.
QString FillPlaceholders(const QString& text, const Scope& scope);

}  // namespace zg::content
