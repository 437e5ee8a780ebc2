// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glance/glancepanel.h"

#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/desktop/objectnames.h"
#include "calc/format.h"
#include "calc/money.h"
#include "files/safefile.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

constexpr int kExportWidth = 720;
constexpr int kExportChartHeight = 420;
// What the panel says when the inputs make no schedule.
constexpr char kNothingText[] = QT_TRANSLATE_NOOP("GlancePanel", "No schedule for these inputs");

} // namespace

namespace {

QString Plain(double value) {
  return QString::fromStdString(FormatReal("%2.2f", value, '.'));
}

// "25y 4m": short enough for the narrow panel.
QString Duration(int64_t months) {
  const int64_t years = months / 12, rest = months % 12;
  QStringList parts;
  if (years)
    parts << QStringLiteral("%1y").arg(years);
  if (rest || !years)
    parts << QStringLiteral("%1m").arg(rest);
  return parts.join(' ');
}

// A figure breaks between words only: "$ 12.34" stays whole.
QString Unbroken(QString text) {
  return text.replace(QStringLiteral("$ "), QStringLiteral("$\u00a0"));
}

QLabel* NamedLabel(const QString& text, const QString& objectName, const QString& accessibleName) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  label->setAccessibleName(accessibleName);
  return label;
}

QString Camel(const QString& words) {
  QString name;
  for (const QString& word :
       words.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts))
    name += word.left(1).toUpper() + word.mid(1);
  return name;
}

} // namespace

GlancePanel::GlancePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QLatin1String(names::kGlancePanel));
  setAccessibleName(QCoreApplication::translate("GlancePanel", "At a Glance"));
  setMinimumWidth(kMinimumWidth);
  lines_ = QStringList{QStringLiteral("mode=none")};
}

