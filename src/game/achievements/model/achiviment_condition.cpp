/*
 * Reads one column of a mission row into stage targets and decides which events count towards
 * them. targets_ holds one entry per stage, and letters_, params_ or ranges_ run parallel to it
 * for the types that need more than a number. CheckFinished passes an event through Gate and adds
 * it to the task's record; the counts live there, while the condition keeps its own finished flag.
 * Login and master conditions have no stage list: they compare the record's login days with a
 * target given through SetTargetValue.
 */
#include "game/achievements/model/achiviment_condition.h"

#include <limits>
#include <stdexcept>

#include "game/achievements/achiviment_task_base.h"
#include "game/core/local_language.h"
#include "game/data/config/achievement_tables.h"

namespace zg {
namespace {

using Type = AchivimentConditionType;
constexpr int kExtraWordsCount = 70243;
constexpr int kExtraWordsDoNotCount = 70242;
constexpr int kMainLevels = 70227;
constexpr int kDailyPuzzles = 70228;
// The largest int, used as the target of a stage outside the list so that such a stage does not
// look reached.
constexpr int kNoStage = std::numeric_limits<int>::max();

int ReadInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) throw std::runtime_error(QString("not a number: \"%1\"").arg(text).toStdString());
  return value;
}

/// "a,b" into its two pieces.
std::pair<QString, QString> Pair(const QString& stage) {
  // Empty pieces are kept, so "a," passes as a pair with an empty second half, which then fails in
  // ReadInt or ReadDate, while "a,b,c" is refused here.
  const QStringList pieces = stage.split(',');
  if (pieces.size() != 2) throw std::runtime_error(QString("not a pair: \"%1\"").arg(stage).toStdString());
  return {pieces[0].trimmed(), pieces[1].trimmed()};
}

// Tries the formats in turn and drops any time of day, so ranges are compared by whole days.
QDate ReadDate(const QString& text) {
  for (const char* format : {"yyyy/M/d", "yyyy-M-d", "yyyy/M/d H:m:s"}) {
    const QDateTime time = QDateTime::fromString(text.trimmed(), format);
    if (time.isValid()) return time.date();
    const QDate date = QDate::fromString(text.trimmed(), format);
    if (date.isValid()) return date;
  }
  throw std::runtime_error(QString("not a date: \"%1\"").arg(text).toStdString());
}

}  // namespace

// Returns a reference into the config, which must outlive its use. AddConditions() calls this for
// each type in its order, and the constructor then parses the text.
const QString& AchivimentCondition::ColumnText(const AchievementConfig& config, AchivimentConditionType type) {
  switch (type) {
    case Type::condition_loginDays:
      return config.loginDays;
    case Type::condition_initialLetter:
      return config.initialLetter;
    case Type::condition_includeLetter:
      return config.includeLetter;
    case Type::condition_lenthWord:
      return config.lenthWord;
    case Type::condition_specificDaily:
      return config.dailyInterval;
    case Type::condition_reverseWord:
      return config.reverseWord;
    case Type::condition_horizonWord:
      return config.horizonWord;
    case Type::condition_bonusWord:
      return config.bonusWord;
    case Type::condition_valideWord:
      return config.valideWord;
    case Type::condition_zeroFault:
      return config.zeroFault;
    case Type::condition_usedHint:
      return config.usedHint;
    case Type::condition_newLevel:
      return config.newLevel;
    case Type::condition_tournamentRank:
      return config.tournamentRank;
    case Type::condition_tournamentScore:
      return config.tournamentScore;
    case Type::condition_bonusLevel:
      return config.BonusLevel;
    case Type::condition_masterLevel:
      return config.MasterLevel;
    case Type::condition_masterTimes:
      return config.MasterTimes;
    default:
      break;
  }
  // Static because a reference to it is returned. The text reads as an unset column, so a type
  // without a column yields no condition.
  static const QString kNone = "-1";
  return kNone;
}

// These types are checked first in several methods, because they have no entries in targets_ and
// no counter column.
bool AchivimentCondition::IsOpenEnded(AchivimentConditionType type) {
  return type == Type::condition_loginDays || type == Type::condition_masterLevel ||
         type == Type::condition_masterTimes;
}

AchivimentCondition::AchivimentCondition(AchivimentTaskBase& task, AchivimentConditionType type, const QString& column)
    : task_(task), type_(type) {
  if (IsOpenEnded(type)) return;
  // One pass per stage adds exactly one target and, where the type needs it, one parallel entry.
  // For initial letters, "ab,3;c,5" gives the letters "ab" and "c" with the targets 3 and 5. A new
  // type with extra data must keep these lists equally long, as Gate() uses one index for all.
  for (const QString& stage : column.split(';', Qt::SkipEmptyParts)) {
    switch (type) {
      case Type::condition_initialLetter:
      case Type::condition_includeLetter: {
        const auto [letters, count] = Pair(stage);
        letters_ << letters;
        targets_.push_back(ReadInt(count));
        break;
      }
      case Type::condition_lenthWord:
      case Type::condition_newLevel:
      case Type::condition_bonusLevel: {
        const auto [param, count] = Pair(stage);
        params_.push_back(ReadInt(param));
        targets_.push_back(ReadInt(count));
        break;
      }
      case Type::condition_specificDaily: {
        const auto [start, end] = Pair(stage);
        const QDate from = ReadDate(start);
        const QDate to = ReadDate(end);
        ranges_.emplace_back(from, to);
        // Both end days count: from the 1st to the 7th is a distance of 6, so the target is 7.
        targets_.push_back(static_cast<int>(from.daysTo(to)) + 1);
        break;
      }
      default:
        targets_.push_back(ReadInt(stage));
        break;
    }
  }
}

