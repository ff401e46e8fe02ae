/*
 * Looks up the tapped word in the online dictionary and shows its meanings. Opening the page stops
 * a lookup that still runs, puts the label back to its template text and starts a coroutine. That
 * fetches the article under the lower-case word and, when the fetch fails or the article has no
 * meanings, under the capitalised one. The parser turns a reply into label markup or a marker for
 * "no meanings". The stored word list is read during the lookup, so it is replaced only after the
 * old lookup has been stopped.
 */
#include "game/level/dictionary/dictionary_page.h"

#include <QUrl>
#include <memory>

#include "engine/net/http.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/level/dictionary/de_dictionary_text_parser.h"

namespace zg {
namespace {

constexpr auto kDefinitionLabel = "Text_Des_1";

QString ArticleUrl(const QString& word) {
  // Encoded as UTF-8 and hence plain ASCII: "über" goes out as "%C3%BCber".
  return ConfigData::DictionaryURLDe() + QString::fromLatin1(QUrl::toPercentEncoding(word)) +
         ConfigData::DictionaryDeSuffix;
}

/// The reply lands in `response`, which the caller shares so that no reference outlives it.
Task Fetch(QString url, std::shared_ptr<std::optional<HttpResponse>> response) {
  const Mortal transfer;
  // The callback holds its own share of the slot, so a late reply still has somewhere to land
  // after this coroutine has gone.
  Http::Send(&transfer, HttpRequest::Get(url), [response](const HttpResponse& received) { *response = received; });
  co_await WaitUntil([response] { return response->has_value(); });
}

}  // namespace

ZG_REGISTER(DictionaryPage)

Node DictionaryPage::FindDeepChild(const Node& parent, const QString& name) {
  if (Node direct = parent.Find(name)) return direct;
  for (const Node& child : parent.Children()) {
    if (Node found = FindDeepChild(child, name)) return found;
  }
  return {};
}

QString DictionaryPage::TitleCase(const QString& text) {
  QString result = text.toLower();
  bool wordStart = true;
  for (QChar& letter : result) {
    if (wordStart && letter.isLetter()) letter = letter.toUpper();
    // Any character that is not a letter starts a new word: "sankt-peter" gives "Sankt-Peter",
    // "3d" gives "3D".
    wordStart = !letter.isLetter();
  }
  return result;
}

void DictionaryPage::OnAwake() {
  definition_ = FindDeepChild(aGameObj, kDefinitionLabel);
  templateText_ = definition_.Text();
}

void DictionaryPage::OnBeginOpen(bool /*isBack*/) {
  fetch_.Stop();
  const auto* words = Param<QStringList>();
  m_passedDatas = words ? *words : QStringList();
  m_errorObj.SetActive(false);
  m_loadingObj.SetActive(false);
  // A cached page still holds the last word's entry.
  definition_.SetRichText(templateText_);
  // A lookup stopped during its second fetch leaves the scale at 0.
  definition_.SetScale(1);
  if (m_passedDatas.isEmpty()) return;

  tittle.SetText(m_passedDatas.front().toUpper());
  aGameObj.RebuildLayout();
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel() || CommonMethod::IsPlayDailyLevel()) {
    BQAnalyReport::PutBlackSpot(m_passedDatas.join(','));
  }
  // Callers pass one word, the one that was tapped; it alone is looked up.
  fetch_ = Run(SearchingWordsDe(m_passedDatas.front()));
}

// Needs a non-empty word list; `OnBeginOpen` checks that before it starts the lookup.
bool DictionaryPage::ShowMeanings(const HttpResponse& response, bool withFallback) const {
  const QString meanings = DeDictionaryTextParser::Parse(m_passedDatas.front(), response.Text(), kPoweredBy);
  const bool found = meanings != DeDictionaryTextParser::kNoMeanings;
  if (found || withFallback) definition_.SetRichText(found ? meanings : kNoMeaningsText);
  return found;
}

Task DictionaryPage::SearchingWordsDe(QString word) {
  m_loadingObj.SetActive(true);
  m_errorObj.SetActive(false);
  const QString lower = word.toLower();

  const auto reply = std::make_shared<std::optional<HttpResponse>>();
  co_await Fetch(ArticleUrl(lower), reply);
  const HttpResponse first = std::move(reply->value());
  const bool failed = !first.Ok();
  if (failed || (first.status == 200 && !ShowMeanings(first, /*withFallback=*/false))) {
    // German nouns are written with a capital letter.
    if (!failed) definition_.SetScale(0);
    // `Fetch` waits until the slot holds a value. The first reply, moved from but still there,
    // would end the second wait at once.
    reply->reset();
    co_await Fetch(ArticleUrl(TitleCase(lower)), reply);
    const HttpResponse& second = reply->value();
    if (second.Ok()) {
      ShowMeanings(second, /*withFallback=*/true);
    } else {
      Log::Error(second.error);
      // Only two failed fetches count as an error. Once the lower-case form was answered, the word
      // is treated as having no meanings.
      if (failed) {
        m_errorObj.SetActive(true);
      } else {
        definition_.SetRichText(kNoMeaningsText);
      }
    }
    definition_.SetScale(1);
  }
  m_loadingObj.SetActive(false);
}

}  // namespace zg
