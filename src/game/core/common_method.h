#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/task.h"
#include "engine/base/text.h"
#include "game/core/composite_format.h"
#include "game/core/level_mode.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"

namespace zg {

class Sprite;
struct HeadFrameConfig;
struct HeadIconConfig;
struct PropLocalData;
struct GameRewardParam;
struct ThemeConfig;
enum class ItemType;
enum class PropFrom;

/// The small operations that nearly every feature needs. None throws: bad input is logged and gives a neutral value.
class CommonMethod {
 public:
  static constexpr const char* DATETIME_FORMAT = "yyyy/M/dd HH:mm:ss";
  static constexpr const char* DATETIME_SHORT_FORMAT = "MM/dd/yyyy";

  // Parsing. A bad number gives 0, and an empty text an empty list.
  static int TryParseInt(const QString& text);
  static qint64 TryParseLong(const QString& text);
  static float TryParseFloat(const QString& text);
  static double TryParseDouble(const QString& text);
  static QChar TryParseChar(const QString& text);
  static std::vector<int> TryParseListInt(const QString& text, QChar separator);
  static QStringList TryParseListString(const QString& text, QChar separator);
  static QString ListToString(const auto& list, QChar separator) {
    QStringList texts;
    for (const auto& item : list) texts << ToText(item);
    return texts.join(separator);
  }
  /// From "10010,10002" and "100,2". Empty when the lengths differ.
  static std::vector<PropLocalData> ParsePropString(const QString& ids, const QString& counts, QChar separator);
  /// From "10010,100".
  static std::optional<PropLocalData> ParsePropString(const QString& item, QChar separator);
  /// From "10010,100&10002,2", without the malformed items.
  static std::vector<PropLocalData> ParsePropListString(const QString& text, QChar idCountSeparator = ',',
                                                        QChar itemSeparator = '&');
  /// Such as "{a:1,b:2}", without the pairs that have an empty half.
  static QString ParseToString(const std::map<QString, QString>& pairs);

  // Dates and texts. The formats know yyyy, M, MM, d, dd, HH, mm and ss.
  static std::optional<QDateTime> ParseDateTime(const QString& text, const QString& format);
  /// `GameManager::Zero()` unless the text has exactly that format.
  static QDateTime TryParseDateTime(const QString& text, const QString& format);
  static QDateTime TryParseShortDateTime(const QString& text) { return TryParseDateTime(text, DATETIME_SHORT_FORMAT); }
  static QString DateTimeToString(const QDateTime& date, const QString& format) { return date.toString(format); }
  static QString DateTimeToShortString(const QDateTime& date) { return date.toString(DATETIME_SHORT_FORMAT); }
  static QString GetMonthName(int month);
  /// Composite formatting: "{0}", "{1,4}", "{{". Throws std::invalid_argument for a placeholder without a value.
  template <class... Values>
  static QString GetText(const QString& format, const Values&... values) {
    return FormatComposite(format, {ToText(values)...});
  }
  static QString ClearHtmlSymbols(QString html);

  // Numbers and lists.
  /// 1 when the denominator is 0.
  static float GetPercent(double numerator, double denominator);
  static int GetCentCout(float price);
  static std::array<int, 6> GetSixPartInts(int total);
  /// Takes `count` items out of `source` at random. With no more than that in it, gives them all and takes none out.
  template <class List>
  static List SelectFrom(List& source, int count) {
    if (count >= std::ssize(source)) return source;
    List picked;
    while (std::ssize(picked) < count) {
      const auto item = source.begin() + Random::Range(0, static_cast<int>(source.size()));
      picked.push_back(std::move(*item));
      source.erase(item);
    }
    return picked;
  }
  static void SortStringByLength(QStringList& texts);

  // Kinds of level. "Play" asks about the level being played, "latest" about the newest main level.
  static bool IsEndlessLevel(int id);
  static bool IsDailyLevel(int id);
  static bool IsNewMainLevel(int id);
  static bool AllCommonLevelFinish();
  static bool IsPlayNewMainLevel();
  static bool IsPlayEndlessLevel();
  static bool IsPlayDailyLevel();
  static bool IsPlayNewMainLevelOrMasterLevel() { return IsPlayNewMainLevel() || IsPlayEndlessLevel(); }
  static LevelMode GetCurrentPlayLevelMode();
  /// The number that the player sees; 1 for an id without a row.
  static int GetLevelNumberByID(int id);
  static int GetLatestLevelNumber();
  static int GetCurrentLevelNumber();

  // Props, items and avatars.
  static bool IsTimeLimitProp(int id);
  static bool HaveRemoveAdsProp();
  static bool IsPropUnlocked(int propId);
  static ItemType GetItemType(int itemId);
  static bool IsHeadFrame(int id);
  static bool IsHeadFrameChip(int id);
  static int GetFrameIDByChipID(int chipId);
  static bool IsHeadIcon(int id);
  static bool IsHeadIconChip(int id);
  static int GetHeadIconIDByChipID(int chipId);
  /// The rows of the head frames and of the head icons, as their managers have read them; each sets its own at its
  /// `Init`. Until then no id is a frame, an icon or a chip of one.
  static void SetHeadFrameRows(std::function<std::span<const HeadFrameConfig>()> rows);
  static void SetHeadIconRows(std::function<std::span<const HeadIconConfig>()> rows);

  /// The component `T` of a new instance that is not kept in the template cache; null, logged, when the template or
  /// the component is missing.
  template <class T>
  static T* CreateTemplate(const QString& path, const Node& parent) {
    return ResourcesManager::CreateTemplate<T>(path, parent);
  }

  // Pictures; an empty sprite when there is none.
  static Sprite LoadHeadFrame(int frameId);
  static Sprite LoadHeadIcon(int iconId);
  static Sprite LoadPropIcon(int propId);

  /// Key-value key: the reward for connecting a social account is still due.
  static constexpr auto kLoginRewardDueKey = "IsFbReward";

  // Recurring flows.
  /// The reward of one item: a theme for a theme id with a count of 1 or less.
  static GameRewardParam RewardOf(int id, int count, PropFrom source);
  /// Tells which ids are themes, and their rows; set by the themes' manager at its `Init`. Until then none is.
  static void SetThemeLookup(std::function<const ThemeConfig*(int id)> lookup);
  /// Opens the reward page with a prop, or with a theme when `id` is one.
  static void ShowReward(GameRewardParam reward);
  static void ShowReward(int id, int count, PropFrom source);
  /// Ends once a reward page has closed, whether or not one is open now.
  static Task WaitForRewardPageClose();
  /// False, with a message to the player, when there is no network.
  static bool CheckNetWorkAvailableAndPopTips();
  /// Hands out the coins for the first social login. False when that has happened before.
  static bool CheckAddFBAndAppleLoginReward(PropFrom source);
  static bool CheckAddFBLoginReward();
  /// On the timers' tick, or at once when `delay` is not above 0.
  static TimerHandle DoAfterTime(double delay, std::function<void()> action, Owner owner);
  static bool IsGuiding();
  static void OpenAppStore();

  // The device and its files.
  /// No device of this edition has a notch to make room for.
  static bool DeviceLikeIphonex() { return false; }
  /// Whether the screen is taller than 16:9.
  static bool DeviceHigherThan16_9();
  /// The path without the file's extension, with '/' between folders: "a\\b/c.txt" gives "a/b/c".
  static QString GetFilePathWithoutExtension(const QString& path);
  /// Deletes what the folder holds and keeps the folder. The first failure is logged and ends it.
  static void DelectDir(const QString& folder);
};

}  // namespace zg
