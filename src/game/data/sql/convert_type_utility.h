#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <type_traits>
#include <vector>

#include "game/data/sql/sqlite3_types.h"

namespace zg {

/// Values as SQL literals, arrays as text, and texts as column values.
///
/// An array of up to three levels is kept as text: its elements joined with '|', the inner arrays of two levels
/// with '&', the planes of three with '@' (1|2&3|4@5|6&7|8). An element must not hold a separator; there is no
/// escape, and no form for an empty array.
class ConvertTypeUtility {
 public:
  /// A value as an SQL literal: '' for none, 1 or 0 for a flag, a number's invariant text, and anything else as a
  /// quoted text with every quote in it doubled. `type` is the column's, when it differs from the value's own.
  static QString ChangeType(const QVariant& value, QMetaType type = {});

  /// Nested lists of up to three levels; a deeper one logs "NOT SUPPORT!" and gives the empty text.
  static QString ArrayToString(const QVariantList& array);

  template <class T>
  static QString ArrayToString(const std::vector<T>& array) {
    return ArrayToString(ToList(array));
  }

  /// None for the empty text. `Array` is a vector of up to three levels; a deeper one logs "Not support.".
  template <class Array>
  static std::optional<Array> StringToArray(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    constexpr int depth = DepthOf<Array>();
    if constexpr (depth > 3) {
      NotSupported();
      return std::nullopt;
    } else {
      return FromText<Array>(text, depth);
    }
  }

  /// `value` converted to the type of a column: "1" or a flag's text to a flag, a text or number to a number.
  static QVariant ChangeSyncType(const QVariant& value, QMetaType type);

  /// The UTF-8 bytes of the text and one zero byte, as a file name goes to SQLite.
  static QByteArray StringToUTF8Bytes(const QString& text);

  /// Quotes a text as an SQL literal.
  static QString Quote(const QString& text);

 private:
  template <class T>
  struct Vector : std::false_type {};
  template <class T>
  struct Vector<std::vector<T>> : std::true_type {
    using Element = T;
  };

  template <class T>
  static constexpr int DepthOf() {
    if constexpr (Vector<T>::value) {
      return 1 + DepthOf<typename Vector<T>::Element>();
    } else {
      return 0;
    }
  }

  template <class T>
  static QVariantList ToList(const std::vector<T>& array) {
    QVariantList list;
    for (const T& element : array) {
      if constexpr (Vector<T>::value) {
        list.append(QVariant(ToList(element)));
      } else {
        list.append(QVariant::fromValue(element));
      }
    }
    return list;
  }

  static QChar Separator(int level);
  static void NotSupported();

  template <class Array>
  static Array FromText(const QString& text, int level) {
    Array array;
    using Element = typename Vector<Array>::Element;
    for (const QString& piece : text.split(Separator(level))) {
      if constexpr (Vector<Element>::value) {
        array.push_back(FromText<Element>(piece, level - 1));
      } else {
        array.push_back(ChangeSyncType(piece, QMetaType::fromType<Element>()).template value<Element>());
      }
    }
    return array;
  }
};

}  // namespace zg
