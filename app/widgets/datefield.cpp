// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/datefield.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "app/widgets/fieldtext.h"

namespace tarvelo {

namespace {

QString Iso(const QDate& date) {
  return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// A format that takes a day or a month in one digit or two.
QString Lenient(QString format) {
  if (!format.contains(QLatin1String("MMM")) && !format.contains(QLatin1String("ddd")))
    format.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), "M");
  return format;
}

} // namespace

QDate ReadDate(const QString& typed, const QLocale& locale) {
  const QString text = typed.trimmed();
  if (text.isEmpty())
    return {};
  QDate date = QDate::fromString(text, QStringLiteral("yyyy-M-d"));
  if (date.isValid())
    return date;
  const QString shortFormat = Lenient(locale.dateFormat(QLocale::ShortFormat));
  if (shortFormat.contains(QLatin1String("yyyy")))
    return locale.toDate(text, shortFormat);
  QString fullYear = shortFormat;
  fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  date = locale.toDate(text, fullYear);
  if (date.isValid())
    return date;
  // Qt reads two digits as 19xx; a loan's dates lie ahead.
  date = locale.toDate(text, shortFormat);
  return date.isValid() ? date.addYears(100) : QDate();
}

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
  QAction* open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
  open->setToolTip(tr("Calendar (F4)"));
  connect(open, &QAction::triggered, this, &DateField::ShowCalendar);
  connect(this, &QLineEdit::editingFinished, this, &DateField::ReadTyped);
  // The note goes as soon as the text is mended; the date is used when the
  // field is finished.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (ReadDate(text, locale()).isValid() || (emptyAllowed_ && text.trimmed().isEmpty()))
      SetNote({});
  });
}

void DateField::setDate(const QDate& date) {
  setText(Iso(date));
  SetNote({});
  if (date == date_)
    return;
  date_ = date;
  emit dateChanged(date_);
}

QVBoxLayout* DateField::WithNote() {
  note_ = new QLabel(parentWidget());
  note_->setObjectName(objectName() + QLatin1String("Note"));
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  note_->hide();
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(this);
  column->addWidget(note_);
  return column;
}

QString DateField::Note() const {
  return note_ ? note_->text() : toolTip();
}

void DateField::SetNote(const QString& text) {
  if (note_) {
    ShowAndSay(note_, text, {});
    note_->setVisible(!text.isEmpty());
  } else {
    setToolTip(text);
  }
}

bool DateField::ReadTyped() {
  const QString text = this->text().trimmed();
  const QDate typed = ReadDate(text, locale());
  if (typed.isValid() || (text.isEmpty() && emptyAllowed_)) {
    setDate(typed);
    return true;
  }
  const QDate example = date_.isValid() ? date_ : QDate::currentDate();
  QString sentence = text.isEmpty()
                         ? tr("Type a date, as %1 or %2.")
                               .arg(Iso(example), locale().toString(example, QLocale::ShortFormat))
                         : tr("“%1” is not a whole date: type it as %2 or %3.")
                               .arg(WithLongWordsShortened(text, 20), Iso(example),
                                    locale().toString(example, QLocale::ShortFormat));
  if (date_.isValid())
    sentence += QLatin1Char(' ') + tr("%1 is used until then.").arg(Iso(date_));
  SetNote(sentence);
  return false;
}

void DateField::ShowCalendar() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setObjectName(objectName() + QLatin1String("Calendar"));
    calendar_->setAccessibleName(tr("Calendar for %1").arg(accessibleName()));
    calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    const auto chosen = [this](const QDate& date) {
      calendar_->hide();
      setFocus();
      setDate(date);
    };
    connect(calendar_, &QCalendarWidget::activated, this, chosen);
    connect(calendar_, &QCalendarWidget::clicked, this, chosen);
  }
  calendar_->setSelectedDate(date_.isValid() ? date_ : QDate::currentDate());
  calendar_->move(mapToGlobal(rect().bottomLeft()));
  calendar_->show();
  calendar_->setFocus();
}

void DateField::setVisible(bool visible) {
  QLineEdit::setVisible(visible);
  if (note_)
    note_->setVisible(visible && !note_->text().isEmpty());
}

void DateField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F4 ||
      (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
    ShowCalendar();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

DateDelegate::DateDelegate(int column, QObject* parent)
    : QStyledItemDelegate(parent), column_(column) {}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  if (index.column() != column_)
    return QStyledItemDelegate::createEditor(parent, option, index);
  auto* field = new DateField(parent);
  field->setAccessibleName(index.model()->headerData(column_, Qt::Horizontal).toString());
  return field;
}

void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* field = qobject_cast<DateField*>(editor))
    field->setDate(QDate::fromString(index.data(Qt::EditRole).toString(), Qt::ISODate));
  else
    QStyledItemDelegate::setEditorData(editor, index);
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  auto* field = qobject_cast<DateField*>(editor);
  if (!field)
    return QStyledItemDelegate::setModelData(editor, model, index);
  const QDate date = ReadDate(field->text(), field->locale());
  model->setData(index, date.isValid() ? Iso(date) : field->text().trimmed(), Qt::EditRole);
}

} // namespace tarvelo
