// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>

namespace tarvelo {

// A panel that reports a click of the left mouse button.
class ClickFrame : public QFrame {
  Q_OBJECT
public:
  using QFrame::QFrame;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarvelo
