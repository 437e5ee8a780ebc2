// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <iostream>
#include <optional>

#include "app/desktop/afterfirstpaint.h"
#include "app/desktop/commandguard.h"
#include "app/desktop/datafolder.h"
#include "app/desktop/desktopplatform.h"
#include "app/help/aboutbox.h"
#include "app/mainwindow.h"
#include "app/scripted/batch.h"
#include "app/scripted/cli.h"
#include "app/startupplatform.h"
#include "files/safefile.h"
#include "version.h"

using tarvelo::MainWindow;

namespace {

void PrepareApplication() {
  // No title is set: the error box's caption is the program file's name.
  QApplication::setApplicationName(tarvelo::ApplicationTitle(QApplication::applicationFilePath()));
  QApplication::setApplicationVersion(QLatin1String(tarvelo::kVersion));
  // The launcher's name, by which a Wayland session ties the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarvelo"));
}

// The user's language, as the system locale names it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); English is the texts themselves. Scripted runs stay in
// English: their output is read by scripts.
void LoadTranslations(QCoreApplication& application) {
  static QTranslator toolkit, ours;
  const QLocale locale = QLocale::system();
  if (toolkit.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    application.installTranslator(&toolkit);
  if (ours.load(locale, QStringLiteral("tarvelo"), QStringLiteral("_"), QStringLiteral(":/i18n")))
    application.installTranslator(&ours);
}

int UsageError(const QString& message) {
  std::cerr << "tarvelo: " << message.toStdString() << " (see tarvelo --help)" << std::endl;
  return tarvelo::kExitUsage;
}

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments << QFile::decodeName(argv[i]);
  return arguments;
}

// An argument whose bytes are not text in the system's encoding would, once
// decoded, name another file (every bad byte becomes the same replacement
// character), so it is refused before anything runs: the sentence, with the
// bad bytes shown as \xHH; none when every argument reads back as given.
std::optional<QString> UndecodableArgument(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray given(argv[i]);
    if (QFile::encodeName(QFile::decodeName(given)) == given)
      continue;
    QString shown;
    for (const char c : given) {
      const auto byte = static_cast<unsigned char>(c);
      shown += byte < 0x20 || byte >= 0x7f
                   ? QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'))
                   : QString(QLatin1Char(c));
    }
    return QStringLiteral("'%1' is not text in this system's encoding, so no file could be "
                          "named by it exactly; rename the file")
        .arg(shown);
  }
  return std::nullopt;
}

// Standard error of a scripted run carries its own lines only, not the
// toolkit's notes about the environment.
void QuietToolkit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

int RunScripted(char* program, const tarvelo::CommandLine& line) {
  // Never shown, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietToolkit);
  // Qt sees no arguments of the run: a step's file could look like a Qt option.
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  QApplication application(qtArgc, qtArgv);
  PrepareApplication();
  if (line.dataFolder)
    if (const auto error = tarvelo::EnterDataFolder()) {
      std::cerr << "tarvelo: " << error->toStdString() << std::endl;
      return tarvelo::kExitStepFailed;
    }
  tarvelo::BatchPlatform platform(std::cerr);
  MainWindow Form1(&platform);
  return tarvelo::RunBatch(Form1, platform, line.steps, std::cout, std::cerr);
}

