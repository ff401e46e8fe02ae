/*
 * Tests which words get into the word game's lexicon, in two ways. The LexiconMaker tests run the
 * built lexicon_maker on a few words and rules and compare the whole result, while the
 * ShippedLexicon tests open the finished Lexicon.db and hold it against the rule file and fixed
 * lists of words. In a rule file the first sign of a line decides its meaning: * strikes a stem
 * wherever it occurs, ! excuses a word that contains one, = strikes a name, + keeps a word without
 * a vowel, and a line without a sign adds its word.
 */
#include <gmock/gmock.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/base/environment.h"
#include "game/core/files/file_utils.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// A query that yields no value gives an empty list.
QStringList AllWords(const QString& database) {
  QStringList words;
  SQLite3Operate lexicon(database, SQLite3OpenFlags::ReadOnly);
  for (const QVariant& word : lexicon.SelectColumn("SELECT Word FROM Lexicon").value_or(QVariantList{})) {
    words << word.toString();
  }
  return words;
}

// Each call of Make writes both input files anew, so one test can try several rule sets in the
// same folder.
class LexiconMaker : public testing::Test {
 protected:
  /// The messages, which are none exactly when it succeeds.
  std::string Make(const QString& words, const QString& rules) {
    FileUtils::CreateTextFile(folder.filePath("words"), words);
    FileUtils::CreateTextFile(folder.filePath("rules.txt"), rules);
    QProcess maker;
    maker.start(Environment::ShareDir() + "/../../bin/lexicon_maker",
                {folder.filePath("Lexicon.db"), folder.filePath("words"), folder.filePath("rules.txt")});
    EXPECT_TRUE(maker.waitForFinished());
    const std::string messages = maker.readAllStandardError().toStdString();
    EXPECT_EQ(maker.exitCode(), messages.empty() ? 0 : 1);
    return messages;
  }

  QStringList Words() const { return AllWords(folder.filePath("Lexicon.db")); }

  QTemporaryDir folder;
};

TEST_F(LexiconMaker, AStemStrikesEveryFormAndCompoundUnlessAnExcuseCoversIt) {
  // The word list spells some words with AE, OE and UE and gives no true spelling for them.
  const QString words =
      "MOHR Mohr\nMOHREN Mohren\nMOHRENKOPF Mohrenkopf\nMOHRRUEBE Mohrrübe\nMOHRRUEBEMOHR\nKUEMMELTUERKEN\n"
      "SCHUREN Schuren\nHUREN Huren\nSCHURE\nSCHUR Schur\nROHR Rohr\n";
  // MOHRRUEBEMOHR goes because the excuse covers letters 1 to 9 and the second MOHR begins at
  // letter 10. SCHUREN stays because its HURE lies inside the excused SCHURE. KUEMMELTUERKEN is
  // caught although the rule is written with umlauts, and Mohrle, which the rules themselves add,
  // falls to the stem Mohr.
  ASSERT_EQ(Make(words, "*Mohr\n!Mohrrübe\n*Kümmeltürke\n*Hure\n!Schure\nMohrle\n"), "");
  // Added words are held to the rules, and an excuse spares only the stem that lies inside it.
  EXPECT_THAT(Words(), UnorderedElementsAreArray({"MOHRRÜBE", "SCHUREN", "SCHURE", "SCHUR", "ROHR"}));
}

TEST_F(LexiconMaker, ANameGoesWithItsGenitiveAndAnAbbreviationWithoutAVowelUnlessKept) {
  const QString words = "KLAUS Klaus\nJENS Jens\nJENSS\nBIRGITS Birgits\nBIRGITTE\nBLZ BLZ\nPKW Pkw\nTYP Typ\nBRR\n";
  // A name strikes only itself and its form with an added S: JENSS and BIRGITS go, the latter
  // although BIRGIT is not in the list, but BIRGITTE stays. BLZ has no vowel and goes. Y counts as
  // a vowel, so TYP needs no rule, and a kept word may be written in small letters.
  ASSERT_EQ(Make(words, "=Klaus Jens\n=Birgit\n+PKW brr\n"), "");
  EXPECT_THAT(Words(), UnorderedElementsAreArray({"BIRGITTE", "PKW", "TYP", "BRR"}));
}

TEST_F(LexiconMaker, ARuleThatCannotHoldFailsTheBuild) {
  const QString words = "WORT Wort\n";
  // The word has 16 letters, three more than the tiles allow.
  EXPECT_THAT(Make(words, "*Spaghettifresser\n"), HasSubstr("Not a word of 3 to 13 tiles: Spaghettifresser"));
  EXPECT_THAT(Make(words, "=Klaus André\n"), HasSubstr("André"));
  EXPECT_THAT(Make(words, "*Mohr\n!Rübe\n"), HasSubstr("The excuse contains no stem: RÜBE"));
  // TYP has a vowel in its Y, so there is nothing to keep it from, and a rule without effect
  // counts as an error.
  EXPECT_THAT(Make(words, "+Typ\n"), HasSubstr("No rule strikes the kept word TYP"));
}

/// The lexicon that ships, built from the word list and content/lexicon/.
class ShippedLexicon : public testing::Test {
 protected:
  static bool Has(const QString& word) {
    return SQLite3Operate(Environment::ShareDir() + "/Lexicon.db", SQLite3OpenFlags::ReadOnly)
        .ValueExists("Lexicon", "Word", word);
  }

