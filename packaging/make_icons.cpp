// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into a hicolor theme tree for installation: a PNG
// for every size, and the same drawing as a scalable SVG.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "app/pictures/icons.h"

namespace {

bool SaveWindowIconSvg(const QString& path) {
  constexpr int kSize = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle(QStringLiteral("Loan Tarvelo"));
  svg.setDescription(QStringLiteral("The Loan Tarvelo application icon"));
  QPainter painter;
  if (!painter.begin(&svg))
    return false;
  tarvelo::PaintWindowIcon(painter, kSize);
  return painter.end();
}

} // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2)
    return 2;
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : tarvelo::IconSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(dir) || !tarvelo::SaveWindowIconPng(dir + "/tarvelo.png", size))
      return 1;
  }
  const QString scalable = root + QStringLiteral("/scalable/apps");
  if (!QDir().mkpath(scalable) || !SaveWindowIconSvg(scalable + "/tarvelo.svg"))
    return 1;
  return 0;
}
