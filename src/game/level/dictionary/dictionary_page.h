#pragma once

#include <QString>
#include <QStringList>

#include "game/ui/page_base.h"

namespace zg {

struct HttpResponse;

/// The page "Dictionary": the meanings of a found word, fetched from the online dictionary. Open it with a
/// `QStringList` that holds the word.
class DictionaryPage : public PageBase {
  Q_OBJECT
  ZG_PART(Label, tittle)
  ZG_PART(Node, aGameObj)  ///< The entry; its descendant "Text_Des_1" shows the meanings.
  ZG_PART(Node, m_errorObj)
  ZG_PART(Node, m_loadingObj)

 public:
  /// The line that credits the dictionary below its content.
  static constexpr auto kPoweredBy = "—\nFrom Wiktionary, Creative Commons Attribution, Share-Alike license.";
  /// Shown when neither form of the word has meanings.
  static constexpr auto kNoMeaningsText = "<size=30> </size>\n<size=41>Data not upload.</size>";

  /// The node of that name below `parent`: a direct look-up first, then each child in turn, depth first.
  static Node FindDeepChild(const Node& parent, const QString& name);
  /// The first letter of each word upper case, the others lower case.
  static QString TitleCase(const QString& text);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnReopen() override { OnBeginOpen(/*isBack=*/false); }

  Task SearchingWordsDe(QString word);
  /// Shows what was found, or the fallback. False when the reply had no meanings.
  bool ShowMeanings(const HttpResponse& response, bool withFallback) const;

  QStringList m_passedDatas;
  Label definition_;
  QString templateText_;  ///< What the entry shows before a result arrives.
  TaskHandle fetch_;
};

}  // namespace zg
