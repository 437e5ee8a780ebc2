#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStringList>

class QLineEdit;

namespace tarvelo {

// The one place a field's change is raised: when its text becomes different.
// Qt also reports a keystroke that puts the same text back (a selected "5"
// typed over with "5"), so the text before the edit is kept and compared.
// `Any`: every change counts, the program's assignments too (an edit box);
// `User`: only the user's keystrokes (the edit part of a list field).
class TextChange : public QObject {
  Q_OBJECT
public:
  enum class Source { Any, User };
  TextChange(QLineEdit* edit, Source source);

signals:
  void Change();

private:
  QString before_;
};

// An editable combo box that raises Change only for the user's own actions: a
// keystroke that changes its text, or the choice of a list entry (by mouse,
// arrow keys or wheel), the entry's text being in the field before Change is
// raised. Assigning the text, emptying the list or adding entries raises
// nothing, and keeps the text unless said otherwise; so does leaving the field.
class EditCombo : public QComboBox {
  Q_OBJECT
public:
  explicit EditCombo(QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);
  void ClearList();                      // keeps the text
  void AddItems(const QStringList& items); // keeps the text
  void ClearAll();                       // list and text

signals:
  void Change();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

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

// A picture that reports a click of the left mouse button.
class ClickImage : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarvelo
