/*
 * Checks the command line that becomes options for an automatic game, and the JSON that tells how
 * far such a game got. Both tests call the code in their own process: ParseOptions returns options
 * or fills in an error text, and Play fills in the Outcome it is handed.
 */
#include "autoplay/autoplay.h"

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace zg::autoplay {
namespace {

TEST(Autoplay, ReadsItsOptionsAndRefusesWhatItCannotUse) {
  QString error;
  const auto options = ParseOptions({"--data-dir", "d", "--levels", "3", "--random-taps", "9", "--seed", "7", "--date",
                                     "2026-12-24", "--offline", "--server", "http://127.0.0.1:1"},
                                    error);
  ASSERT_TRUE(options) << error.toStdString();
  EXPECT_EQ(options->levels, 3);
  EXPECT_EQ(options->randomTaps, 9);
  EXPECT_EQ(options->seed, 7U);
  EXPECT_EQ(options->date, QDate(2026, 12, 24));
  EXPECT_TRUE(options->offline);
  EXPECT_EQ(options->serverUrl, "http://127.0.0.1:1");

  const auto more = ParseOptions(
      {"--data-dir", "d", "--endless", "4", "--from-level", "990", "--fault", "cut-short@login", "--report"}, error);
  ASSERT_TRUE(more) << error.toStdString();
  EXPECT_EQ(more->endless, 4);
  EXPECT_EQ(more->fromLevel, 990);
  EXPECT_EQ(more->fault, "cut-short@login");
  EXPECT_TRUE(more->report);

  // Each list breaks one rule: no data folder, an option without its value, a negative count, a
  // date that is not written year first, an unknown option, a word for a number, an unknown fault,
  // and a fault combined with a server address.
  for (const QStringList& wrong : std::vector<QStringList>{{"--levels", "3"},
                                                           {"--data-dir"},
                                                           {"--data-dir", "d", "--levels", "-1"},
                                                           {"--data-dir", "d", "--date", "24.12.2026"},
                                                           {"--data-dir", "d", "--speed", "2"},
                                                           {"--data-dir", "d", "--endless", "x"},
                                                           {"--data-dir", "d", "--fault", "flaky"},
                                                           {"--data-dir", "d", "--fault", "slow", "--server", "u"}}) {
    EXPECT_FALSE(ParseOptions(wrong, error)) << wrong.join(' ').toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(Autoplay, EndsWithWhatItReached) {
  const QTemporaryDir folder;
  Outcome outcome;
  // The folder is new and empty, so no earlier progress can count towards the three levels.
  Play({.dataDir = folder.path(), .levels = 3}, outcome);
  const QJsonObject json = QJsonDocument::fromJson(outcome.ToJson().toUtf8()).object();
  EXPECT_EQ(json["levels"].toInt(), 3);
  // The current level is the one to be played next: after levels 1, 2 and 3 it is 4.
  EXPECT_EQ(json["current_level"].toInt(), 4);
  EXPECT_GT(json["coins"].toInt(), 0);
  EXPECT_TRUE(json["pages"].toArray().contains("UIGameMenu"));
  EXPECT_GT(json["peak_rss_mb"].toDouble(), 0);
}

}  // namespace
}  // namespace zg::autoplay
