#pragma once

#include <QStringList>
#include <map>

#include "engine/scene/component.h"
#include "game/level/answers/answer_layout.h"

namespace zg {

class TextBgAdapter;

/// The answer board at the top of the level page: a slot for every answer, in rows, shortest first.
class UiAnswerNew : public Component {
  Q_OBJECT
  ZG_PART(Node, lines)      ///< the column of rows
  ZG_PART(Node, lineAsset)  ///< a prototype of one row
  ZG_SETTING(float, paddingLeft, 24)
  ZG_SETTING(float, paddingUp, 16)
  ZG_SETTING(float, paddingDown, 16)
  ZG_SETTING(float, elemGap2elem, 0.5f)

 public:
  void InitAnswers(const QStringList& answers);
  void Reset();
  /// Null for a word that is not an answer.
  [[nodiscard]] TextBgAdapter* GetAnswerItem(const QString& answer) const;
  [[nodiscard]] const std::map<QString, Ref<TextBgAdapter>>& TextBgAdapters() const { return answerItemsMap_; }
  void ShowAllAnswer(bool isAni) const;
  /// True for an empty board.
  [[nodiscard]] bool AllAnswersFound() const;
  [[nodiscard]] const AnswerLayout& Layout() const { return layout_; }

 private:
  void CreateLayout();

  AnswerLayout layout_;
  std::map<QString, Ref<TextBgAdapter>> answerItemsMap_;
  std::vector<Node> rows_;
};

}  // namespace zg
