#include "batch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>

#include <ostream>

#include "fields.h"
#include "main.h"

namespace tarvelo {

namespace {

QString AbsoluteName(const QString& fileName) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

std::string OneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.toStdString();
}

void SendKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

// The key a keyboard reports for a character: printable ASCII has key codes
// of its own (letters as capitals); anything else arrives as text alone.
int KeyOf(QChar c) {
  const char16_t u = c.toUpper().unicode();
  return u >= 0x20 && u <= 0x7e ? int(u) : int(Qt::Key_unknown);
}

QLineEdit* EditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field))
    return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

QWidget* FieldWidget(TForm1& w, const QString& name) {
  const std::pair<const char*, QWidget*> fields[] = {
      {"term", w.term},
      {"rate", w.rate},
      {"canadian", w.canadian},
      {"amount", w.amount},
      {"currBalance", w.currBalance},
      {"extraMonthly", w.extraMonthly},
      {"extraAnnual", w.extraAnnual},
      {"paymentTxt", w.paymentTxt},
      {"o_term", w.o_term},
      {"o_rate", w.o_rate},
      {"o_canadian", w.o_canadian},
      {"o_amount", w.o_amount},
      {"o_payment", w.o_payment},
      {"o_pmi", w.o_pmi},
      {"o_payments_made", w.o_payments_made},
      {"n_term", w.n_term},
      {"n_rate", w.n_rate},
      {"n_canadian", w.n_canadian},
      {"n_amount", w.n_amount},
      {"n_payment", w.n_payment},
      {"n_pmi", w.n_pmi},
      {"n_downpayment", w.n_downpayment},
      {"n_closing", w.n_closing},
      {"n_length", w.n_length},
  };
  for (const auto& [fieldName, widget] : fields)
    if (name == QLatin1String(fieldName))
      return widget;
  return nullptr;
}

// As the dropped-down list does when the user picks an entry.
void Choose(EditCombo* combo, int index) {
  if (index != combo->currentIndex()) {
    combo->setCurrentIndex(index);
  } else {
    combo->lineEdit()->selectAll();
    combo->lineEdit()->setText(combo->itemText(index));
  }
  emit combo->activated(index);
  emit combo->textActivated(combo->itemText(index));
}

} // namespace

// ---------------------------------------------------------------- BatchPlatform

BatchPlatform::BatchPlatform(std::ostream& errors) : errors_(errors) {}

void BatchPlatform::AnswerNextDialog(const QString& fileName) { answer_ = AbsoluteName(fileName); }
void BatchPlatform::ForgetAnswer() { answer_.reset(); }

std::optional<QString> BatchPlatform::TakeAnswer() { return std::exchange(answer_, std::nullopt); }

std::optional<QString> BatchPlatform::GetOpenFileName(QWidget*, const QString&) {
  return TakeAnswer();
}

std::optional<QString> BatchPlatform::GetSaveFileName(QWidget*, const QString&) {
  return TakeAnswer();
}

std::optional<QString> BatchPlatform::GetCsvFileName(QWidget*, const QString&) {
  return TakeAnswer();
}

bool BatchPlatform::ChoosePrinter(QWidget*, QPrinter& printer) {
  const std::optional<QString> file = TakeAnswer();
  if (!file)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*file);
  return true;
}

// A scripted run starts no other program.
void BatchPlatform::OpenUrl(const QUrl&) {}

void BatchPlatform::ShowError(QWidget*, const QString& title, const QString& message) {
  errors_ << OneLine(title + QStringLiteral(": ") + message) << std::endl;
}

// No step ends the run early through the window.
void BatchPlatform::Quit() {}

// ---------------------------------------------------------------- running

void TypeOver(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    SendKey(edit, Qt::Key_Backspace);
    return;
  }
  for (QChar c : text)
    SendKey(edit, KeyOf(c), QString(c));
}

