// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;

// The About box: not modal; OK and the window's close button only hide it.
class AboutBox : public QDialog {
  Q_OBJECT
public:
  explicit AboutBox(QWidget* parent = nullptr);

public slots:
  void hideBox();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QLabel* programIcon_ = nullptr;
  QLabel* productName_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* copyright_ = nullptr;
  QLabel* comments_ = nullptr;
  QFrame* rule_ = nullptr;
  QPushButton* okButton_ = nullptr;
};
