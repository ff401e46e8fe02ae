#include "game/data/data_manager.h"

#include <gmock/gmock.h>

#include "game/data/constant_data.h"
#include "game/data/player/player_data.h"
#include "game/data/records/player_prefs_data.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

DataManager& Data() { return DataManager::Instance(); }

TEST(DataManager, AKeyHoldsANumberOrATextAcrossARestart) {
  GameDriver game;
  Data().SetInt("it's", -7);
  Data().SetInt("text", 3);
  Data().SetString("text", "x");
  Data().SetBool("off", false);
  Data().LocalSQLite3Operate().InsertT(PlayerPrefsData("half").SetDouble(2.5));
  const QString installed = Data().GetString("InstallApkTime");
  game.Restart(3600);

  EXPECT_EQ(Data().GetInt("it's"), -7);
  EXPECT_EQ(Data().GetInt("IT'S", 1), 1);
  EXPECT_EQ(Data().GetString("it's", "default"), "");
  EXPECT_EQ(Data().GetString("text"), "x");
  EXPECT_EQ(Data().GetInt("text", 7), 0);
  EXPECT_FALSE(Data().GetBool("off", true));
  EXPECT_EQ(Data().GetInt("half"), 2);
  EXPECT_TRUE(installed.startsWith("2026-06-10 10:"));
  EXPECT_EQ(Data().GetString("InstallApkTime"), installed);
}

TEST(DataManager, AnswersFromTheShippedConfiguration) {
  const GameDriver game;
  for (int pass = 0; pass < 2; ++pass) {  // The second is answered by the pool.
    EXPECT_EQ(Data().SelectConfigById<FunctionConfig>(8).value().Level, 40011);
    EXPECT_EQ(Data().SelectConfigById<ConstantConfig>(8).value().Value, "40019");
    EXPECT_FALSE(Data().SelectConfigById<ConstantConfig>(999));
  }
  EXPECT_EQ(Data().GetItemConfig(10002)->Price, 60);
  EXPECT_EQ(Data().GetItemConfig(1), nullptr);

  const ConstantData& constants = ConstantData::Instance();
  EXPECT_EQ(constants.GetConstantDataInt(ConstantID::E_RateLev_20), 40019);
  EXPECT_EQ(constants.GetConstantDataInt(ConstantID::E_Start), -1);
  EXPECT_EQ(constants.GetFunctionUnlockLevel(E_FunctionConfig::E_19), 0);
}

TEST(DataManager, ALostPlayerRowComesBackAndLeavesTheWalletAlone) {
  GameDriver game;
  Data().LocalSQLite3Operate().UpdateT(PropLocalData(10010, 950));
  Data().LocalSQLite3Operate().DeleteAllT<PlayerData>();
  game.Restart();

  EXPECT_EQ(DataManager::Player().GetBalance(), 950);
  EXPECT_EQ(Data().LocalSQLite3Operate().SelectTbyId<PlayerData>(0).value().CurrentLevel, 40000);
}

}  // namespace
}  // namespace zg::test