PlayerAchivimentRecord& AchivimentCondition::Record() const { return task_.Progress(); }
int AchivimentCondition::CurStage() const { return task_.CurStage(); }

// Passing -1 asks for the current stage. That stage may itself lie past the list, so callers
// compare the result with targets_.size() before indexing.
std::size_t AchivimentCondition::StageOrCurrent(int stage) const {
  if (stage < 0 || stage >= static_cast<int>(targets_.size())) stage = CurStage();
  return static_cast<std::size_t>(stage);
}

int AchivimentCondition::GetStageCount() const { return static_cast<int>(targets_.size()); }

void AchivimentCondition::SetTargetValue(int value) {
  if (!IsOpenEnded(type_)) return;
  rewardDay_ = value;
  // Reopens the condition when the new target is still ahead: at 7 login days, raising the target
  // from 7 to 14 clears the flag. Reaching a target is left to CheckFinished().
  if (Record().LoginDays() < value) finished_ = false;
}

int AchivimentCondition::TargetValueInStage(int stage) const {
  if (IsOpenEnded(type_)) return rewardDay_;
  // Rank is a yes-or-no goal, so its target is 1 and CurValue() answers 0 or 1; the rank limit
  // itself stays in targets_.
  if (type_ == Type::condition_tournamentRank) return 1;
  if (stage < 0 || stage >= static_cast<int>(targets_.size())) return kNoStage;
  return targets_.at(static_cast<std::size_t>(stage));
}

int AchivimentCondition::TargetValue() const {
  if (IsOpenEnded(type_)) return rewardDay_;
  if (type_ == Type::condition_tournamentRank) return 1;
  const int stage = CurStage();
  return stage < static_cast<int>(targets_.size()) ? targets_.at(static_cast<std::size_t>(stage)) : 0;
}

// Has no column for open-ended types, so callers must rule those out before they dereference the
// result.
std::optional<CountColumn> AchivimentCondition::Counter() const {
  switch (type_) {
    case Type::condition_initialLetter:
      return CountColumn::InitialLetter;
    case Type::condition_includeLetter:
      return CountColumn::IncludeLetter;
    case Type::condition_lenthWord:
      return CountColumn::Lenth;
    case Type::condition_specificDaily:
      return CountColumn::SpecificDaily;
    case Type::condition_reverseWord:
      return CountColumn::Reverse;
    case Type::condition_horizonWord:
      return CountColumn::Horizon;
    case Type::condition_bonusWord:
      return CountColumn::Bouns;
    case Type::condition_valideWord:
      return CountColumn::Valide;
    case Type::condition_zeroFault:
      return CountColumn::ZeroFault;
    case Type::condition_usedHint:
      return CountColumn::UsedProp;
    case Type::condition_tournamentRank:
      return CountColumn::TournamentRank;
    case Type::condition_tournamentScore:
      return CountColumn::TournamentScore;
    case Type::condition_newLevel:
      return CountColumn::NewLevel;
    case Type::condition_bonusLevel:
      return CountColumn::BounsLevel;
    default:
      return std::nullopt;
  }
}

int AchivimentCondition::CurValue() const {
  if (IsOpenEnded(type_)) return Record().LoginDays();
  const int count = Record().CurrentCount(*Counter());
  if (type_ != Type::condition_tournamentRank) return count;
  const int stage = CurStage();
  if (stage >= static_cast<int>(targets_.size())) return 0;
  // A lower rank is better, and a stored 0 does not count as a rank. With a limit of 3, rank 2
  // gives 1, while rank 5 and a stored 0 both give 0.
  return count >= 1 && count <= targets_.at(static_cast<std::size_t>(stage)) ? 1 : 0;
}

// Turns away only bonus words, and only when the mission's row excludes them.
bool AchivimentCondition::PassesBonusRule(const AchivimentCheckArgument& argument) const {
  return task_.IsBounsValid() || !argument.IsBouns;
}

