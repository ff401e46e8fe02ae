#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/base/json.h"

namespace zg {

/// Typed access to the platform's preference store. Every setter but `SetDouble` saves at once (the bool, long and
/// float setters a second time); deleting does not.
///
/// A key that holds the other kind (a number read as text, or text as an int) reads as 0 or the empty text.
class UPlayerPrefs {
 public:
  static bool HasKey(const QString& key);
  static void DeleteKey(const QString& key);
  static void DeleteAll();
  static void Save();

  static int GetInt(const QString& key, int fallback = 0);
  static void SetInt(const QString& key, int value);
  static bool GetBool(const QString& key, bool fallback = false);
  static void SetBool(const QString& key, bool value);
  static QString GetString(const QString& key, const QString& fallback = {});
  static void SetString(const QString& key, const QString& value);

  /// These are stored as text. A text that does not parse gives 0.
  static qint64 GetLong(const QString& key, qint64 fallback = 0);
  static void SetLong(const QString& key, qint64 value);
  static float GetFloat(const QString& key, float fallback = 0);
  static void SetFloat(const QString& key, float value);
  static double GetDouble(const QString& key, double fallback = 0);
  static void SetDouble(const QString& key, double value);

  /// Stores "MM/dd/yyyy HH:mm:ss".
  static void SetDate(const QString& key, const QDateTime& date);

  /// The folder of the game's own files, with a closing "/".
  static QString savepath();
  /// Files in `savepath`. A file that cannot be read gives nothing.
  static bool HasFile(const QString& name);
  static std::optional<QString> LoadFile(const QString& name);
  static std::optional<QByteArray> LoadFileByBytes(const QString& name);

  /// `object` is a Json or has a `to_json`. Null is stored as the empty text.
  static void SetObject(const QString& key, const Json& object);

  /// Null when the key is absent or its text is not JSON. Read it with the tolerant readers.
  static Json GetObject(const QString& key);

  /// For a type with a `from_json`. The fallback when reading fails in any way.
  template <class T>
  static T GetObject(const QString& key, T fallback) {
    const Json stored = GetObject(key);
    if (stored.is_null()) return fallback;
    try {
      return stored.get<T>();
    } catch (const std::exception&) {
      return fallback;
    }
  }

  /// The shortest text that reads back as the same double, and its reading (0 for a text that is not a number).
  static QString DoubleToString(double value);
  static double StringToDouble(const QString& text);
};

}  // namespace zg
