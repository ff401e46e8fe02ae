#pragma once

#include <QString>
#include <vector>

namespace zg {

/// Which letters of one answer the hint prop has revealed on the answer board.
struct TopWordHintInfo {
  TopWordHintInfo() = default;
  explicit TopWordHintInfo(const QString& answer) : word(answer), hintFlags(answer.size(), kHidden) {}

  void SetHintFlag(int position) {
    if (position >= 0 && position < hintFlags.size()) hintFlags[position] = kExposed;
  }
  [[nodiscard]] std::vector<int> GetHiddenSlots() const { return PositionsOf(kHidden); }
  [[nodiscard]] std::vector<int> GetExposedSlots() const { return PositionsOf(kExposed); }
  [[nodiscard]] bool IsAllHint() const { return !hintFlags.contains(kHidden); }
  bool operator==(const TopWordHintInfo&) const = default;

  static constexpr QChar kHidden = u'0';
  static constexpr QChar kExposed = u'1';

  QString word;
  QString hintFlags;  ///< one for each letter

 private:
  [[nodiscard]] std::vector<int> PositionsOf(QChar flag) const {
    std::vector<int> positions;
    for (int i = 0; i < hintFlags.size(); ++i) {
      if (hintFlags[i] == flag) positions.push_back(i);
    }
    return positions;
  }
};

/// The hint record of older saves: the letters up to and including `showLetterIndex` are revealed.
struct Hint2FindWord {
  QString wordStr;
  int showLetterIndex = 0;

  [[nodiscard]] int GetWordLength() const { return static_cast<int>(wordStr.size()); }
  bool operator==(const Hint2FindWord&) const = default;
};

}  // namespace zg
