// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/glance/glancechart.h"
#include "calc/glance.h"

class QChart;
class QChartView;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tarvelo {

// "At a Glance": what the loan comes to, in figures and charts, beside the
// report. It shows what it is given; working the figures out is calc/'s.
class GlancePanel : public QWidget {
  Q_OBJECT
public:
  static constexpr int kMinimumWidth = 280;

  explicit GlancePanel(QWidget* parent = nullptr);
  ~GlancePanel() override;

  // The regional separator the money figures are shown with.
  void SetDecimalSeparator(char sep) { decimalSep_ = sep; }

  void ShowSchedule(const ScheduleGlance& glance);
  void ShowRefinance(const RefinanceGlance& glance);
  void ShowNothing();

  // Writes the charts now shown, one under the other, as PNG or SVG by the
  // file's extension (atomically: a failed write leaves the old file). False, with the
  // reason in `error`, when there is no chart or the file cannot be written.
  bool ExportCharts(const QString& fileName, QString* error) const;
  // The line over the exported charts: the loan's inputs ("Loan 300000 over
  // 30 years at 6.5 %"); none when empty.
  void SetExportHeading(const QString& line) { exportHeading_ = line; }
  // The figures now shown as name=value lines, numbers with "." as decimal
  // point and without "$", led by "mode=schedule", "mode=refinance" or "mode=none".
  QStringList FigureLines() const { return lines_; }

  // The charts now shown, in order (none when nothing is shown).
  QList<QChart*> ShownCharts();

signals:
  // The refinance advice's button: `amount` (the original loan's balance,
  // written with the regional separator) is wanted as the new loan's amount.
  void newAmountChosen(const QString& amount);
  // The "Plan…" button: the user asks for the dated plan of this loan.
  void planRequested();

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  QWidget* MakePage(QVBoxLayout* box, const QString& name);
  QLabel* AddCaption(QGridLayout* grid, int row, int col, const QString& text, const QString& name);
  QLabel* AddValue(QGridLayout* grid, int row, int col, const QString& name, int span = 1);
  QChartView* AddChart(QWidget* page, GlanceChart* chart, const QString& name);
  void Show(QWidget* page);
  void Build();
  void MakeCharts();
  void FillCharts();
  void Settle();
  void SetFigure(QLabel* label, const QString& key, const QString& shown, const QString& plain);
  QString Money(double value) const;
  QString MoneyGrouped(const std::string& sentence) const;
  void Restyle();
  void ColourVerdict();

  char decimalSep_ = '.';
  QString exportHeading_;
  QStringList lines_;
  QList<ChartData> data_; // what the shown charts were filled with, for export

  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QLabel* title_ = nullptr;
  QWidget* nothingPage_ = nullptr;
  QWidget* schedulePage_ = nullptr;
  QWidget* refinancePage_ = nullptr;
  QWidget* shownPage_ = nullptr;

  // Schedule mode: [0] with extras, [1] without.
  QList<QWidget*> extrasOnly_; // the without column and the savings, hidden without extras
  QList<QWidget*> annualRow_;  // shown when there is an annual extra
  QLabel* payment_[2] = {};
  QLabel* annual_ = nullptr;
  QLabel* payments_[2] = {};
  QLabel* payoff_[2] = {};
  QLabel* interest_[2] = {};
  QLabel* paid_[2] = {};
  QLabel* interestSaved_ = nullptr;
  QLabel* monthsSaved_ = nullptr;
  GlanceChart* balanceChart_ = nullptr;
  GlanceChart* yearlyChart_ = nullptr;

  // Refinance mode.
  QLabel* originalTotal_ = nullptr;
  QLabel* newTotal_ = nullptr;
  QLabel* closing_ = nullptr;
  QLabel* down_ = nullptr;
  QLabel* net_ = nullptr;
  QLabel* monthly_ = nullptr;
  QLabel* breakEven_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* note_ = nullptr;            // where the page's verdict differs
  QPushButton* useBalance_ = nullptr; // no new amount: the original loan's balance as one
  QString balanceText_;               // what the button puts in
  bool refinances_ = false;           // the verdict
  bool netSaves_ = false;             // the net saving is zero or more
  bool waiting_ = false;              // for the new loan's amount
  GlanceChart* costChart_ = nullptr;
};

} // namespace tarvelo
