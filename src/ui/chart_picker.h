// The chart picker Fgjxz: a modal dialog with the 18 dun-ju choices and the
// 60 sexagenary choices. "确定" and "取消" hand the choice to the engine.
#pragma once

#include <QDialog>
#include <array>

#include "shell/chart_commands.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hx {

class AppState;

class ChartPickerDialog : public QDialog {
  Q_OBJECT
 public:
  ChartPickerDialog(AppState& state, QWidget* owner);

  QRadioButton* dunJuButton(int index) const { return dunJu_[index]; }          // Option1(0..17)
  QRadioButton* sexagenaryButton(int number) const { return sexagenary_[number]; }  // Option2(1..60)
  QPushButton* confirmButton() const { return confirm_; }  // Command1
  QPushButton* cancelButton() const { return cancel_; }    // Command2
  const ChartPickerModel& model() const { return model_; }

 private:
  int Px(double twips) const;
  int Py(double twips) const;

  AppState& state_;
  ChartPickerModel model_;
  std::array<QRadioButton*, kDunJuOptionCount> dunJu_{};
  std::array<QRadioButton*, kSexagenaryOptionCount + 1> sexagenary_{};
  QPushButton* confirm_;
  QPushButton* cancel_;
};

// Opens a new picker modally (owned by `owner`, or by none) and returns once
// it has closed.
void RunChartPickerDialog(AppState& state, QWidget* owner);

}  // namespace hx
