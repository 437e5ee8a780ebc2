#pragma once
#include <QDialog>

class QPushButton;

// The About box: not modal; OK and the window's close button only hide it.
class ThelpFrm : public QDialog {
  Q_OBJECT
public:
  explicit ThelpFrm(QWidget* parent = nullptr);
  QPushButton* Button1 = nullptr;

public slots:
  void Button1Click();
};
