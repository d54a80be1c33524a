// The date and birth-data dialog Frqsr: a modal dialog over DateDialogModel.
// Confirming writes the request; a refused confirmation leaves it open, an
// accepted one closes it and names the calculation the caller starts.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "shell/date_dialog_model.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hx {

class AppState;

class DateDialog : public QDialog {
  Q_OBJECT
 public:
  // Prepares the dialog for the state's RequestKind from the state's clock.
  explicit DateDialog(AppState& state, QWidget* parent = nullptr);

  // What the accepted confirmation starts; kNone when cancelled.
  DateCalculation calculation() const { return calculation_; }
  const DateDialogModel& model() const { return model_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Confirm();
  void BuildControls();
  void ShowModel();
  int Px(int twips) const;

  AppState& state_;
  DateDialogModel model_;
  DateCalculation calculation_ = DateCalculation::kNone;

  QFrame* frame1_ = nullptr;
  QFrame* frame2_ = nullptr;
  QLineEdit* name_ = nullptr;
  std::array<QComboBox*, DateDialogModel::kListCount> combos_{};
  std::array<QLabel*, 12> labels_{};
  QComboBox* style_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPixmap background_;
};

}  // namespace hx
