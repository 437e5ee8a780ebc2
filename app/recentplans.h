// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QStringList>

class QMenu;

namespace tarvelo {

// File > Recent Plans: the plan files last opened or saved, by their whole
// path, the newest first, one item of `menu` each.
class RecentPlanFiles : public QObject {
  Q_OBJECT
public:
  static constexpr int kKept = 5;

  explicit RecentPlanFiles(QMenu* menu);

  const QStringList& Files() const { return files_; }
  // `file` becomes the newest; the oldest beyond kKept go.
  void Remember(const QString& file);
  void Forget(const QString& file);
  // The list as kept between runs, the newest first.
  void SetFiles(const QStringList& files);

signals:
  void openRequested(const QString& file);

private:
  void Fill();

  QMenu* menu_;
  QStringList files_;
};

} // namespace tarvelo
