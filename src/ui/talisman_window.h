// The talisman window Ffzdq: one category of the talisman encyclopedia, its
// list, the chosen entry's picture and texts and the side panel of 玉女反闭诀.
// It renders a TalismanWindowModel and updates from the model's changes only.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "talisman/window_model.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hx {

class TalismanWindow : public QWidget {
  Q_OBJECT
 public:
  using MessageFunction = std::function<void(const QString&)>;

  // Opens `category` (a TalismanCategory key) with the pictures of
  // programPath/picture/NNN.jpg; `message` shows an error's description
  // (a box titled 衡玄盘鉴 when none is given).
  TalismanWindow(const QString& category, const QString& programPath, MessageFunction message,
                 QWidget* parent = nullptr,
                 talisman::TalismanData data = talisman::TalismanData::BuiltIn());
  ~TalismanWindow() override;

  talisman::TalismanWindowModel& model() { return *model_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  class Pictures;
  void OnChange(talisman::WindowChange change);
  void RefreshList();
  void LayOut();
  QPushButton* AddPanelButton(const QString& name, const QString& caption, int top, int width, double points);

  MessageFunction message_;
  std::unique_ptr<Pictures> pictures_;
  QLabel* label1_;
  QComboBox* combo1_;
  QLabel* label2_;
  QLabel* image1_;
  QPlainTextEdit* text3_;
  QPlainTextEdit* text2_;
  QWidget* frame1_;
  QLabel* label3_;
  std::array<QPushButton*, 14> commands_{};  // Command1..Command13
  std::unique_ptr<talisman::TalismanWindowModel> model_;
};

}  // namespace hx
