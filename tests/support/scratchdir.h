// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh temporary directory as the working directory, where reports and
// printed files land; the previous one is current again when it goes.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ScratchWorkingDir {
public:
  ScratchWorkingDir() : home_(QDir::currentPath()) {
    entered_ = dir_.isValid() && QDir::setCurrent(dir_.path());
  }
  ~ScratchWorkingDir() { Leave(); }
  ScratchWorkingDir(const ScratchWorkingDir&) = delete;
  ScratchWorkingDir& operator=(const ScratchWorkingDir&) = delete;

  bool Entered() const { return entered_; }
  QString Path() const { return dir_.path(); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }
  // Makes the previous directory current again; the directory itself stays
  // until this object goes.
  bool Leave() { return QDir::setCurrent(home_); }

private:
  QString home_;
  QTemporaryDir dir_;
  bool entered_ = false;
};

} // namespace testsupport
