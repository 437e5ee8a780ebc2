// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick: a minimal Qt Widgets window of the main
// window's size, ending as `tarvelo` does under TARVELO_QUIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/desktop/afterfirstpaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  // One line of text: every real window draws some, and the first text drawn
  // loads the fonts.
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("Loan Tarvelo"), &window));
  window.resize(658, 495);
  tarvelo::QuitAfterFirstPaint(window);
  window.show();
  return application.exec();
}
