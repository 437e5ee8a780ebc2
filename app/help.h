#pragma once
#include <QDialog>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;

// The About box: not modal; OK and the window's close button only hide it.
class ThelpFrm : public QDialog {
  Q_OBJECT
public:
  explicit ThelpFrm(QWidget* parent = nullptr);
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;
  QFrame* Bevel1 = nullptr;
  QPushButton* Button1 = nullptr;

public slots:
  void Button1Click();

protected:
  void closeEvent(QCloseEvent* event) override;
};
