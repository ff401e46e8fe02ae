#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <type_traits>

namespace zg {

/// The text of a value, the same in every locale.
inline QString ToText(const QString& text) { return text; }
inline QString ToText(const char* text) { return QString::fromUtf8(text); }
inline QString ToText(QChar letter) { return {letter}; }
inline QString ToText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }
inline QString ToText(float number) { return QString::number(number, 'g', 7); }
inline QString ToText(double number) { return QString::number(number, 'g', 15); }
QString ToText(std::integral auto number) { return QString::number(number); }
template <class Enum>
  requires std::is_enum_v<Enum>
QString ToText(Enum value) {
  return QString::number(static_cast<int>(value));
}

/// Replaces "{0}", "{1}" and so on in one pass. A placeholder without a value stays as it is.
QString FormatList(const QString& pattern, const QStringList& values);

template <class... Values>
QString Format(const QString& pattern, const Values&... values) {
  return FormatList(pattern, {ToText(values)...});
}

}  // namespace zg
