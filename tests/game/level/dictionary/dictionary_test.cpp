/*
 * Tests the lookup of word meanings at two levels. The parser cases feed article HTML straight to
 * the parser and compare the label markup it returns. The fixture cases run the whole game against
 * an HTTP server in this process, open the dictionary page and compare what it shows with the
 * names it requested. The server must be listening before the game is created, because its port
 * goes into the game's settings. Its handler runs on other threads, so the articles, the request
 * log and the failure switch share one mutex.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <QStringList>
#include <map>
#include <mutex>
#include <thread>

#include "engine/widgets/rich_text.h"
#include "engine/widgets/widgets.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/dictionary/de_dictionary_text_parser.h"
#include "game/level/dictionary/dictionary_page.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A stand-alone credit text, so that the expected markup shows exactly where the parser puts the
// credit it is given.
constexpr auto kCredit = "credit";

/// An article in the dictionary's render form, as far as the parser reads it.
std::string Article(const std::string& germanMeanings, const std::string& rest = "<p>Herkunft:</p>") {
  // The link title marks the German part and the Bedeutungen paragraph introduces the list.
  // Whatever is passed as rest follows the list; the case of the shortened reply passes nothing
  // there.
  return "<h2><span class=\"mw-headline\">auto (<a href=\"/wiki/Wiktionary:Deutsch\" title=\"Wiktionary:Deutsch\">"
         "Deutsch</a>)</span></h2>\n<p><i>Bedeutungen:</i></p>\n<dl>" +
         germanMeanings + "</dl>\n" + rest;
}

QString Parse(const std::string& html) {
  return DeDictionaryTextParser::Parse("auto", QString::fromStdString(html), kCredit);
}

TEST(DeDictionaryTextParser, LaysOutTheGermanMeaningsOneALine) {
  // The entities test decoding and the English part tests where reading stops: its meaning, car,
  // must not turn up in the result.
  const QString parsed = Parse(Article(
      "<dd>[1] Kraft&#160;wagen &#91;ugs&#93;</dd>\n<dd>[2] &#34;Selbst&#34; &#60;b&#62;fett&#60;/b&#62;</dd>",
      "<p>Herkunft:</p><h2><a title=\"Wiktionary:Englisch\">Englisch</a></h2><p><i>Bedeutungen:</i></p><dd>[1] car"));
  EXPECT_EQ(parsed,
            "<size=20> </size>\n<size=80>AUTO</size>\n"
            "<size=24> </size>\n<size=41>[1] Kraft wagen  ugs .</size>\n"
            "<size=24> </size>\n<size=41>[2] \"Selbst\" <\u2060b>fett<\u2060/b>.</size>\n"
            "<size=30> </size>\n<size=30><color=#4F4D55D1>credit</color></size>\n<size=30> </size>");
  // What the article says is shown as it stands, never as markup of the label.
  EXPECT_THAT(MarkupToHtml(parsed).toStdString(), Not(HasSubstr("<b>")));
}

// An incomplete or foreign entry must give the fixed no-meanings text and not a part of what was
// read. In the second case the German part has no meanings of its own, and the English ones after
// it must not be taken for it.
TEST(DeDictionaryTextParser, FindsNothingWithoutCompleteGermanMeanings) {
  const struct {
    const char* what;
    std::string html;
  } cases[] = {
      {"no German entry", "<h2><a title=\"Wiktionary:Englisch\">Englisch</a></h2><p>Bedeutungen:</p><dd>car</dd><p>"},
      {"meanings only after the German part",
       "<a title=\"Wiktionary:Deutsch\">Deutsch</a><a title=\"Wiktionary:Englisch\">Englisch</a>"
       "<p>Bedeutungen:</p><dd>car</dd><p>"},
      {"a reply cut short within the meanings", Article("<dd>[1] Kraftwa", "")},
      {"an empty reply", ""},
  };
  for (const auto& [what, html] : cases) {
    // Names the case in a failure message, since all of them share one expectation.
    SCOPED_TRACE(what);
    EXPECT_EQ(Parse(html), DeDictionaryTextParser::kNoMeanings);
  }
}

/// Serves articles by their exact, case-sensitive names; any other name is missing.
class Dictionary : public testing::Test {
 protected:
  Dictionary() {
    server_.Get(R"(/wiki/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      const std::string name = request.matches[1];
      // Logged before the article is looked up, so names answered with 404 or 500 are in the list
      // too.
      asked_.push_back(QString::fromStdString(name));
      if (broken_) {
        response.status = 500;
      } else if (const auto article = articles_.find(name); article != articles_.end()) {
        response.set_content(article->second, "text/html");
      } else {
        response.status = 404;
      }
    });
    // Binding to a free port comes before the thread starts, because the number is needed for the
    // address below. The loop then holds the constructor until the server runs, so that the game's
    // requests find it.
    const int port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    GameOptions options{.state = PlayerAtLevel(5)};
    options.settings.wiktionaryUrl = "http://127.0.0.1:" + QString::number(port);
    // The game is built here and not as a plain member, since its options need the port.
    game_.emplace(std::move(options));
    game_->WaitForPage("UIHomePage");
  }
  ~Dictionary() override {
    // The game goes first, while its server still answers. Stopping the server then lets
    // listen_after_bind return, without which the join in the thread's destructor would wait
    // forever.
    game_.reset();
    server_.stop();
  }

  void Serve(const std::string& name, const std::string& article) {
    const std::lock_guard lock(mutex_);
    articles_[name] = article;
  }
  QStringList Asked() {
    const std::lock_guard lock(mutex_);
    // Hands over the log and empties it, so a call returns only the names requested since the last
    // one.
    return std::exchange(asked_, {});
  }
  void BreakServer() {
    const std::lock_guard lock(mutex_);
    // From here on each request fails with 500, even for a served article. Nothing switches it
    // back within a test.
    broken_ = true;
  }

  /// Opens the page as a tap on a found word does, and waits until it has what there is to show.
  QString LookUp(const QString& word) {
    game_->OpenPage("Dictionary", QStringList{word});
    // The loading image is hidden after a failure as well as after a success, so this wait ends in
    // both cases.
    game_->WaitUntil([] { return !GameDriver::Find("Dictionary", "Image_Loading").IsActiveInHierarchy(); });
    return Label(GameDriver::Find("Dictionary", "Text_Des_1")).Text();
  }
  void CloseByItsButton() {
    game_->Tap("Dictionary", "CloseButton");
    game_->WaitForPageClosed("Dictionary");
  }

  std::optional<GameDriver> game_;

 private:
  httplib::Server server_;
  std::jthread thread_;
  // Guards articles_, asked_ and broken_, which the test's thread and the server's handler both
  // use.
  std::mutex mutex_;
  std::map<std::string, std::string> articles_;
  QStringList asked_;
  bool broken_ = false;
};

TEST_F(Dictionary, AFoundWordIsTappedAndItsMeaningsRead) {
  BoardPlayer player(*game_);
  player.StartLevel();
  const QString word = player.SwipeAnswer();
  // The word is known only after the swipe, and the article must be in place before the tap asks
  // for it.
  Serve(DictionaryPage::TitleCase(word).toStdString(), Article("<dd>[1] Eine Bedeutung</dd>"));
  auto* page = PageManager::Instance().GetActivePage<UiGameMenu>("UIGameMenu");
  TextBgAdapter* slot = page->Answers()->GetAnswerItem(word);
  ASSERT_NE(slot, nullptr);
  // A swiped word can be tapped only once its slot counts as found, so the tap has to wait for
  // both conditions.
  game_->WaitUntil([&] { return slot->AnswerFound() && GameDriver::CanTap(slot->node()); }, "the found word");

  game_->Tap(slot->node());
  game_->WaitForPage("Dictionary");
  game_->WaitUntil([] { return GameDriver::Shows("Eine Bedeutung."); }, "the meanings");
  EXPECT_TRUE(GameDriver::VisibleTexts(GameDriver::Find("Dictionary")).contains(word.toUpper()));
}

TEST_F(Dictionary, AsksAgainWithACapitalAndShowsTheMeanings) {
  Serve("Auto", Article("<dd>[1] Kraftfahrzeug</dd>\n<dd>[2] Wagen</dd>"));
  const QString shown = LookUp("AUTO");
  EXPECT_TRUE(GameDriver::VisibleTexts(GameDriver::Find("Dictionary")).contains("AUTO"));
  // The lower-case name gets a 404, and only then is the capitalised one requested.
  EXPECT_EQ(Asked(), QStringList({"auto", "Auto"}));
  EXPECT_THAT(shown.toStdString(), HasSubstr("Kraftfahrzeug."));
  EXPECT_THAT(shown.toStdString(), HasSubstr("Wiktionary, Creative Commons"));
  EXPECT_TRUE(GameDriver::Shows("Wagen."));
}

TEST_F(Dictionary, SendsLettersOutsideAsciiAsUtf8AndFallsBackWhenNoFormHasMeanings) {
  // Both forms exist but hold no meanings. A reply without meanings must therefore lead on to the
  // next form just as a missing article does.
  Serve("straße", "<p>Keine deutsche Bedeutung</p>");
  Serve("Straße", "<p>Keine deutsche Bedeutung</p>");
  EXPECT_THAT(LookUp("STRAßE").toStdString(), HasSubstr("Data not upload."));
  EXPECT_EQ(Asked(), QStringList({"straße", "Straße"}));
}

TEST_F(Dictionary, NeverShowsAnEarlierWordsEntry) {
  Serve("haus", Article("<dd>[1] Gebäude</dd>"));
  EXPECT_THAT(LookUp("HAUS").toStdString(), HasSubstr("Gebäude."));
  CloseByItsButton();

  // The second lookup fails, so no new text arrives to replace the first word's. The page itself
  // must drop the old entry and show its error text.
  BreakServer();
  EXPECT_THAT(LookUp("BAUM").toStdString(), Not(HasSubstr("Gebäude")));
  EXPECT_TRUE(GameDriver::VisibleTexts(GameDriver::Find("Dictionary")).contains("BAUM"));
  EXPECT_TRUE(GameDriver::Find("Dictionary", "Text_Error_Des").IsActiveInHierarchy());
}

TEST_F(Dictionary, WithoutAWordItAsksForNothing) {
  // An empty list has no word, and a bare QString is not the QStringList that a found word passes.
  // Neither may start loading, which is checked at once, without a wait.
  for (const std::any& parameter : {std::any(QStringList()), std::any(QString("AUTO"))}) {
    game_->OpenPage("Dictionary", parameter);
    EXPECT_FALSE(GameDriver::Find("Dictionary", "Image_Loading").IsActiveInHierarchy());
    CloseByItsButton();
  }
  EXPECT_TRUE(Asked().isEmpty());
}

}  // namespace
}  // namespace zg::test
