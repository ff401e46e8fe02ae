/*
 * Turns column values into SQL literals and nested lists into separated text, and converts values
 * to a column's type. `ChangeType` is the way out: it settles flags first, then lists through
 * `ArrayToString`, then numbers through `ChangeSyncType` and `NumberText`, and quotes the rest.
 * The way back starts in the header's templates, which split with `Separator` and convert each
 * piece with `ChangeSyncType`. Nothing is kept between calls.
 */
#include "game/data/sql/convert_type_utility.h"

#include <QLocale>

#include "game/core/log.h"

namespace zg {
namespace {

bool IsList(const QVariant& value) { return value.typeId() == QMetaType::QVariantList; }

// A plain value counts 0 and an empty list 1, so [[1, 2], [3]] gives 2.
int NestingOf(const QVariant& value) {
  if (!IsList(value)) return 0;
  int deepest = 0;
  for (const QVariant& element : value.toList()) deepest = std::max(deepest, NestingOf(element));
  return deepest + 1;
}

// `level` counts from the innermost list, so the outermost join uses the highest separator: [[1,
// 2], [3]] at level 2 gives 1|2&3, which `FromText` splits in the same order.
QString Join(const QVariantList& array, int level) {
  static constexpr QChar kSeparators[] = {SQLite3Config::FIRST_ARRAY_SPLIT_C, SQLite3Config::SECOND_ARRAY_SPLIT_C,
                                          SQLite3Config::THIRD_ARRAY_SPLIT_C};
  QStringList parts;
  for (const QVariant& element : array) {
    parts.append(level > 1 ? Join(element.toList(), level - 1) : element.toString());
  }
  return parts.join(kSeparators[level - 1]);
}

QString NumberText(const QVariant& value) {
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  }
  return value.toString();
}

bool IsNumber(QMetaType type) {
  switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

// Spaces are trimmed only for the digit: " 1 " sets the flag, " true" does not.
bool TextToFlag(const QString& text) {
  if (text.compare(u"true", Qt::CaseInsensitive) == 0) return true;
  if (text.compare(u"false", Qt::CaseInsensitive) == 0) return false;
  return text.trimmed() == u"1";
}

}  // namespace

QString ConvertTypeUtility::Quote(const QString& text) { return '\'' + QString(text).replace('\'', "''") + '\''; }

QString ConvertTypeUtility::ChangeType(const QVariant& value, QMetaType type) {
  if (!value.isValid() || value.isNull()) return "''";
  if (!type.isValid()) type = value.metaType();
  if (type.id() == QMetaType::Bool) {
    return (value.typeId() == QMetaType::Bool ? value.toBool() : TextToFlag(value.toString())) ? "1" : "0";
  }
  if (IsList(value)) return Quote(ArrayToString(value.toList()));
  if (type.id() == QMetaType::QChar) return Quote(value.toString());
  // A value of another type is converted first, so the text "007" for an Int column is written as
  // 7, without quotes.
  if (IsNumber(type)) return NumberText(value.typeId() == type.id() ? value : ChangeSyncType(value, type));
  return Quote(value.toString());
}

QString ConvertTypeUtility::ArrayToString(const QVariantList& array) {
  const int depth = NestingOf(QVariant(array));
  if (depth > 3) {
    Log::Error("NOT SUPPORT!");
    return {};
  }
  return Join(array, std::max(depth, 1));
}

QVariant ConvertTypeUtility::ChangeSyncType(const QVariant& value, QMetaType type) {
  if (!type.isValid()) type = value.metaType();
  if (type.id() == QMetaType::Bool) {
    if (value.typeId() == QMetaType::Bool) return value;
    const QString text = value.toString();
    if (text == u"1") return true;
    return text.compare(u"true", Qt::CaseInsensitive) == 0;
  }
  QVariant converted = value;
  if (value.typeId() == QMetaType::QString && IsNumber(type)) {
    // The invariant culture, whatever the device's language.
    converted = QLocale::c().toDouble(value.toString().trimmed());
  }
  // A failed conversion gives a null value of the asked type, from which `value<Element>()` takes
  // that type's default.
  if (!converted.convert(type)) return QVariant(type);
  return converted;
}

QByteArray ConvertTypeUtility::StringToUTF8Bytes(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.append('\0');
  return bytes;
}

QChar ConvertTypeUtility::Separator(int level) {
  switch (level) {
    case 3:
      return SQLite3Config::THIRD_ARRAY_SPLIT_C;
    case 2:
      return SQLite3Config::SECOND_ARRAY_SPLIT_C;
    default:
      return SQLite3Config::FIRST_ARRAY_SPLIT_C;
  }
}

void ConvertTypeUtility::NotSupported() { Log::Error("Not support."); }

}  // namespace zg
