// The chart window Fqmgj: renders the chart window model (cells, titles,
// keys) in the nine-palace square, lays itself out on every resize and
// refreshes the tooltips of deities, gates and stars on pointer movement.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "chart/chart_layout.h"
#include "chart/tooltips.h"
#include "ui/model_view.h"

class QLabel;

namespace hx {

class AppState;
class ClickableLabel;

class ChartWindow : public QWidget, public ModelView {
  Q_OBJECT
 public:
  explicit ChartWindow(AppState& state, QWidget* parent = nullptr);

  // Shows what the model holds now: captions, titles, keys.
  void Refresh() override;

  ClickableLabel* cell(CaptionField field, int palace) const;
  ClickableLabel* chartTitleLabel() const { return chartTitle_; }  // Label15
  ClickableLabel* dunJuTitleLabel() const { return dunJuTitle_; }  // Label31
  QLabel* picture() const { return picture_; }                     // Image1
  QLabel* mountainLabel(int palace) const { return mountain_[palace]; }
  QLabel* directionLabel(int element) const { return direction_[element]; }
  const ChartWindowLayout& layout() const { return layout_; }

  int PixelsX(double twips) const;
  int PixelsY(double twips) const;
  double TwipsX(int pixels) const;
  double TwipsY(int pixels) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  friend class RingLines;
  void LayoutChartWindow();
  void RefreshTooltips(TooltipKind kind);

  AppState& state_;
  std::array<std::array<ClickableLabel*, 10>, kCaptionFieldCount> cells_{};
  std::array<QLabel*, 10> digits_{};
  std::array<QLabel*, 10> mountain_{};
  std::array<QLabel*, 4> direction_{};
  ClickableLabel* chartTitle_;
  ClickableLabel* dunJuTitle_;
  QLabel* chartKey_;      // Label8
  QLabel* dateIndexKey_;  // Label9
  QLabel* picture_;
  QWidget* lines_;
  QPixmap background_;
  ChartTooltips tooltips_;
  ChartWindowLayout layout_;
};

}  // namespace hx
