#pragma once

#include "engine/base/task.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// A whole number on a label, which can run to a new value.
class TopBarCounter : public Mortal {
 public:
  void Bind(const Label& label) { label_ = label; }

  [[nodiscard]] int Shown() const { return shown_; }
  /// Both end a run that is under way.
  void Set(int value);
  /// Takes about `seconds`, but moves by at least 1 a frame.
  void RunTo(int target, float seconds);
  void Pulse() const;

 private:
  void Show(int value);
  Task Count(int target, float perSecond);

  Label label_;
  int shown_ = 0;
  TaskHandle run_;
};

}  // namespace zg
