// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "At a Glance" panel: kept up to date with the fields,
// shown or hidden from the View menu, its charts exported from the File menu.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

#include "app/desktop/commandguard.h"
#include "app/desktop/objectnames.h"
#include "app/desktop/platform.h"
#include "app/glance/glancepanel.h"
#include "app/mainwindow.h"
#include "app/recentplans.h"
#include "app/reportarea.h"
#include "app/viewsettings.h"
#include "app/worksheets/misreadline.h"
#include "app/worksheets/refinanceworksheet.h"
#include "app/worksheets/scheduleworksheet.h"
#include "calc/glance.h"

namespace tarvelo {

namespace {

QString Trimmed(const std::string& text) {
  return QString::fromStdString(text).trimmed();
}

// The inputs an exported chart was drawn from, as typed, in one line.
QString LoanLine(const std::string& amount, const std::string& term, const std::string& rate) {
  return QCoreApplication::translate("tarvelo::MainWindow", "%1 over %2 years at %3 %")
      .arg(Trimmed(amount), Trimmed(term), Trimmed(rate));
}
QString InputsLine(const tarvelo::ScheduleInput& in) {
  QString line = QCoreApplication::translate("tarvelo::MainWindow", "Loan %1")
                     .arg(LoanLine(in.amount, in.term, in.rate));
  if (!Trimmed(in.extraMonthly).isEmpty())
    line += QCoreApplication::translate("tarvelo::MainWindow", ", %1 extra a month")
                .arg(Trimmed(in.extraMonthly));
  if (!Trimmed(in.extraAnnual).isEmpty())
    line += QCoreApplication::translate("tarvelo::MainWindow", ", %1 extra a year")
                .arg(Trimmed(in.extraAnnual));
  return line;
}
QString InputsLine(const tarvelo::RefinanceFields& in) {
  return QCoreApplication::translate("tarvelo::MainWindow", "Original loan %1; new loan %2")
      .arg(LoanLine(in.o_amount, in.o_term, in.o_rate),
           LoanLine(in.n_amount, in.n_term, in.n_rate));
}
} // namespace

void MainWindow::ConnectGlance() {
  // Every change of an input restarts one zero-time timer, so a burst of
  // changes (a keystroke and the fields it moves) makes one update, after
  // the keystroke has been handled.
  glanceTimer_ = new QTimer(this);
  glanceTimer_->setObjectName(QStringLiteral("glanceTimer"));
  glanceTimer_->setSingleShot(true);
  glanceTimer_->setInterval(0);
  connect(glanceTimer_, &QTimer::timeout, this, &MainWindow::UpdateGlance);
  ConnectGlanceTo(schedule_);
  connect(scheduleModeButton_, &QRadioButton::toggled, glanceTimer_, qOverload<>(&QTimer::start));
  connect(fullViewAction_, &QAction::toggled, glanceTimer_, qOverload<>(&QTimer::start));
  connect(reportArea_, &tarvelo::ReportArea::panelShown, this, [this] {
    if (glanceStale_)
      ShowGlanceNow();
  });
  // The refinance advice offers the original loan's balance as the new amount.
  connect(glance_, &tarvelo::GlancePanel::newAmountChosen, this, [this](const QString& amount) {
    tarvelo::ReplaceFieldText(
        Refinance().findChild<QWidget*>(QLatin1String(tarvelo::names::kNAmount)), amount);
  });
}

void MainWindow::ConnectGlanceTo(QWidget* sheet) {
  auto restart = [this] { glanceTimer_->start(); };
  for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, restart);
  for (QCheckBox* box : sheet->findChildren<QCheckBox*>())
    connect(box, &QCheckBox::toggled, this, restart);
}

void MainWindow::UpdateGlance() {
  if (glance_->isVisible())
    ShowGlanceNow();
  else
    glanceStale_ = true;
}

void MainWindow::ShowGlanceNow() {
  glanceStale_ = false;
  glance_->SetDecimalSeparator(decimalSep_);
  bool shown = false;
  tarvelo::Quietly([&] {
    if (ScheduleMode()) {
      if (const auto glance = tarvelo::GlanceAtSchedule(ScheduleFields(), decimalSep_)) {
        glance_->ShowSchedule(*glance);
        shown = true;
      }
    } else if (const auto glance = tarvelo::GlanceAtRefinance(RefinanceFieldsNow(), decimalSep_)) {
      glance_->ShowRefinance(*glance);
      shown = true;
    }
  });
  if (!shown)
    glance_->ShowNothing();
}

QStringList MainWindow::GlanceLines() {
  ShowGlanceNow();
  return glance_->FigureLines();
}

void MainWindow::showGlance() {
  reportArea_->SetPanelWanted(glanceAction_->isChecked());
}

void MainWindow::exportChart() {
  tarvelo::Quietly([this] {
    const std::optional<QString> name =
        platform_->GetFileName(this, tarvelo::Platform::FileKind::Chart, chartDialogName_);
    if (!name)
      return;
    chartDialogName_ = *name;
    // The charts of the inputs now in the fields, whether the panel is in sight or not.
    ShowGlanceNow();
    glance_->SetExportHeading(ScheduleMode() ? InputsLine(ScheduleFields())
                                             : InputsLine(RefinanceFieldsNow()));
    QString reason;
    if (!glance_->ExportCharts(chartDialogName_, &reason))
      ShowFailure(tr("Could not write %1: %2").arg(chartDialogName_, reason));
  });
}

void MainWindow::RestoreViewSettings(const QSettings& settings) {
  const ViewSettings view = ViewSettings::Read(settings);
  glanceAction_->setChecked(view.glanceShown);
  reportArea_->SetPanelWanted(glanceAction_->isChecked());
  reportArea_->RestoreSplitterState(view.splitter);
  recentPlans_->SetFiles(view.recentPlans);
}

QStringList MainWindow::RecentPlans() const {
  return recentPlans_->Files();
}

void MainWindow::SaveViewSettings(QSettings& settings) const {
  ViewSettings{glanceAction_->isChecked(), reportArea_->SplitterState(), recentPlans_->Files()}
      .Write(settings);
}

} // namespace tarvelo