// The user's settings file and the organisation's fallback beside it.
bool SettingsFilesArePlain() {
  constexpr qint64 kMaxSettingsBytes = 64 * 1024;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  for (const QString& name :
       {QStringLiteral("/tarvelo/org.example.tarvelo.conf"), QStringLiteral("/tarvelo.conf")}) {
    QString reason;
    if (!tarvelo::IsAbsentOrPlainFileWithin(folder + name, kMaxSettingsBytes, &reason)) {
      std::cerr << "tarvelo: warning: settings not used: " << (folder + name).toStdString() << ": "
                << reason.toStdString() << std::endl;
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  tarvelo::IgnoreRelativeXdgFolders();
  if (const std::optional<QString> bad = UndecodableArgument(argc, argv))
    return UsageError(*bad);
  const auto parsed = tarvelo::ParseCommandLine(Arguments(argc, argv));
  if (const auto* line = std::get_if<tarvelo::CommandLine>(&parsed)) {
    switch (line->action) {
    case tarvelo::CommandLine::Action::Help: {
      QCoreApplication application(argc, argv);
      LoadTranslations(application);
      std::cout << tarvelo::HelpText().toStdString() << std::flush;
      return 0;
    }
    case tarvelo::CommandLine::Action::Version:
      std::cout << tarvelo::VersionText().toStdString() << std::flush;
      return 0;
    case tarvelo::CommandLine::Action::Batch:
      return RunScripted(argv[0], *line);
    case tarvelo::CommandLine::Action::Window:
      break;
    }
  } else if (tarvelo::AsksForBatch(Arguments(argc, argv))) {
    return UsageError(std::get<QString>(parsed));
  }

  QApplication application(argc, argv);
  PrepareApplication();
  LoadTranslations(application);
  // Qt has taken its own options (-style, -session, ...) out; what is left is ours.
  const auto window = tarvelo::ParseCommandLine(QApplication::arguments().mid(1));
  if (const auto* error = std::get_if<QString>(&window))
    return UsageError(*error);
  const tarvelo::CommandLine& line = std::get<tarvelo::CommandLine>(window);
  if (line.action != tarvelo::CommandLine::Action::Window)
    return UsageError(QStringLiteral("--batch, --help and --version must come first"));

  // A file named on the command line is where the user stood, not in the data folder.
  const QString file =
      line.dataFolder && !line.file.isEmpty() ? QFileInfo(line.file).absoluteFilePath() : line.file;
  if (line.dataFolder)
    if (const auto error = tarvelo::EnterDataFolder()) {
      // Told, and the program goes on in the folder it was started in.
      const QString message = *error +
                              QCoreApplication::translate("Main", ".\nReports are written to ") +
                              QDir::toNativeSeparators(QDir::currentPath()) +
                              QCoreApplication::translate("Main", " instead.");
      std::cerr << "tarvelo: " << message.toStdString() << std::endl;
      tarvelo::TheDesktopPlatform().ShowError(nullptr, QApplication::applicationName(), message);
    }

  tarvelo::StartupPlatform platform(tarvelo::TheDesktopPlatform());
  MainWindow Form1(&platform, nullptr, MainWindow::StartUp::FirstPaintFirst);
  // The About box is hidden until asked for, so it is made after the first paint.
  // The window owns it, as its child.
  new tarvelo::AfterFirstPaint(Form1, [&Form1] {
    auto* helpFrm = new AboutBox(&Form1);
    helpFrm->hide();
    Form1.SetAboutBox(helpFrm);
  });
  // The view the user left last time (~/.config/tarvelo/org.example.tarvelo.conf); a
  // scripted run neither reads nor writes it.
  // A pipe there would block the settings' constructor for good, and their
  // write-back follows links: unless each file it reads is absent or plain,
  // the defaults are used and nothing is written.
  std::unique_ptr<QSettings> settings;
  if (SettingsFilesArePlain())
    settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("tarvelo"),
                                           QStringLiteral("org.example.tarvelo"));
  if (settings)
    Form1.RestoreViewSettings(*settings);
  tarvelo::PlaceAtStart(Form1, settings.get());
  // A plan file opens in the plan window, once the main window is up.
  if (file.endsWith(QLatin1String(".loanplan"), Qt::CaseInsensitive))
    QTimer::singleShot(0, &Form1, [&Form1, file] { Form1.OpenPlan(file); });
  else if (file.endsWith(QLatin1String(".loanbook"), Qt::CaseInsensitive))
    QTimer::singleShot(0, &Form1, [&Form1, file] { Form1.OpenBook(file); });
  else if (!file.isEmpty())
    tarvelo::OpenAtStart(Form1, platform, file);
  if (qEnvironmentVariableIsSet("TARVELO_QUIT_AFTER_FIRST_PAINT"))
    tarvelo::QuitAfterFirstPaint(Form1);
  Form1.show();
  const int status = application.exec();
  if (settings) {
    Form1.SaveViewSettings(*settings);
    tarvelo::KeepPlace(Form1, *settings);
  }
  return status;
}