// Out of sight at start-up in the narrow window, so made when first needed.
void GlancePanel::Build() {
  if (title_)
    return;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = scroll_ = new QScrollArea(this);
  scroll->setObjectName(QLatin1String(names::kGlanceScroll));
  scroll->setAccessibleName(QCoreApplication::translate("GlancePanel", "At a Glance scroll area"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  outer->addWidget(scroll);
  scroll->show(); // the panel may be in sight already

  auto* content = content_ = new QWidget;
  content->setObjectName(QLatin1String(names::kGlanceContent));
  content->setAccessibleName(QCoreApplication::translate("GlancePanel", "At a Glance content"));
  auto* box = new QVBoxLayout(content);
  box->setContentsMargins(6, 6, 6, 6);
  title_ = NamedLabel(QCoreApplication::translate("GlancePanel", "At a Glance"),
                      QStringLiteral("glanceTitle"),
                      QCoreApplication::translate("GlancePanel", "At a Glance title"));
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  title_->setFont(titleFont);
  box->addWidget(title_);
  auto* plan = new QPushButton(QCoreApplication::translate("GlancePanel", "Plan\u2026"));
  plan->setObjectName(QLatin1String(names::kGlancePlan));
  plan->setAccessibleName(QCoreApplication::translate("GlancePanel", "Plan this loan"));
  connect(plan, &QPushButton::clicked, this, &GlancePanel::planRequested);
  box->addWidget(plan, 0, Qt::AlignLeft);

  nothingPage_ = MakePage(box, QLatin1String(names::kGlanceNothing));
  auto* nothing = NamedLabel(QCoreApplication::translate("GlancePanel", kNothingText),
                             QLatin1String(names::kGlanceNothingText),
                             QCoreApplication::translate("GlancePanel", "No schedule"));
  nothing->setWordWrap(true);
  nothingPage_->layout()->addWidget(nothing);

  // Schedule mode.
  schedulePage_ = MakePage(box, QLatin1String(names::kGlanceSchedule));
  auto* figures = new QGridLayout;
  figures->setColumnStretch(0, 1);
  figures->setHorizontalSpacing(8);
  extrasOnly_ << AddCaption(figures, 0, 1,
                            QCoreApplication::translate("GlancePanel", "With extras"),
                            QCoreApplication::translate("GlancePanel", "With extras heading"))
              << AddCaption(figures, 0, 2, QCoreApplication::translate("GlancePanel", "Without"),
                            QCoreApplication::translate("GlancePanel", "Without extras heading"));
  struct Row {
    const char* caption;
    QLabel** values; // two: with and without extras
  };
  const Row rows[] = {{QT_TRANSLATE_NOOP("GlancePanel", "Payment"), payment_},
                      {QT_TRANSLATE_NOOP("GlancePanel", "Payments"), payments_},
                      {QT_TRANSLATE_NOOP("GlancePanel", "Paid off in"), payoff_},
                      {QT_TRANSLATE_NOOP("GlancePanel", "Interest"), interest_},
                      {QT_TRANSLATE_NOOP("GlancePanel", "Total paid"), paid_}};
  int r = 1;
  for (const Row& row : rows) {
    const QString caption = QCoreApplication::translate("GlancePanel", row.caption);
    AddCaption(figures, r, 0, caption, caption);
    row.values[0] = AddValue(figures, r, 1,
                             QCoreApplication::translate("GlancePanel", "%1 value").arg(caption));
    row.values[1] = AddValue(
        figures, r, 2,
        QCoreApplication::translate("GlancePanel", "%1 without extras value").arg(caption));
    extrasOnly_ << row.values[1];
    if (r == 1) {
      // The annual extra goes under the payment it adds to.
      ++r;
      annualRow_ << AddCaption(figures, r, 0,
                               QCoreApplication::translate("GlancePanel", "Yearly extra"),
                               QCoreApplication::translate("GlancePanel", "Yearly extra"));
      annual_ =
          AddValue(figures, r, 1, QCoreApplication::translate("GlancePanel", "Yearly extra value"));
      annualRow_ << annual_;
    }
    ++r;
  }
  extrasOnly_ << AddCaption(figures, r, 0,
                            QCoreApplication::translate("GlancePanel", "Interest saved"),
                            QCoreApplication::translate("GlancePanel", "Interest saved"));
  interestSaved_ = AddValue(figures, r, 1,
                            QCoreApplication::translate("GlancePanel", "Interest saved value"), 2);
  extrasOnly_ << interestSaved_;
  ++r;
  extrasOnly_ << AddCaption(figures, r, 0, QCoreApplication::translate("GlancePanel", "Time saved"),
                            QCoreApplication::translate("GlancePanel", "Time saved"));
  monthsSaved_ =
      AddValue(figures, r, 1, QCoreApplication::translate("GlancePanel", "Time saved value"), 2);
  extrasOnly_ << monthsSaved_;
  static_cast<QVBoxLayout*>(schedulePage_->layout())->addLayout(figures);

  // Refinance mode.
  refinancePage_ = MakePage(box, QLatin1String(names::kGlanceRefinance));
  auto* comparison = new QGridLayout;
  comparison->setColumnStretch(0, 1);
  comparison->setHorizontalSpacing(8);
  const std::pair<const char*, QLabel**> refinanceRows[] = {
      {QT_TRANSLATE_NOOP("GlancePanel", "Original loan total"), &originalTotal_},
      {QT_TRANSLATE_NOOP("GlancePanel", "New loan total"), &newTotal_},
      {QT_TRANSLATE_NOOP("GlancePanel", "Closing costs"), &closing_},
      {QT_TRANSLATE_NOOP("GlancePanel", "Amount put down"), &down_},
      {QT_TRANSLATE_NOOP("GlancePanel", "Net saving"), &net_},
      {QT_TRANSLATE_NOOP("GlancePanel", "Monthly saving"), &monthly_},
      {QT_TRANSLATE_NOOP("GlancePanel", "Break-even"), &breakEven_}};
  r = 0;
  for (const auto& [caption, value] : refinanceRows) {
    const QString shown = QCoreApplication::translate("GlancePanel", caption);
    AddCaption(comparison, r, 0, shown, shown);
    *value = AddValue(comparison, r, 1,
                      QCoreApplication::translate("GlancePanel", "%1 value").arg(shown));
    ++r;
  }
  static_cast<QVBoxLayout*>(refinancePage_->layout())->addLayout(comparison);
  verdict_ = NamedLabel({}, QLatin1String(names::kGlanceVerdict),
                        QCoreApplication::translate("GlancePanel", "Verdict"));
  verdict_->setWordWrap(true);
  QFont verdictFont = verdict_->font();
  verdictFont.setBold(true);
  verdict_->setFont(verdictFont);
  refinancePage_->layout()->addWidget(verdict_);
  note_ = NamedLabel({}, QLatin1String(names::kGlanceNote),
                     QCoreApplication::translate("GlancePanel", "Closing costs note"));
  note_->setWordWrap(true);
  refinancePage_->layout()->addWidget(note_);
  useBalance_ = new QPushButton(refinancePage_);
  useBalance_->setObjectName(QLatin1String(names::kGlanceUseBalance));
  useBalance_->setAccessibleName(QCoreApplication::translate(
      "GlancePanel", "Use the original loan's balance as the new amount"));
  refinancePage_->layout()->addWidget(useBalance_);
  connect(useBalance_, &QPushButton::clicked, this, [this] { emit newAmountChosen(balanceText_); });

  box->addStretch(1);
  scroll->setWidget(content);
  Restyle();
  Show(nothingPage_);
}

GlancePanel::~GlancePanel() = default;

void GlancePanel::MakeCharts() {
  if (balanceChart_)
    return;
  Build();
  const QList<ChartData> scheduleShapes = ScheduleCharts(ScheduleGlance{});
  balanceChart_ = new GlanceChart(scheduleShapes[0]);
  yearlyChart_ = new GlanceChart(scheduleShapes[1]);
  costChart_ = new GlanceChart(RefinanceChart(RefinanceGlance{}));
  AddChart(schedulePage_, balanceChart_,
           QCoreApplication::translate("GlancePanel", "Balance chart"));
  AddChart(schedulePage_, yearlyChart_,
           QCoreApplication::translate("GlancePanel", "Paid each year chart"));
  AddChart(refinancePage_, costChart_,
           QCoreApplication::translate("GlancePanel", "Running cost chart"));
  for (GlanceChart* chart : {balanceChart_, yearlyChart_, costChart_})
    chart->SetMoneyText([this](double value) { return Money(value); });
  Restyle();
  FillCharts();
}

void GlancePanel::FillCharts() {
  if (!balanceChart_)
    return;
  if (shownPage_ == schedulePage_) {
    balanceChart_->Fill(data_[0]);
    yearlyChart_->Fill(data_[1]);
  } else if (shownPage_ == refinancePage_) {
    costChart_->Fill(data_[0]);
  }
}

void GlancePanel::showEvent(QShowEvent* event) {
  // Charts are the panel's costliest part: made when it first comes into sight.
  MakeCharts();
  QWidget::showEvent(event);
}

QWidget* GlancePanel::MakePage(QVBoxLayout* box, const QString& name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  page->setAccessibleName(name.mid(6) + " page"); // "glanceSchedule" -> "Schedule page"
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  box->addWidget(page);
  page->hide();
  return page;
}

QLabel* GlancePanel::AddCaption(QGridLayout* grid, int row, int col, const QString& text,
                                const QString& name) {
  QLabel* label = NamedLabel(text, QLatin1String(names::kGlance) + Camel(name) + "Caption", name);
  grid->addWidget(label, row, col, col ? Qt::AlignRight : Qt::AlignLeft);
  return label;
}

QLabel* GlancePanel::AddValue(QGridLayout* grid, int row, int col, const QString& name, int span) {
  QLabel* label = NamedLabel({}, QLatin1String(names::kGlance) + Camel(name), name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setWordWrap(true);
  grid->addWidget(label, row, col, 1, span);
  return label;
}

QChartView* GlancePanel::AddChart(QWidget* page, GlanceChart* chart, const QString& name) {
  auto* view = new QChartView(chart, page);
  view->setObjectName(QLatin1String(names::kGlance) + Camel(name));
  view->setAccessibleName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(230);
  view->setFrameShape(QFrame::NoFrame);
  page->layout()->addWidget(view);
  view->show(); // added after the page may have been shown
  return view;
}

void GlancePanel::Show(QWidget* page) {
  for (QWidget* p : {nothingPage_, schedulePage_, refinancePage_})
    if (p != page)
      p->hide();
  page->show();
  shownPage_ = page;
}

QString GlancePanel::Money(double value) const {
  return PanelMoney(value, decimalSep_, locale());
}

QString GlancePanel::MoneyGrouped(const std::string& sentence) const {
  // The advice's sentences write amounts as the pages do ("$ 3880.00").
  static const QRegularExpression amount(QStringLiteral("\\$ (-?\\d+)(?:[.,](\\d\\d))?"));
  const QString text = QString::fromStdString(sentence);
  QString grouped;
  qsizetype at = 0;
  for (auto matches = amount.globalMatch(text); matches.hasNext();) {
    const QRegularExpressionMatch match = matches.next();
    const QString cents = match.captured(2).isEmpty() ? QStringLiteral("00") : match.captured(2);
    grouped += text.mid(at, match.capturedStart() - at) +
               Money((match.captured(1) + QLatin1Char('.') + cents).toDouble());
    at = match.capturedEnd();
  }
  return grouped + text.mid(at);
}

void GlancePanel::SetFigure(QLabel* label, const QString& key, const QString& shown,
                            const QString& plain) {
  label->setText(Unbroken(shown));
  // Over AT-SPI a label offers a screen reader its name only, not its text:
  // the name says the figure too ("Payment value: $ 1,467.53").
  constexpr const char* kSpokenName = "tarveloSpokenName";
  if (!label->property(kSpokenName).isValid())
    label->setProperty(kSpokenName, label->accessibleName());
  label->setAccessibleName(label->property(kSpokenName).toString() + QStringLiteral(": ") + shown);
  lines_ << key + '=' + plain;
}

void GlancePanel::ShowSchedule(const ScheduleGlance& g) {
  Build();
  lines_ = QStringList{QStringLiteral("mode=schedule")};
  auto money = [this](QLabel* label, const char* key, double value) {
    SetFigure(label, QString::fromLatin1(key), Money(value), Plain(value));
  };
  auto payments = [this](QLabel* count, QLabel* time, const char* suffix, int64_t n) {
    // The schedule's payoff month is 0 when the term ends before the loan does.
    const QString paidOff =
        n > 0 ? Duration(n) : QCoreApplication::translate("GlancePanel", "not within the term");
    SetFigure(count, QStringLiteral("payments") + suffix,
              n > 0 ? QString::number(n) : QStringLiteral("\u2014"), QString::number(n));
    SetFigure(time, QStringLiteral("payoff_time") + suffix, paidOff, paidOff);
  };
  money(payment_[1], "payment", g.payment);
  money(payment_[0], "payment_with_extras", g.paymentWithExtras);
  money(annual_, "annual_extra", g.annualExtra);
  payments(payments_[0], payoff_[0], "", g.payments);
  payments(payments_[1], payoff_[1], "_without_extras", g.paymentsWithout);
  money(interest_[0], "total_interest", g.totalInterest);
  money(interest_[1], "total_interest_without_extras", g.interestWithout);
  money(paid_[0], "total_paid", g.totalPaid);
  money(paid_[1], "total_paid_without_extras", g.paidWithout);
  money(interestSaved_, "interest_saved", g.interestSaved);
  const QString timeSaved = Duration(std::abs(g.monthsSaved));
  SetFigure(monthsSaved_, QStringLiteral("months_saved"),
            g.monthsSaved < 0 ? timeSaved + QCoreApplication::translate("GlancePanel", " more")
                              : timeSaved,
            QString::number(g.monthsSaved));
  for (QWidget* w : extrasOnly_)
    w->setVisible(g.extras);
  for (QWidget* w : annualRow_)
    w->setVisible(g.annualExtra > 0);

  data_ = ScheduleCharts(g);
  Show(schedulePage_);
  FillCharts();
  Settle();
}

void GlancePanel::ShowRefinance(const RefinanceGlance& g) {
  Build();
  lines_ = QStringList{QStringLiteral("mode=refinance")};
  auto money = [this](QLabel* label, const char* key, double value) {
    SetFigure(label, QString::fromLatin1(key), Money(value), Plain(value));
  };
  money(originalTotal_, "original_total", g.originalTotal);
  money(newTotal_, "new_total", g.newTotal);
  money(closing_, "closing_costs", g.closingCosts);
  money(down_, "down_payment", g.downPayment);
  lines_ << QStringLiteral("new_total_with_down_payment=") + Plain(g.newTotalWithDown);
  // A saving below zero in brackets, as the comparison page writes it.
  // Counting the closing costs, unlike the page's Totals row.
  // Without the new loan's amount there is nothing to save yet: its figures
  // wait for it, as the verdict does.
  const QString waiting = QStringLiteral("\u2014");
  if (g.newAmountMissing) {
    SetFigure(net_, QStringLiteral("net_saving"), waiting, QStringLiteral("none"));
    SetFigure(monthly_, QStringLiteral("monthly_saving"), waiting, QStringLiteral("none"));
  } else {
    SetFigure(net_, QStringLiteral("net_saving"),
              PanelMoney(g.savingCounted, decimalSep_, locale(), true), Plain(g.savingCounted));
    money(monthly_, "monthly_saving", g.monthlySaving);
  }
  // The comparison's figure in the lines; in words where a number of months
  // would mislead (below zero, or longer than the new loan lasts).
  QString breakEvenShown = waiting;
  switch (g.newAmountMissing ? RefinanceGlance::BreakEven::Unknown : g.breakEven) {
  case RefinanceGlance::BreakEven::Months:
    breakEvenShown =
        QString::fromStdString(FormatReal("%2.2f Months", g.breakEvenMonths, decimalSep_) + " or " +
                               FormatReal("%2.2f Years", g.breakEvenYears, decimalSep_));
    break;
  case RefinanceGlance::BreakEven::NotLower:
    breakEvenShown =
        QCoreApplication::translate("GlancePanel", "Never: the new payment is not lower");
    break;
  case RefinanceGlance::BreakEven::NotWithinTerm:
    breakEvenShown = QCoreApplication::translate("GlancePanel", "Never within the new loan's term");
    break;
  case RefinanceGlance::BreakEven::Unknown:
    break;
  }
  const bool hasBreakEven = g.hasBreakEven && !g.newAmountMissing;
  SetFigure(breakEven_, QStringLiteral("break_even_months"), breakEvenShown,
            hasBreakEven ? Plain(g.breakEvenMonths) : QStringLiteral("none"));
  if (hasBreakEven)
    lines_ << QStringLiteral("break_even_years=") + Plain(g.breakEvenYears);
  SetFigure(verdict_, QStringLiteral("verdict"), MoneyGrouped(g.verdict),
            QString::fromStdString(g.verdict));
  SetFigure(note_, QStringLiteral("note"), MoneyGrouped(g.note), QString::fromStdString(g.note));
  note_->setVisible(!g.note.empty());
  lines_ << QStringLiteral("net_saving_without_closing_costs=") + Plain(g.netSaving);
  const bool offerBalance = g.newAmountMissing && g.remainingBalance;
  if (offerBalance) {
    balanceText_ = QString::fromStdString(FormatReal("%0.2f", *g.remainingBalance, decimalSep_));
    useBalance_->setText(QCoreApplication::translate("GlancePanel", "Use %1 as the new amount")
                             .arg(Money(*g.remainingBalance)));
    useBalance_->setAccessibleName(useBalance_->text());
    lines_ << QStringLiteral("remaining_balance=") + Plain(*g.remainingBalance);
  }
  useBalance_->setVisible(offerBalance);
  const bool refinances = g.refinanceCounted && !g.newAmountMissing;
  const bool netSaves = g.savingCounted >= 0 || g.newAmountMissing;
  if (refinances_ != refinances || netSaves_ != netSaves || waiting_ != g.newAmountMissing) {
    refinances_ = refinances;
    netSaves_ = netSaves;
    waiting_ = g.newAmountMissing;
    ColourVerdict();
  }

  data_ = {RefinanceChart(g)};
  Show(refinancePage_);
  FillCharts();
  Settle();
}

void GlancePanel::ShowNothing() {
  Build();
  lines_ = QStringList{QStringLiteral("mode=none")};
  data_.clear();
  Show(nothingPage_);
  Settle();
}

void GlancePanel::Settle() {
  // Rows shown or hidden move the charts. Laid out now, not an event later,
  // or a paint in between draws them squeezed into their old places. Only the
  // panel's own layouts: the window's may be in the middle of a pass.
  if (!isVisible())
    return;
  for (QObject* receiver :
       {static_cast<QObject*>(content_), static_cast<QObject*>(scroll_->viewport()),
        static_cast<QObject*>(scroll_)})
    QCoreApplication::sendPostedEvents(receiver, QEvent::LayoutRequest);
  for (QChart* chart : ShownCharts())
    QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
}

QList<QChart*> GlancePanel::ShownCharts() {
  MakeCharts();
  if (shownPage_ == schedulePage_)
    return {balanceChart_, yearlyChart_};
  if (shownPage_ == refinancePage_)
    return {costChart_};
  return {};
}

void GlancePanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange)
    Restyle();
}

void GlancePanel::Restyle() {
  if (!title_)
    return;
  if (balanceChart_)
    for (GlanceChart* chart : {balanceChart_, yearlyChart_, costChart_})
      chart->Restyle(palette());
  ColourVerdict();
}

void GlancePanel::ColourVerdict() {
  const bool dark = IsDark(palette());
  const QColor good = dark ? QColor(0x6e, 0xe7, 0x7a) : QColor(0x00, 0x7a, 0x00);
  const QColor bad = dark ? QColor(0xff, 0x7a, 0x7a) : QColor(0xb0, 0x00, 0x00);
  // The page's colours: the verdict asks for a saving above zero, the net saving shows green from
  // zero.
  for (auto [label, fine] : {std::pair{verdict_, refinances_}, std::pair{net_, netSaves_}}) {
    QPalette coloured = palette();
    if (!waiting_) // a request for the new amount is neither good nor bad news
      coloured.setColor(QPalette::WindowText, fine ? good : bad);
    label->setPalette(coloured);
  }
}

bool GlancePanel::ExportCharts(const QString& fileName, QString* error) const {
  auto fail = [error](const QString& why) {
    if (error)
      *error = why;
    return false;
  };
  if (data_.isEmpty())
    return fail(QCoreApplication::translate("GlancePanel", kNothingText));
  const QString type = QFileInfo(fileName).suffix().toLower();
  if (type != QLatin1String("png") && type != QLatin1String("svg"))
    return fail(
        QCoreApplication::translate("GlancePanel", "charts are written as .png or .svg files"));

  // Drawn afresh at a size of their own: the panel may be narrow, or hidden.
  QWidget sheet;
  sheet.setAttribute(Qt::WA_DontShowOnScreen);
  sheet.setPalette(palette());
  sheet.setAutoFillBackground(true); // the theme's background, under the heading too
  auto* box = new QVBoxLayout(&sheet);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  if (!exportHeading_.isEmpty()) {
    auto* heading = new QLabel(exportHeading_);
    heading->setObjectName(QStringLiteral("glanceExportHeading"));
    heading->setWordWrap(true);
    heading->setContentsMargins(8, 6, 8, 2);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    box->addWidget(heading);
  }
  QList<GlanceChart*> charts;
  for (const ChartData& data : data_) {
    auto* chart = new GlanceChart(data);
    chart->SetMoneyText([this](double value) { return Money(value); });
    chart->Fill(data);
    chart->Restyle(palette());
    auto* view = new QChartView(chart);
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing);
    box->addWidget(view);
    charts << chart;
  }
  sheet.resize(kExportWidth, kExportChartHeight * static_cast<int>(data_.size()));
  sheet.show();
  for (GlanceChart* chart : charts)
    chart->layout()->activate();

  // Made whole in memory first, so that only a finished picture reaches the
  // disk, and through the one writer that tells a short write.
  QByteArray picture;
  QBuffer buffer(&picture);
  buffer.open(QIODevice::WriteOnly);
  bool written;
  if (type == QLatin1String("png")) {
    written = sheet.grab().save(&buffer, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(sheet.size());
    svg.setViewBox(sheet.rect());
    svg.setTitle(QStringLiteral("Loan Tarvelo: At a Glance"));
    svg.setDescription(exportHeading_);
    QPainter painter;
    written = painter.begin(&svg);
    if (written) {
      sheet.render(&painter);
      written = painter.end();
    }
  }
  buffer.close();
  if (!written || picture.isEmpty())
    return fail(QCoreApplication::translate("GlancePanel", "the picture could not be made"));
  QString why;
  if (!WriteFileAtomically(fileName, picture, &why))
    return fail(why);
  return true;
}

} // namespace tarvelo
