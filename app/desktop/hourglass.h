// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tarvelo {

// The hourglass for a long command, on the main window and over every control
// in it, set back on every path.
class Hourglass {
public:
  explicit Hourglass(QWidget* window);
  ~Hourglass() { Restore(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
  void Restore();

private:
  QWidget* window_;
  bool on_ = true;
};

} // namespace tarvelo
