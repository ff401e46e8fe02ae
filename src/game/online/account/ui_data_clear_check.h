#pragma once

#include <QString>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {

/// The steps of the deletion.
enum class DataClearCheckType { check1 = 0, check2 = 1, doDataClear = 2, clearFail = 3, clearSuccess = 4 };

/// The parameter of "UIDataClearCheck".
struct UIDataClearCheckData {
  DataClearCheckType type = DataClearCheckType::check1;
};

/// "UIDataClearCheck": deletes the account's data. It asks twice, each time holding the confirm button back for five
/// seconds, takes back the game's access to the account, wipes the device and offers the restart that makes the game
/// start like a new installation. A failure shows its reason and can be retried.
class UIDataClearCheck : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btnSure)
  ZG_PART(Button, btnCancel)
  ZG_PART(Label, titleText)
  ZG_PART(Label, descriptionText)
  ZG_PART(Node, loading)

 public:
  static constexpr auto kName = UiName::UI_DATA_CLEAR_CHECK;
  static constexpr auto kSuccessful = "Successful";

  UIDataClearCheck();

  void InitUI();
  void OnBtnSureClicked();
  void OnCloseBtnClicked();
  void DataClear();
  /// "Successful", or the reason of the step that failed.
  QString LocalDataClear();

  [[nodiscard]] DataClearCheckType State() const { return uiDataClearCheckData_.type; }
  [[nodiscard]] const QString& ErrorMsg() const { return errorMsg_; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void Update() override;

  void GoTo(DataClearCheckType type);
  void SetCountDownLabel(int seconds);
  void ClearAfterRevocation(const QString& successMsg, bool deleteCloudUser);

  UIDataClearCheckData uiDataClearCheckData_;
  float countDownTime_ = 6;
  int showSeconds_ = 6;
  bool finished_ = false;
  QString errorMsg_;
  QString confirmText_;
  QString successMsg_, successBtnText_;
  QString failedMsg_, failedBtnText1_, failedBtnText2_;
  /// Once the databases are closed, the only sound way on is the restart.
  bool databasesClosed_ = false;
};

}  // namespace zg
