// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop that answers the window's dialogs from queues and records what the
// window asked of it, so tests drive the commands without showing anything.
#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "app/desktop/platform.h"

class FakePlatform : public tarvelo::Platform {
public:
  struct Error {
    QString title;
    QString message;
  };

  std::deque<std::optional<QString>> openAnswers; // nullopt = Cancel
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<QString>> csvAnswers;
  std::deque<std::optional<QString>> chartAnswers;
  // Each print dialog confirmed with a PDF file to print into; nullopt = Cancel.
  std::deque<std::optional<QString>> printAnswers;
  // The page range each confirmed print dialog chooses, first to last page;
  // none left: all pages.
  std::deque<std::pair<int, int>> pageRanges;
  QList<int> offeredPageCounts;                // what each print dialog offered
  QStringList offeredPdfNames;                 // and the file it would print to
  std::function<void()> whilePrintDialogShows; // what happens meanwhile, if anything
  QStringList openProposed;                    // what each dialog proposed when shown
  QStringList saveProposed;
  QStringList csvProposed;
  QStringList chartProposed;
  QStringList planOpenProposed;
  QStringList planSaveProposed;
  std::deque<bool> replaceAnswers; // none left: No
  QStringList replaceAsked;        // the file each question named
  bool desktopOpensUrls = true;    // false: a desktop without a browser
  QList<QUrl> opened;
  QList<Error> errors;
  QList<Error> messageBarLines;       // told in the message bar, never in a box
  std::deque<SaveChoice> saveChoices; // none left: Discard
  QStringList saveChangesAsked;       // the file each question named
  QStringList saveTitles;             // each save dialog's title
  int quits = 0;
  int printDialogs = 0;
  int progressDelayMs = 500; // how long a print job runs before its progress shows

  // Plan and book files take their answers from the open and save queues.
  std::optional<QString> GetFileName(QWidget*, FileKind kind, const QString& current) override {
    switch (kind) {
    case FileKind::OpenLoan:
    case FileKind::Statement:
      openProposed << current;
      return Next(openAnswers);
    case FileKind::SaveLoan:
      saveProposed << current;
      saveTitles << SaveDialogTitle();
      return Next(saveAnswers);
    case FileKind::Csv:
      csvProposed << current;
      return Next(csvAnswers);
    case FileKind::Chart:
      chartProposed << current;
      return Next(chartAnswers);
    case FileKind::OpenPlan:
    case FileKind::OpenBook:
      planOpenProposed << current;
      return Next(openAnswers);
    case FileKind::SavePlan:
    case FileKind::SaveBook:
      planSaveProposed << current;
      return Next(saveAnswers);
    }
    return std::nullopt;
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer, int pageCount) override {
    ++printDialogs;
    offeredPageCounts << pageCount;
    offeredPdfNames << printer.outputFileName();
    if (whilePrintDialogShows)
      whilePrintDialogShows();
    const std::optional<QString> pdf = Next(printAnswers);
    if (!pdf)
      return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*pdf);
    if (!pageRanges.empty()) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(pageRanges.front().first, pageRanges.front().second);
      pageRanges.pop_front();
    }
    return true;
  }
  bool ConfirmReplace(QWidget*, const QString& file) override {
    replaceAsked << file;
    if (replaceAnswers.empty())
      return false;
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
  }
  bool OpenUrl(const QUrl& url) override {
    opened << url;
    return desktopOpensUrls;
  }
  void ShowError(QWidget*, const QString& title, const QString& message) override {
    errors << Error{title, message};
  }
  void TellInMessageBar(QWidget*, const QString& title, const QString& message) override {
    messageBarLines << Error{title, message};
  }
  SaveChoice AskSaveChanges(QWidget*, const QString& file) override {
    saveChangesAsked << file;
    if (saveChoices.empty())
      return SaveChoice::Discard;
    const SaveChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
  }
  void Quit() override { ++quits; }
  int PrintProgressDelayMs() const override { return progressDelayMs; }

private:
  // The text is taken out by value: copying the whole optional<QString> makes
  // GCC 12 warn of a maybe-uninitialized QString in the empty case.
  static std::optional<QString> Next(std::deque<std::optional<QString>>& answers) {
    if (answers.empty())
      return std::nullopt;
    const bool given = answers.front().has_value();
    const QString text = given ? *answers.front() : QString();
    answers.pop_front();
    if (!given)
      return std::nullopt;
    return text;
  }
};
