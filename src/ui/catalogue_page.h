// The catalogue page Fmulu, the program's start screen: the labels of every
// request over the globe, the animated logo and the chart picture. It shows
// the engine's layout and animation; what a label runs is the owner's
// business (labelClicked).
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "shell/catalogue_page.h"

class QTimer;

namespace hx {

class ClickableLabel;

class CataloguePage : public QWidget {
  Q_OBJECT
 public:
  // `programPath` is the program folder; the pictures and the pointer come
  // from its picture/ folder. The page loads itself at once.
  explicit CataloguePage(const QString& programPath, QWidget* parent = nullptr);

  ClickableLabel* label(const QString& name) const;  // "Label16", ...
  ClickableLabel* logo() const { return image1_; }     // Image1
  ClickableLabel* picture() const { return image2_; }  // Image2
  QTimer* timer() const { return timer1_; }             // Timer1
  const CatalogueAnimation& animation() const { return animation_; }
  const CatalogueLayout& layout() const { return layout_; }
  // The caption the menu 目录 should read now.
  QString toggleCaption() const;

  // Shows an error description; a message box with an OK button unless
  // replaced (tests collect the texts).
  std::function<void(const QString&)> showMessage;

 signals:
  void labelClicked(const QString& labelName);
  void toggleCaptionChanged(const QString& caption);

 public slots:
  // The page became the active child window / another one did.
  void activated();
  void deactivated();
  // One tick of the logo timer (the timer calls it).
  void animateLogo();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void LayoutPage();
  // Brings the pictures, the timer and the caption in line with the model.
  void SyncAnimation();
  std::optional<std::string> LoadLogoFrame(std::string_view file);
  QPixmap LoadPicture(const QString& name) const;

  QString pictureFolder_;
  QPixmap background_;
  QCursor pointer_;
  ClickableLabel* image1_;
  ClickableLabel* image2_;
  std::map<QString, ClickableLabel*> labels_;
  QTimer* timer1_;
  CatalogueAnimation animation_;
  CatalogueLayout layout_;
  QString caption_;
};

}  // namespace hx
