// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QMetaObject>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace tarvelo {

// The bar above the page that says a computed page no longer matches the
// inputs it came from: an icon, one sentence and a Calculate button. It
// remembers the inputs as they were when the page was made and shows while
// they differ; the page itself is never touched.
class StalePageBar : public QFrame {
  Q_OBJECT
public:
  explicit StalePageBar(QWidget* parent);

  // A page computed from `inputs` (edit boxes, list fields, check boxes) is
  // shown now: the bar hides and watches them.
  void PageShown(const std::vector<QWidget*>& inputs);
  // The page shown was not computed (or no longer counts): nothing to watch.
  void Clear();
  // The page shown was computed from inputs since cleared away: the bar shows
  // until the next page, whatever the inputs become.
  void MarkStale();
  // Whether the page shown was computed (watched, or marked out of date).
  bool PageComputed() const { return !inputs_.empty() || markedStale_; }

signals:
  void calculateClicked();

private:
  void Compare();
  static QString StateOf(const QWidget* input);

  QLabel* icon_;
  QLabel* text_;
  QPushButton* calculate_;
  std::vector<QWidget*> inputs_;
  std::vector<QString> madeFrom_;
  std::vector<QMetaObject::Connection> watches_;
  bool markedStale_ = false;
};

} // namespace tarvelo
