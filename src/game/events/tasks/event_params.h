#pragma once

#include <QString>
#include <optional>

#include "game/data/config/event_tables.h"

namespace zg::events {

/// The kinds of play that a trigger counts.
enum class EventType {
  MasterTimes = 0,
  PassLevel = 1,
  PassLevelWithBonus = 2,
  PassLevelZeroFault = 3,
  FindWord = 4,
  FindHorizonWord = 5,
  FindReverseWord = 6,
  FindWordWithLetter = 7,
  FindWordStartWith = 8,
  FindWordEndWith = 9,
  FindWordWithLength = 10,
  UseProp = 11,
};

/// What one listener counts: an `EventConfig` row and a free parameter text.
class EventParams {
 public:
  static constexpr QChar SPECIFIC_PARAM_SEPARATOR = ',';

  /// An id without a row gives the values of an empty row and no parameter text.
  EventParams(int eventConfigId, const QString& parameterText);

  /// Null for an empty text or one without "-".
  static std::optional<EventParams> Deserialize(const QString& text);
  /// The key of the trigger: "12-10002,10011".
  [[nodiscard]] QString Serialize() const;

  /// The flags of a `levelMode` or `wordType` cell: names of the enumeration joined by ",", or a number.
  /// An unreadable cell is logged and gives no flag.
  static int ParseLevelModeFlags(const QString& cell);
  static int ParseWordTypeFlags(const QString& cell);

  EventType eventType = EventType::MasterTimes;
  int levelMode = 0;
  int wordType = 0;
  int descriptionFormatTextID = 0;
  QString specificParams;  ///< Null when absent.
  EventConfig mEventConfig;
};

}  // namespace zg::events
