#include <QApplication>

#include "help.h"
#include "main.h"
#include "support.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // No title is set: the error box's caption is the program file's name.
  QApplication::setApplicationName(tarvelo::ApplicationTitle(QApplication::applicationFilePath()));
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvelo"));
  TForm1 Form1;
  ThelpFrm helpFrm(&Form1);
  helpFrm.hide();
  Form1.helpFrm = &helpFrm;
  Form1.show();
  return application.exec();
}
