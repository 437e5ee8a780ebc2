// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window keeps between runs, apart from the window: the view
// settings through a settings file, and the recent plans with their menu.
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/recentplans.h"
#include "app/viewsettings.h"

using tarvelo::RecentPlanFiles;
using tarvelo::ViewSettings;

namespace {

QString Whole(const QString& file) {
  return QDir::current().absoluteFilePath(file);
}

QStringList ItemNames(const QMenu& menu) {
  QStringList names;
  for (const QAction* item : menu.actions())
    names << item->objectName() + ' ' + item->text() + ' ' + item->toolTip();
  return names;
}

} // namespace

class TestKeptSettings : public QObject {
  Q_OBJECT

private slots:
  void viewSettingsReadBackAsWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("view.ini");
    {
      // Nothing kept yet: the panel shown, the splitter as laid out, no plans.
      const ViewSettings fresh = ViewSettings::Read(QSettings(file, QSettings::IniFormat));
      QCOMPARE(fresh.glanceShown, true);
      QVERIFY(fresh.splitter.isEmpty());
      QVERIFY(fresh.recentPlans.isEmpty());
    }
    const ViewSettings kept{false, QByteArray("\x00\xffsplit", 7), {"/a/one.loanplan", "/b/two"}};
    {
      QSettings settings(file, QSettings::IniFormat);
      kept.Write(settings);
    }
    QSettings settings(file, QSettings::IniFormat);
    ViewSettings read = ViewSettings::Read(settings);
    QCOMPARE(read.glanceShown, kept.glanceShown);
    QCOMPARE(read.splitter, kept.splitter);
    QCOMPARE(read.recentPlans, kept.recentPlans);
    // A window never laid out has no splitter state: the one kept stays.
    ViewSettings{true, {}, {}}.Write(settings);
    read = ViewSettings::Read(settings);
    QCOMPARE(read.glanceShown, true);
    QCOMPARE(read.splitter, kept.splitter);
    QVERIFY(read.recentPlans.isEmpty());
  }

  void recentPlansKeepTheNewestFiveOnce() {
    QMenu menu;
    RecentPlanFiles recent(&menu);
    QVERIFY(!menu.isEnabled());
    for (const char* name : {"a", "b", "a", "c", "d", "e", "f", "g"})
      recent.Remember(QString(name) + ".loanplan");
    recent.Remember({});
    const QStringList newest = {Whole("g.loanplan"), Whole("f.loanplan"), Whole("e.loanplan"),
                                Whole("d.loanplan"), Whole("c.loanplan")};
    QCOMPARE(recent.Files(), newest);
    QVERIFY(menu.isEnabled());
    QCOMPARE(ItemNames(menu).first(), "RecentPlan1 &1 g.loanplan " + Whole("g.loanplan"));
    QCOMPARE(ItemNames(menu).last(), "RecentPlan5 &5 c.loanplan " + Whole("c.loanplan"));

    // Forgetting renumbers the items; a file named again moves to the front.
    recent.Forget("f.loanplan");
    recent.Remember(Whole("d.loanplan"));
    QCOMPARE(recent.Files(), QStringList({Whole("d.loanplan"), Whole("g.loanplan"),
                                          Whole("e.loanplan"), Whole("c.loanplan")}));
    QCOMPARE(ItemNames(menu).at(1), "RecentPlan2 &2 g.loanplan " + Whole("g.loanplan"));

    // An item asks for its own file.
    QSignalSpy asked(&recent, &RecentPlanFiles::openRequested);
    menu.actions().at(2)->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), Whole("e.loanplan"));

    // The list as kept replaces the one in use, by the same rules.
    recent.SetFiles({"x", "y", "x", "p", "q", "r", "s"});
    QCOMPARE(recent.Files(),
             QStringList({Whole("x"), Whole("y"), Whole("p"), Whole("q"), Whole("r")}));
    const QStringList all = recent.Files();
    for (const QString& file : all)
      recent.Forget(file);
    QVERIFY(recent.Files().isEmpty());
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(!menu.isEnabled());
  }
};

QTEST_MAIN(TestKeptSettings)
#include "test_kept_settings.moc"