// Says whether an event counts for the current stage without changing anything. The inList test
// comes before each indexed access, since at() would throw once the stage lies past the list.
bool AchivimentCondition::Gate(const AchivimentCheckArgument& argument) const {
  const std::size_t stage = StageOrCurrent(-1);
  const bool inList = stage < targets_.size();
  switch (type_) {
    case Type::condition_initialLetter:
      return PassesBonusRule(argument) && inList && !argument.Word.isEmpty() &&
             letters_.at(static_cast<qsizetype>(stage)).contains(argument.Word.front());
    case Type::condition_includeLetter: {
      if (!PassesBonusRule(argument) || !inList) return false;
      // One matching letter is enough, and the word counts once however many match: with "qz",
      // both "quiz" and "quit" pass.
      for (const QChar letter : letters_.at(static_cast<qsizetype>(stage))) {
        if (argument.Word.contains(letter)) return true;
      }
      return false;
    }
    case Type::condition_lenthWord:
      return PassesBonusRule(argument) && inList && argument.Word.size() == params_.at(stage);
    case Type::condition_reverseWord:
    case Type::condition_horizonWord:
    case Type::condition_valideWord:
      return PassesBonusRule(argument);
    case Type::condition_newLevel:
      return inList && static_cast<int>(argument.CompleteLevelType) == params_.at(stage);
    case Type::condition_bonusLevel:
      return inList && argument.BounsCountOnFinishLevel >= params_.at(stage);
    case Type::condition_specificDaily: {
      if (!inList || !argument.CompleteDaily.isValid()) return false;
      const QDate day = argument.CompleteDaily.date();
      // Both end days are included, in line with the target computed in the constructor.
      return day >= ranges_.at(stage).first && day <= ranges_.at(stage).second;
    }
    // The remaining types have no extra rule, so the caller's choice of condition type already
    // decides that the event counts.
    default:
      return true;
  }
}

bool AchivimentCondition::CheckFinished(const AchivimentCheckArgument& argument) {
  if (IsOpenEnded(type_)) {
    // The login days must be brought up to date before the comparison, or the check would use the
    // earlier count.
    Record().UpdateLoginDays();
    if (Record().LoginDays() >= rewardDay_) finished_ = true;
    return finished_;
  }
  const std::size_t stage = StageOrCurrent(-1);
  if (type_ == Type::condition_tournamentRank) {
    // A rank worse than the limit leaves the record and the flag alone: with a limit of 3, rank 5
    // stops here, while rank 2 is stored and finishes the condition.
    if (stage >= targets_.size() || targets_.at(stage) < argument.TournamentRank) return finished_;
    Record().SetCount(CountColumn::TournamentRank, argument.TournamentRank);
    finished_ = true;
    return true;
  }
  if (Gate(argument)) Record().AddCount(*Counter());
  // Tested even when Gate() turned the event away, so a stored count that already meets the target
  // finishes the condition at the next event. The flag is only ever raised here; SetFinished()
  // lowers it for the next stage.
  if (CurValue() >= TargetValue()) finished_ = true;
  return finished_;
}

// Returns texts whose order is part of the result: the target comes first, then the type's own
// details, then the note on extra words where the bonus rule applies. For the letters "ab" and a
// target of 3 that is "3", "a", "b" and the note.
QStringList AchivimentCondition::GetRuleDetails(int stage) const {
  const QString extraWords = LocalLanguage::Item(task_.IsBounsValid() ? kExtraWordsCount : kExtraWordsDoNotCount);
  const QString target = QString::number(TargetValueInStage(stage));
  const std::size_t at = StageOrCurrent(stage);
  const bool inList = at < targets_.size();
  // Uses the same index as the letters and params below, so when the stage asked for is out of
  // range all of them fall back together to the current stage.
  const QString stageTarget = inList ? QString::number(targets_.at(at)) : target;
  switch (type_) {
    case Type::condition_reverseWord:
    case Type::condition_horizonWord:
    case Type::condition_valideWord:
      return {target, extraWords};
    case Type::condition_initialLetter:
    case Type::condition_includeLetter: {
      QStringList texts{stageTarget};
      if (inList) {
        for (const QChar letter : letters_.at(static_cast<qsizetype>(at))) texts << QString(letter);
      }
      return texts << extraWords;
    }
    case Type::condition_lenthWord:
      return {stageTarget, inList ? QString::number(params_.at(at)) : QString(), extraWords};
    case Type::condition_bonusLevel:
      return {stageTarget, inList ? QString::number(params_.at(at)) : QString()};
    case Type::condition_newLevel: {
      const int kind = inList ? params_.at(at) : 0;
      // Kinds other than main and daily levels get an empty name, which keeps the list at two
      // entries.
      const QString name = kind == static_cast<int>(LevelType::MainLevel)    ? LocalLanguage::Item(kMainLevels)
                           : kind == static_cast<int>(LevelType::DailyLevel) ? LocalLanguage::Item(kDailyPuzzles)
                                                                             : QString();
      return {stageTarget, name};
    }
    case Type::condition_specificDaily: {
      if (!inList) return {};
      return {ranges_.at(at).first.toString("yyyy-MM-dd"), ranges_.at(at).second.toString("yyyy-MM-dd")};
    }
    default:
      return {target};
  }
}

}  // namespace zg
