/*
 * Pairs each database file name with the layouts of the tables it holds. Every method passes its
 * row classes to DatabaseOf, which asks LayoutOf for each layout and returns a fresh
 * ConfigDatabase. Moving a table to another database means moving its class name between these
 * lists.
 */
#include "game/data/config/config_catalogue.h"

#include "game/data/config/achievement_tables.h"
#include "game/data/config/ad_tables.h"
#include "game/data/config/analytics_tables.h"
#include "game/data/config/battle_pass_tables.h"
#include "game/data/config/daily_tables.h"
#include "game/data/config/endless_tables.h"
#include "game/data/config/event_tables.h"
#include "game/data/config/general_tables.h"
#include "game/data/config/level_tables.h"
#include "game/data/config/reserved_tables.h"
#include "game/data/config/shop_tables.h"
#include "game/data/config/theme_tables.h"
#include "game/data/config/tournament_tables.h"

namespace zg {
namespace {

// The pack expands to one LayoutOf call per row class, so `tables` has the order of the template
// arguments. Only the layouts' addresses are stored, hence they must outlive every ConfigDatabase
// made here.
template <class... Rows>
ConfigDatabase DatabaseOf(const char* fileName) {
  return {fileName, {&LayoutOf<Rows>()...}};
}

}  // namespace

// LevelConfig is left out on purpose of this list's scope: it belongs to the two level databases
// below.
ConfigDatabase ConfigCatalogue::Static() {
  return DatabaseOf<ATTConfig, ATTRewardConfig, AchievementConfig, AppRecommendConfig, BadgeCaseStructure,
                    BadgeLevelConfig, BattlePassConfig, BattlePassRewardConfig, ChapterConfig, ChestConfig,
                    ConstantConfig, CrownConfig, DailyGiftConfig, DailyLevelRewardConfig, EventConfig, ExchangeConfig,
                    ExtraWordConfig, FunctionConfig, HeadFrameConfig, HeadIconConfig, HolidayPackConfig, IceBreakConfig,
                    ItemConfig, LanguageConfig, LevelHintConfig, LevelNameConfig, LevelShuffleConfig, LoopPackConfig,
                    PersonalTreasureChestConfig, PropConsumeTaskConfig, ReturnRewardConfig, SeasonConfig, ShopConfig,
                    ThemeConfig, ThemeTextColorConfig, TournamentSoloRewardsConfig, UISystemConfig, UserTrackConfig,
                    WheelConfig>("Static.db");
}

ConfigDatabase ConfigCatalogue::Levels() { return DatabaseOf<LevelConfig>("LevelConfig.db"); }

// LevelConfig is in this database and in Levels, under one layout. A changed column in that row
// class therefore changes what both files must contain.
ConfigDatabase ConfigCatalogue::EndlessLevels() {
  return DatabaseOf<LevelConfig, ThemeGeneratedLevelsConfig, EndlessLevelDifficultyCurve, EndlessLevelNameConfig,
                    ThemeNames>("EndlessLevelConfig.db");
}

ConfigDatabase ConfigCatalogue::Ads() { return DatabaseOf<ADConfig, ADTVFreeGiftConfig>("ADConfig.db"); }

ConfigDatabase ConfigCatalogue::Business() { return DatabaseOf<IapConfig>("Iap.db"); }

// A single table with a single column, `Word`.
ConfigDatabase ConfigCatalogue::Words() { return DatabaseOf<Lexicon>("Lexicon.db"); }

}  // namespace zg