  /// The words after the sign in the lines of a rule file that begin with it, as the tiles show them, also with AE,
  /// OE and UE for the umlauts.
  static QStringList RuleWords(const QString& file, QChar sign) {
    QStringList words;
    for (const QString& line :
         FileUtils::LoadTextFileByPath(QString(ZG_SOURCE_DIR "/content/lexicon/") + file).split(u'\n')) {
      if (!line.startsWith(sign)) continue;
      for (const QString& word : line.mid(1).split(u' ', Qt::SkipEmptyParts)) {
        // The words are compared in the spelling of the tiles, which is all capitals with SS for
        // ß.
        const QString tiles = word.toUpper().replace(QStringLiteral("ß"), QStringLiteral("SS"));
        words << tiles;
        QString plain = tiles;
        plain.replace(QStringLiteral("Ä"), QStringLiteral("AE"))
            .replace(QStringLiteral("Ö"), QStringLiteral("OE"))
            .replace(QStringLiteral("Ü"), QStringLiteral("UE"));
        // Only a word with an umlaut gets a second entry: Kümmeltürke gives KÜMMELTÜRKE and
        // KUEMMELTUERKE, while Mohr gives MOHR alone.
        if (plain != tiles) words << plain;
      }
    }
    return words;
  }
};

TEST_F(ShippedLexicon, HoldsNoFormOfAnySlurButTheHarmlessWordsThatContainOneByAccident) {
  const QStringList stems = RuleWords("slurs.txt", u'*');
  const QStringList excuses = RuleWords("slurs.txt", u'!');
  // Without stems the loops below would find nothing and the test would pass, so a file that is
  // missing or read wrongly has to stop it here.
  ASSERT_GE(stems.size(), 20);
  QStringList slurs;
  for (const QString& word : AllWords(Environment::ShareDir() + "/Lexicon.db")) {
    for (const QString& stem : stems) {
      // Every occurrence is looked at, overlapping ones too, because an excuse for one does not
      // cover another.
      for (qsizetype at = word.indexOf(stem); at >= 0; at = word.indexOf(stem, at + 1)) {
        const bool excused = std::ranges::any_of(excuses, [&](const QString& excuse) {
          // An excuse counts when it begins at or before the stem and ends at or after it. In
          // MOHRRÜBEMOHR, MOHRRÜBE spans 0 to 8 and covers the stem at 0, but not the one at 8,
          // which ends at 12. An excuse that begins after the stem cannot contain it, so the
          // search stops there.
          for (qsizetype from = word.indexOf(excuse); from >= 0 && from <= at; from = word.indexOf(excuse, from + 1)) {
            if (from + excuse.size() >= at + stem.size()) return true;
          }
          return false;
        });
        if (!excused) slurs << word;
      }
    }
  }
  EXPECT_THAT(slurs, IsEmpty());

  // Forms that once counted as extra words, whatever the stem list says.
  for (const char* slur : {"KANAKEN", "NUTTEN", "FOTZEN", "NIGGERS", "ZIGEUNER", "SCHWUCHTEL", "NEGERINNEN", "NIGGERN",
                           "NEGERKUSS", "NEGERKINDER", "SPASTI", "SPASTIS", "POLACKE", "POLACKEN", "ITAKER", "KAFFER",
                           "MONGO", "MOHRENKOPF", "HURENSOHN"}) {
    EXPECT_FALSE(Has(slur)) << slur;
  }
  // The opposite danger is a stem that strikes too much: SPASTI must be gone, yet SPASTIK, which
  // begins with the same six letters, must be there.
  for (const char* harmless : {"MOHRRÜBE", "SPASTIK", "SPASTISCHE", "MONGOLEN", "MONGOLISCHEN", "MITUNTER",
                               "NOTUNTERKUNFT", "GETUNTE", "TUNTETE", "TRANSEPT", "SCHUREN", "REGEN", "KUSS"}) {
    EXPECT_TRUE(Has(harmless)) << harmless;
  }
}

TEST_F(ShippedLexicon, HoldsNoNamesNorAbbreviationsWithoutAVowelButTheOrdinaryWordsThatLookLikeThem) {
  for (const char* name : {"KLAUS", "BIRGIT", "JENS", "TIM", "MORITZ", "LAURA", "HANS", "BREMEN", "DEUTSCHLAND",
                           "DEUTSCHLANDS", "AMERIKA", "MOSEL", "BLZ", "DSL", "LCD", "PHP", "RPG", "WWW"}) {
    EXPECT_FALSE(Has(name)) << name;
  }
  // These look like names or are close to them, but must stay because they are ordinary words too.
  for (const char* word : {"BAYERN", "SACHSEN", "POLEN", "ESSEN", "HALLE", "ERNST", "MALTE", "REINER", "LASSE",
                           "SAALES", "JEANS", "SILVESTER", "DEUTSCHE", "AMERIKANER"}) {
    EXPECT_TRUE(Has(word)) << word;
  }
  QStringList withoutVowel =
      AllWords(Environment::ShareDir() + "/Lexicon.db").filter(QRegularExpression(QStringLiteral("^[^AEIOUYÄÖÜ]+$")));
  // The match is exact in both directions: a new word without a vowel fails the test just as a
  // lost one does. A word that is added on purpose has to be entered here as well.
  EXPECT_THAT(withoutVowel, UnorderedElementsAreArray({"PKW", "SMS", "DVD", "DVDS", "CDS", "PCS", "BRR", "PST", "PSCHT",
                                                       "BST", "MMH", "CRWTH"}));
}

}  // namespace
}  // namespace zg
