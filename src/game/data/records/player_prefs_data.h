#pragma once

#include <QDateTime>
#include <utility>

#include "game/data/row.h"

namespace zg {

/// One entry of the player's key-value table. It holds a number or a text; the key's owner knows which.
struct PlayerPrefsData {
  ZG_TABLE(PlayerPrefsData);
  ZG_COLUMN(QString, PrefsKey);
  ZG_COLUMN(double, NumValue);
  ZG_COLUMN(QString, TextValue);

  PlayerPrefsData() = default;
  explicit PlayerPrefsData(QString key) : PrefsKey(std::move(key)) {}

  /// The nearest whole number; a half goes to the even neighbour.
  [[nodiscard]] int GetInt() const;
  [[nodiscard]] qint64 GetLong() const;
  [[nodiscard]] float GetFloat() const { return static_cast<float>(NumValue); }
  [[nodiscard]] double GetDouble() const { return NumValue; }
  [[nodiscard]] bool GetBool() const;
  [[nodiscard]] QString GetString() const { return TextValue; }
  /// The stored instant in local time.
  [[nodiscard]] QDateTime GetDateTime() const;

  PlayerPrefsData& SetInt(int value) { return SetDouble(value); }
  PlayerPrefsData& SetLong(int value) { return SetDouble(value); }
  PlayerPrefsData& SetFloat(float value) { return SetDouble(value); }
  PlayerPrefsData& SetBool(bool value) { return SetDouble(value ? 1 : 0); }
  PlayerPrefsData& SetDouble(double value);
  PlayerPrefsData& SetString(const QString& value);
  /// Stores the whole seconds from 1970-01-01 00:00 UTC to that instant, whatever its time zone; a time beyond what
  /// the seconds can count stores the nearest they can.
  PlayerPrefsData& SetDateTime(const QDateTime& time);
};

}  // namespace zg
