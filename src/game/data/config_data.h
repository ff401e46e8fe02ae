#pragma once

#include <QString>

namespace zg {

/// The fixed settings that all features share. The addresses follow the deployment's Settings.
class ConfigData {
 public:
  static constexpr auto GAME_NAME = "Zeil Grund";

  static constexpr auto TIME_TYPE_S = "yyyy-MM-dd HH:mm:ss";
  static constexpr auto TIME_TYPE_DAY_S = "yyyy-MM-dd";

  /// {0} is the season's folder and {1} the crown.
  static constexpr auto SEASON_CROWN_PATH = "UI/Seasons/{0}/Crown/{1}";
  static constexpr auto SEASON_CROWN_BG_PATH = "UI/Seasons/{0}/CrownBg/{1}";
  static constexpr auto SEASON_COMMON_CROWN_PATH = "UI/Seasons/CommonCrown/Crown/";
  static constexpr auto SEASON_CRWON_SMALL_ICON_PATH = "UI/Seasons/CommonCrown/CrownBg/";
  static constexpr auto SEASON_BG_PATH_ROOT = "UI/Seasons/StarLeagueBg/";

  static constexpr int LEVEL_COUNT_PER_CHAPTER = 10;
  static constexpr int CHAPTER_COUNT_PER_GROUP = 5;
  static constexpr int CHAPTER_MAX_H = 1410;
  static constexpr int CHAPTER_MIN_H = 160;
  static constexpr float ORIGINAL_SCENE_WIDTH_I_Old = 720.0F;
  static constexpr float ORIGINAL_SCENE_HEIGHT_I_Old = 1280.0F;
  static constexpr int ORIGINAL_SCREEN_WIDTH_I = 1080;
  static constexpr int ORIGINAL_SCREEN_HEIGHT_I = 1920;
  static constexpr int ORIGINAL_CELL_WIDTH_I = 98;
  static constexpr int ORIGINAL_CELL_HEIGHT_I = 92;
  static constexpr int MAX_ROW_CELL_COUNT_I = 13;
  static constexpr int MAX_COLUMN_CELL_COUNT_I = 10;

  static constexpr int GOLD_ID = 10010;
  static constexpr int HINT_ID1 = 10002;  ///< The spyglass, which reveals a whole answer.
  static constexpr int SHUFFLE_ID = 10003;
  static constexpr int HINT_ID2 = 10011;  ///< The hint, which reveals letters.
  static constexpr int FRAME_GOLD_ID = 10015;
  static constexpr int BEE_ID = 10013;
  static constexpr int TIME_LIMIT_PROP_ID_START = 20000;
  static constexpr int TIME_LIMIT_HINT_ID1 = 20002;

  static constexpr int NORAML_GAME_START_ID = 40000;
  static constexpr int DAILY_GAME_START_ID = 100001;
  static constexpr int ENDLESS_LEVEL_START_ID = 9000001;
  static constexpr int FIREBASE_SYNC_PROMPT = 40014;
  static constexpr int MEDAL_START_ID = 1;

  static constexpr auto AD_LOAD_FAILED = "Failed to load AD, please try again later.";
  static constexpr float ANIM_TIME_F = 0.5F;
  static constexpr float SHUFFLE_TIME_F = 0.5F;
  static constexpr auto ANIM_ON_NAME_S = "On";
  static constexpr auto ANIM_OFF_NAME_S = "Off";

  /// The folders of downloaded files, in the player's folder.
  static constexpr auto BusinessDBFileDicName = "iapfile/";
  static constexpr auto ADBFileDicName = "adfile/";
  static constexpr auto LevelFileDirName = "levelfile/";
  static constexpr auto LevelMapDirName = "levelmap/";
  static constexpr auto CodePatchDirName = "Fix/";
  static constexpr auto CodePatchName = "GameCode.patch.bytes";
  static constexpr auto CodePatchPluginName = "GameCode-plugins.patch.bytes";

  /// After a pause of this many minutes the game reloads.
  static constexpr int OFF_LINE_TIME = 5;

  static constexpr auto DictionaryDeSuffix = "?action=render";
  static constexpr auto DictionaryFrSuffix = "?action=render";

  /// The address of a cloud function, and of an endpoint of the game server.
  static QString FunctionURL(const QString& functionName);
  static QString NewFunctionURL(const QString& functionName);

  static QString ServerTimeURL();
  static QString ConfigURL();
  /// The dictionary service's search.
  static QString DictionaryURL();
  /// Article prefixes: the word and then `DictionaryDeSuffix` or `DictionaryFrSuffix` follow.
  static QString DictionaryURLDe();
  static QString DictionaryURLFr();
  static QString WikiPediaURLFr();
  static QString GoogleStoreURL();
  static QString AndroidMail();
  static QString AndroidMailTo();
  static QString PRIVACY_POLICY_URL_S();
  static QString TERMS_OF_SERVICE_URL_S();
  static QString FAQ_URL_S();
  static QString FB_FUNPAGE_URL_S();
};

/// The separators of configuration texts.
struct ConfigSeperator {
  static constexpr auto SeperatorComma = ",";
  static constexpr auto SeperatorSemicolon = ";";
  static constexpr auto SeperatorColon = ":";
  static constexpr auto Underline = "_";
  static constexpr auto Slash = "/";
  static constexpr auto And = "&";
  static constexpr auto Star = "*";
  static constexpr auto ATar = "@";
  static constexpr auto VLine = "|";
  static constexpr auto Dot = ".";
};

}  // namespace zg
