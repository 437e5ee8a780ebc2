// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted/batchplatform.h"

#include <QDir>
#include <QPrinter>
#include <ostream>
#include <string>
#include <utility>

namespace tarvelo {

QString AbsoluteName(const QString& fileName) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

std::string OneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.toStdString();
}

BatchPlatform::BatchPlatform(std::ostream& errors) : errors_(errors) {}

void BatchPlatform::AnswerNextDialog(const QString& fileName) {
  answer_ = AbsoluteName(fileName);
}
void BatchPlatform::ForgetAnswer() {
  answer_.reset();
}

std::optional<QString> BatchPlatform::TakeAnswer() {
  return std::exchange(answer_, std::nullopt);
}

std::optional<QString> BatchPlatform::GetFileName(QWidget*, FileKind, const QString&) {
  return TakeAnswer();
}

bool BatchPlatform::ChoosePrinter(QWidget*, QPrinter& printer, int) {
  const std::optional<QString> file = TakeAnswer();
  if (!file)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*file);
  return true;
}

// Scripts expect --save to replace what is there.
bool BatchPlatform::ConfirmReplace(QWidget*, const QString&) {
  return true;
}

// A scripted run starts no other program.
bool BatchPlatform::OpenUrl(const QUrl&) {
  return false;
}

void BatchPlatform::ShowError(QWidget*, const QString& title, const QString& message) {
  errors_ << OneLine(title + QStringLiteral(": ") + message) << std::endl;
}

// Nobody watches the window's message bar: the line goes where the error box's would.
void BatchPlatform::TellInMessageBar(QWidget* owner, const QString& title, const QString& message) {
  ShowError(owner, title, message);
}

// A scripted run never asks: what it did not save is meant to go.
Platform::SaveChoice BatchPlatform::AskSaveChanges(QWidget*, const QString&) {
  return SaveChoice::Discard;
}

// No step ends the run early through the window.
void BatchPlatform::Quit() {}

} // namespace tarvelo