int RunBatch(TForm1& w, BatchPlatform& platform, const std::vector<Step>& steps, std::ostream& out,
             std::ostream& err) {
  for (const Step& step : steps) {
    QWidget* field = step.field.isEmpty() ? nullptr : FieldWidget(w, step.field);
    switch (step.kind) {
    case StepKind::New:
      w.New1->trigger();
      break;
    case StepKind::Open:
      platform.AnswerNextDialog(step.value);
      w.Open1->trigger();
      break;
    case StepKind::Save:
      platform.AnswerNextDialog(step.value);
      w.SaveAs1->trigger();
      break;
    case StepKind::Set:
      TypeOver(EditOf(field), step.value);
      break;
    case StepKind::Check:
      if (auto* box = qobject_cast<QCheckBox*>(field);
          box->isChecked() != (step.value == QLatin1String("on")))
        box->click();
      break;
    case StepKind::Choose: {
      auto* combo = qobject_cast<EditCombo*>(field);
      const int index = combo->findText(step.value);
      if (index < 0) {
        err << "tarvelo: --choose " << step.field.toStdString() << ": no entry '"
            << step.value.toStdString() << "' in the list; stopped" << std::endl;
        return kExitStepFailed;
      }
      Choose(combo, index);
      break;
    }
    case StepKind::Mode:
      (step.value == QLatin1String("schedule") ? w.radio_tarvelo : w.radio_refinance)->click();
      break;
    case StepKind::View:
      (step.value == QLatin1String("full") ? w.FullAmorization1 : w.Summary1)->trigger();
      break;
    case StepKind::Calculate:
      w.ToolButton8->click();
      break;
    case StepKind::CalculateMenu:
      w.CalculateAmorization1->trigger();
      break;
    case StepKind::PrintReport:
      platform.AnswerNextDialog(step.value);
      w.ToolButton5->click();
      break;
    case StepKind::PrintSheet:
      platform.AnswerNextDialog(step.value);
      w.Print1->trigger();
      break;
    case StepKind::ExportCsv:
      platform.AnswerNextDialog(step.value);
      w.ExportCsv1->trigger();
      break;
    case StepKind::Get:
      if (auto* box = qobject_cast<QCheckBox*>(field))
        out << (box->isChecked() ? "on" : "off") << '\n';
      else
        out << EditOf(field)->text().toStdString() << '\n';
      break;
    }
    // A dialog the step did not show must not answer a later step's.
    platform.ForgetAnswer();
    // What the message loop would do between two user actions.
    QCoreApplication::processEvents();
  }
  out.flush();
  return 0;
}

// ---------------------------------------------------------------- StartupPlatform

void StartupPlatform::AnswerNextOpen(const QString& fileName) { openAnswer_ = AbsoluteName(fileName); }

std::optional<QString> StartupPlatform::GetOpenFileName(QWidget* owner, const QString& current) {
  if (openAnswer_)
    return std::exchange(openAnswer_, std::nullopt);
  return desktop_.GetOpenFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetSaveFileName(QWidget* owner, const QString& current) {
  return desktop_.GetSaveFileName(owner, current);
}

std::optional<QString> StartupPlatform::GetCsvFileName(QWidget* owner, const QString& current) {
  return desktop_.GetCsvFileName(owner, current);
}

bool StartupPlatform::ChoosePrinter(QWidget* owner, QPrinter& printer) {
  return desktop_.ChoosePrinter(owner, printer);
}

void StartupPlatform::OpenUrl(const QUrl& url) { desktop_.OpenUrl(url); }

void StartupPlatform::ShowError(QWidget* owner, const QString& title, const QString& message) {
  desktop_.ShowError(owner, title, message);
}

void StartupPlatform::Quit() { desktop_.Quit(); }

void OpenAtStart(TForm1& window, StartupPlatform& platform, const QString& fileName) {
  platform.AnswerNextOpen(fileName);
  window.Open1->trigger();
}

} // namespace tarvelo
