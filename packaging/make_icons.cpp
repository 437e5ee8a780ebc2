// Writes the program's icon into a hicolor theme tree for installation.
#include <QDir>
#include <QGuiApplication>

#include "app/pictures/icons.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) return 2;
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : tarvelo::IconSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(dir) || !tarvelo::SaveWindowIconPng(dir + "/tarvelo.png", size)) return 1;
  }
  return 0;
}
