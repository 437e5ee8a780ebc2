#include "fields.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tarvelo {

TextChange::TextChange(QLineEdit* edit, Source source) : QObject(edit), before_(edit->text()) {
  // textEdited comes before textChanged, so `before_` still holds the text
  // the keystroke started from.
  if (source == Source::User)
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (text == before_)
        return;
      before_ = text;
      emit Change();
    });
  connect(edit, &QLineEdit::textChanged, this, [this, source](const QString& text) {
    if (text == before_)
      return;
    before_ = text;
    if (source == Source::Any)
      emit Change();
  });
}

EditCombo::EditCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would rewrite the text behind the user's keystrokes.
  setCompleter(nullptr);
  lineEdit()->installEventFilter(this);
  // Qt re-selects a matching entry when editing finishes (focus leaving the
  // field) and reports it as a choice; leaving a field is no user change.
  disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  connect(new TextChange(lineEdit(), TextChange::Source::User), &TextChange::Change, this, &EditCombo::Change);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && lineEdit()->text() != itemText(index))
      lineEdit()->setText(itemText(index));
    emit Change();
  });
}

QString EditCombo::Text() const { return lineEdit()->text(); }

void EditCombo::SetText(const QString& text) {
  if (lineEdit()->text() != text)
    lineEdit()->setText(text);
}

void EditCombo::ClearList() {
  const QString text = Text();
  clear();
  SetText(text);
}

void EditCombo::AddItems(const QStringList& items) {
  const QString text = Text();
  addItems(items);
  SetText(text);
}

void EditCombo::ClearAll() {
  clear();
  SetText(QString());
}

bool EditCombo::eventFilter(QObject* watched, QEvent* event) {
  // Enter would otherwise re-select a matching entry and raise Change for a
  // text the user did not alter.
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void ClickFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    event->accept();
  else
    QFrame::mousePressEvent(event);
}

void ClickFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QFrame::mouseReleaseEvent(event);
}

void ClickImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    event->accept();
  else
    QLabel::mousePressEvent(event);
}

void ClickImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

} // namespace tarvelo
