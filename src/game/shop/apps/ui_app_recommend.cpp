/*
 * Builds a scrolling list of recommendation banners at each opening and reports those the player
 * has seen or pressed. OnBeginOpen drops the old banners, creates the new ones and sizes the
 * window; OnValueChanged then works out each banner's position from the recorded heights as the
 * list scrolls. list_, contentHeightList_ and bqUploadedList_ run in parallel, one entry per
 * banner shown.
 */
#include "game/shop/apps/ui_app_recommend.h"

#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/host/native_bridge.h"
#include "game/core/resources/resources_manager.h"
#include "game/shop/app_recommend_manager.h"

namespace zg {
namespace {

constexpr float kWindowFrame = 70;
constexpr int kBannersInWindow = 3;
constexpr auto kShownChild = "and";

}  // namespace

ZG_REGISTER(UIAppRecommend)

void UIAppRecommend::OnAwake() {
  scrollView.OnScrolled(this, [this] { OnValueChanged(); });
}

void UIAppRecommend::OnBeginOpen(bool /*isBack*/) {
  contentTran.DestroyChildren();
  list_ = AppRecommendManager::Instance().GetRecommendItems();
  contentHeightList_.clear();
  bqUploadedList_.clear();
  std::vector<AppRecommendConfig> shown;
  for (const AppRecommendConfig& row : list_) {
    const Node banner = ResourcesManager::Instantiate("UI/MoreGame/" + row.BannerIcon, contentTran);
    // A row without a banner is left out of all three lists, which keeps their indices aligned.
    if (!banner) continue;
    for (const Node& child : banner.Children()) child.SetActive(child.Name() == kShownChild);
    Button(banner).OnClick(WhileOpen(), [this, row] { OnClickBanner(row); });
    contentHeightList_.push_back(banner.Size().y);
    bqUploadedList_.push_back(0);
    shown.push_back(row);
  }
  list_ = std::move(shown);
  topPadding_ = contentTran.Value("topPadding").toFloat();
  spacing_ = contentTran.Value("spacing").toFloat();
  float height = kWindowFrame;
  // The window fits up to three banners: with heights of 200 and a spacing of 10 it is 70 + 3 *
  // 210 = 700. A shorter list gives a lower window.
  for (std::size_t i = 0; i < contentHeightList_.size() && i < kBannersInWindow; ++i) {
    height += contentHeightList_[i] + spacing_;
  }
  scrollView.SetHeight(height);
  maskHeight_ = height;
  contentTran.RebuildLayout();
  scrollView.SetOffset(0);
}

void UIAppRecommend::OnclickCloseBtn() { Close(); }

void UIAppRecommend::OnClickBanner(const AppRecommendConfig& row) const {
  NativeBridge::OpenURL(row.DownloadLink);
  BQAnalyReport::PutPageshow(2, "AppRecommend", row.ProductName);
}

// A banner counts as seen when it lies wholly inside the window, touching neither edge. Only a move of the list
// reports: what the window shows as it opens counts once the player scrolls.
void UIAppRecommend::OnValueChanged() {
  const float offset = scrollView.Offset();
  float above = topPadding_;
  for (std::size_t i = 0; i < bqUploadedList_.size(); ++i) {
    const float top = above - offset;
    const float bottom = top + contentHeightList_[i];
    // With a padding of 20 and an offset of 50, the first banner has its top at -30 and does not
    // count. The flag limits each banner to one report until the next opening.
    if (bqUploadedList_[i] == 0 && top > 0 && bottom < maskHeight_) {
      BQAnalyReport::PutPageshow(1, "AppRecommend", list_[i].ProductName);
      bqUploadedList_[i] = 1;
    }
    above += contentHeightList_[i] + spacing_;
  }
}

}  // namespace zg
