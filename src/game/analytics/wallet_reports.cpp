/*
 * Connects the player data and the bees event to the reports. `ReportWallet` installs
 * `StartReport` as the factory of credit reports and `ReportBees` as a listener, which gathers its
 * figures from the scene at the moment of use.
 */
#include "game/analytics/wallet_reports.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {
namespace {

// Works in two steps: the report object is made as soon as this is called, and the returned
// function later adds the credited props and sends it. That function changes its own captured
// report, so it is meant for one call; a second would add to the props of the first.
PlayerData::RewardReport StartReport(PropFrom from) {
  return [report = BQGetRewardReportData(from)](const std::vector<PropLocalData>& credited) mutable {
    for (const PropLocalData& prop : credited) report.AddProp(prop.Id, prop.Count);
    BQAnalyReport::PutGetreward_new(report);
  };
}

void ReportBees() {
  // Every answer followed by "_", the last one first.
  const auto latestFirst = [](const QStringList& answers) {
    QString text;
    // Prepending reverses the order: CAT, then DOG, gives "DOG_CAT_". An empty list gives an empty
    // text.
    for (const QString& answer : answers) text.prepend(answer + '_');
    return text;
  };
  // Scene, board and level may each be absent. The report is still sent, with 0 or empty text for
  // what is lacking.
  const GameSceneController* scene = GameSceneController::Existing();
  const GameController* board = scene ? scene->GameController() : nullptr;
  const LevelData* level = scene ? scene->CurrentLevelData().get() : nullptr;
  const int known = board ? board->AnswerKnowCount() : 0;
  const int reversedKnown = board ? board->ReverseAnswerKnowCount() : 0;
  const QString found = board ? latestFirst(board->FoundAnswerList()) : QString();
  const QString all = level ? latestFirst(level->MapData().AllAnswers()) : QString();
  const QString step = level ? level->MapData().GameStep() : QString();
  BQAnalyReport::PutHintConsumeNew("beehint", known, reversedKnown, 0, step, found, all);
}

}  // namespace

void ReportWallet(const Owner& owner) {
  // Only the listener below is tied to `owner`; the reporter is set on the player data without
  // one.
  DataManager::Player().SetRewardReporter(&StartReport);
  EventDispatcher::AddEventListener(EventKey::BeesUsed, owner, &ReportBees);
}

}  // namespace zg
