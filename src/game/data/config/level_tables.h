#pragma once

#include "game/data/row.h"

namespace zg {

/// A main, daily or endless level: its answers and the generator's parameters.
struct LevelConfig {
  static constexpr int kMaxWords = 20;

  ZG_CONFIG_TABLE(LevelConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, LevelId);    ///< The number that the player sees.
  ZG_COLUMN(int, ChapterId);  ///< For a daily puzzle, its set.
  ZG_COLUMN(int, AnswerNum);
  ZG_COLUMN(int, FreeNum);
  ZG_COLUMN(int, FreeReverseRate);
  ZG_COLUMN(int, ReverseRate);
  ZG_COLUMN(QString, Theme);                              ///< A LevelNameConfig id, or an endless level's ThemeID.
  ZG_COLUMN_SERIES(QString, Word, kMaxWords, "Word{0}");  ///< The answers, up to the first empty one.
  ZG_COLUMN(int, Graphic);
  ZG_COLUMN(int, MaxCols);
  ZG_COLUMN_SERIES(int, WordReverse, kMaxWords, "Word{0}Reverse");  ///< 1: never placed reversed.
};

/// How the generator's parameters change for the player's n-th shuffle in a level.
struct LevelShuffleConfig {
  ZG_CONFIG_TABLE(LevelShuffleConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, ShuffleUseTimes);
  ZG_COLUMN(int, MapStep);  ///< 1 for levels with a free stage.
  ZG_COLUMN(int, ReverseMulti);
  ZG_COLUMN(int, AddAnswerCount);
};

/// Where the spyglass's n-th use in a level looks for an answer.
struct LevelHintConfig {
  ZG_CONFIG_TABLE(LevelHintConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, HintUseTimes);
  ZG_COLUMN(int, Difficulty);  ///< 0, 1 or 2: which third of the answers.
};

/// The name of a level's topic.
struct LevelNameConfig {
  ZG_CONFIG_TABLE(LevelNameConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, German);
};

/// One chapter of the map, with its reward.
struct ChapterConfig {
  ZG_CONFIG_TABLE(ChapterConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, ChapterId);  ///< The number on the map, from 1.
  ZG_COLUMN(int, RewardId);
  ZG_COLUMN(int, RewardNum);
  ZG_COLUMN(int, GroupId);
  ZG_COLUMN(int, LevelCount);
  ZG_COLUMN(int, StartLevelId);
};

/// One stage of the extra-word reward. Variant A pays bees, variant B coins.
struct ExtraWordConfig {
  ZG_CONFIG_TABLE(ExtraWordConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, MinWordNum);
  ZG_COLUMN(int, WordNum);
  ZG_COLUMN(int, ItemIDA);
  ZG_COLUMN(int, ItemNumA);
  ZG_COLUMN(int, ItemIDB);
  ZG_COLUMN(int, ItemNumB);
};

/// A word that counts as an extra word, as the tiles show it.
struct Lexicon {
  ZG_CONFIG_TABLE(Lexicon);
  ZG_COLUMN(QString, Word);
};

}  // namespace zg
