#pragma once

#include <vector>

#include "game/data/config/ad_tables.h"
#include "game/ui/page_base.h"

namespace zg {

/// "UIAppRecommend": a list of banners of other games; a banner opens its store page. Each banner that is seen
/// whole, and each press, is reported once an opening.
class UIAppRecommend : public PageBase {
  Q_OBJECT
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Node, contentTran)

 public:
  [[nodiscard]] float MaskHeight() const { return maskHeight_; }
  [[nodiscard]] const std::vector<AppRecommendConfig>& Shown() const { return list_; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClickBanner(const AppRecommendConfig& row) const;
  void OnclickCloseBtn();
  void OnValueChanged();

  std::vector<AppRecommendConfig> list_;
  std::vector<float> contentHeightList_;
  std::vector<int> bqUploadedList_;
  float maskHeight_ = 0;
  float topPadding_ = 0;
  float spacing_ = 0;
};

}  // namespace zg
