#include "zcdatetimefield.h"

#include "zcdatetimereader.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The value for a day: at the time kept, or on a day the clocks skip it, at
// the day's first.
QDateTime dayAt(const QDate& date, const QDateTime& kept)
{
    QDateTime at = kept;
    at.setDate(date);
    if (at.isValid())
        return at;
    switch (kept.timeSpec()) {
    case Qt::TimeZone:
        return date.startOfDay(kept.timeZone());
    case Qt::OffsetFromUTC:
        return date.startOfDay(Qt::OffsetFromUTC, kept.offsetFromUtc());
    default:
        return date.startOfDay(kept.timeSpec());
    }
}

}

ZcDateTimeField::ZcDateTimeField(ZeKind kind, QWidget* parent)
    : QDateTimeEdit(kind == TimeField   ? QVariant(QTime(0, 0))
                    : kind == DateField ? QVariant(QDate(2000, 1, 1))
                                        : QVariant(QDateTime(QDate(2000, 1, 1), QTime(0, 0))),
                    kind == TimeField   ? QMetaType::QTime
                    : kind == DateField ? QMetaType::QDate
                                        : QMetaType::QDateTime,
                    parent)
    , m_kind(kind)
    , m_hint(new QLabel(parent))
{
    // The locale the format comes from, not the window's of its making.
    setLocale(QLocale());
    QPalette palette = m_hint->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_hint->setPalette(palette);
    m_hint->setWordWrap(true);
    m_hint->hide();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &ZcDateTimeField::valueChanged);
    connect(qApp, &QApplication::focusChanged, this, &ZcDateTimeField::focusMoved);
}

ZcDateTimeField::~ZcDateTimeField()
{
    delete m_hint;
}

QLabel* ZcDateTimeField::hint() const
{
    return m_hint;
}

void ZcDateTimeField::refuse(const QString& reason)
{
    m_reason = nullptr;
    if (m_hint) {
        m_hint->setText(reason);
        m_hint->show();
    }
    m_refused = true;
    m_keptValue = dateTime();
}

bool ZcDateTimeField::commit()
{
    if (!m_typing)
        return true;
    finishTyping();
    emit editingFinished();
    // The form may refuse what the field took.
    return !m_refused;
}

bool ZcDateTimeField::isRefused() const
{
    return m_refused;
}

bool ZcDateTimeField::isTyping() const
{
    return m_typing;
}

void ZcDateTimeField::setDate(const QDate& date)
{
    commit();
    if (date.isValid())
        QDateTimeEdit::setDateTime(dayAt(date, dateTime()));
    // Even the value kept ends a refusal.
    clearRefusal();
}

void ZcDateTimeField::setTime(const QTime& time)
{
    commit();
    QDateTimeEdit::setTime(time);
    // Even the value kept ends a refusal.
    clearRefusal();
}

void ZcDateTimeField::setDateTime(const QDateTime& dateTime)
{
    commit();
    QDateTimeEdit::setDateTime(dateTime);
    // Even the value kept ends a refusal.
    clearRefusal();
}

void ZcDateTimeField::setDisplayFormat(const QString& format)
{
    commit();
    m_followsLanguage = false;
    applyFormat(format);
}

void ZcDateTimeField::applyFormat(const QString& format)
{
    // A date-only format puts the value at midnight, which a day the clocks
    // skip has not: the value stays as it was.
    const QDateTime kept = dateTime();
    {
        const QSignalBlocker quiet(this);
        QDateTimeEdit::setDisplayFormat(format);
        if (dateTime() != kept)
            QDateTimeEdit::setDateTime(kept);
    }
}

void ZcDateTimeField::setFormatRule(ZtFormatRule rule)
{
    commit();
    m_rule = rule;
    m_followsLanguage = true;
    m_languagePending = true;
    followLanguage();
}

QValidator::State ZcDateTimeField::validate(QString& input, int& pos) const
{
    // Typed text is read once the typing ends.
    return m_typing ? QValidator::Intermediate : QDateTimeEdit::validate(input, pos);
}

void ZcDateTimeField::fixup(QString& input) const
{
    if (!m_typing)
        QDateTimeEdit::fixup(input);
}

void ZcDateTimeField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool typed = !event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().value(0))
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool erase = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    if (!m_typing && !isReadOnly() && (typed || erase || event->matches(QKeySequence::Paste))
        && !ZcDateTimeReader::sections(displayFormat()).isEmpty()) {
        // Typing from the first section on (as after Tab) types the whole value.
        QLineEdit* line = lineEdit();
        const bool fromStart = line->hasSelectedText() && line->selectionStart() == 0;
        startTyping(fromStart);
        if (fromStart && erase)
            return;
    }
    if (!m_typing) {
        // The kept value shows: Escape ends a refusal and goes on (to close
        // a dialog).
        if (key == Qt::Key_Escape)
            clearRefusal();
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishTyping();
        QDateTimeEdit::keyPressEvent(event);
        break;
    case Qt::Key_Escape:
        // Puts back the kept value, and ends there: the dialog keeps the rest.
        cancelTyping();
        clearRefusal();
        event->accept();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (finishTyping())
            QDateTimeEdit::keyPressEvent(event);
        break;
    default:
        // Straight to the line edit: a key it ignores goes on to the parents
        // once, from here, rather than back to the field.
        lineEdit()->event(event);
        break;
    }
}

void ZcDateTimeField::stepBy(int steps)
{
    // Steps from the value typed; none from a refused one.
    if (!finishTyping())
        return;
    if (!(currentSection() & DateSections_Mask)) {
        QDateTimeEdit::stepBy(steps);
        return;
    }
    // The day steps at noon, which the clocks never skip, and keeps the time
    // it had where the new day has it.
    const QDateTime before = dateTime();
    {
        const QSignalBlocker quiet(this);
        QDateTimeEdit::setTime(QTime(12, 0));
        QDateTimeEdit::stepBy(steps);
        QDateTimeEdit::setDateTime(dayAt(date(), before));
    }
    const QDateTime after = dateTime();
    if (after != before)
        emit dateTimeChanged(after);
    if (after.date() != before.date())
        emit dateChanged(after.date());
    if (after.time() != before.time() && (displayedSections() & TimeSections_Mask))
        emit timeChanged(after.time());
}

void ZcDateTimeField::focusInEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusInEvent(event);
    // Entered backwards too, typing types the whole value.
    if (event->reason() == Qt::BacktabFocusReason && !m_typing)
        setSelectedSection(sectionAt(0));
}

void ZcDateTimeField::focusOutEvent(QFocusEvent* event)
{
    // A popup menu or another window takes the focus for a while: the typing
    // goes on when it comes back. The field's own calendar shows a value.
    const Qt::FocusReason reason = event->reason();
    const QWidget* popup = QApplication::activePopupWidget();
    const bool calendar = popup && popup->parentWidget() == this && popup->findChild<QCalendarWidget*>();
    if (m_typing && (reason == Qt::ActiveWindowFocusReason || (reason == Qt::PopupFocusReason && !calendar))) {
        // Not the spin box's: it would put back the kept value.
        lineEdit()->event(event);
        QWidget::focusOutEvent(event);
        return;
    }
    finishTyping();
    QDateTimeEdit::focusOutEvent(event);
}

void ZcDateTimeField::focusMoved(QWidget*, QWidget* now)
{
    // Left typing, the focus comes back to another control of the window
    // (one clicked while the window was inactive): that ends the typing.
    if (m_typing && now && now != this && !isAncestorOf(now) && now->window() == window())
        commit();
}

bool ZcDateTimeField::focusNextPrevChild(bool next)
{
    // Tab leaves the field rather than going through its sections; leaving
    // it ends the typing.
    const bool moved = QAbstractSpinBox::focusNextPrevChild(next);
    finishTyping();
    return moved;
}

void ZcDateTimeField::startTyping(bool replaceFromStart)
{
    m_typing = true;
    // The spin box would read and rewrite the text at every key.
    lineEdit()->blockSignals(true);
    if (replaceFromStart)
        lineEdit()->clear();
}

bool ZcDateTimeField::finishTyping()
{
    if (!m_typing)
        return true;
    // Read in the format it was typed in, before a new one follows.
    QDateTime value;
    const char* reason = read(lineEdit()->text(), &value);
    cancelTyping();
    if (reason) {
        refuse(tr(reason));
        m_reason = reason;
        return false;
    }
    clearRefusal();
    QDateTimeEdit::setDateTime(value);
    return true;
}

void ZcDateTimeField::cancelTyping()
{
    m_typing = false;
    lineEdit()->blockSignals(false);
    // Shows the kept value again.
    QDateTimeEdit::setDateTime(dateTime());
    followLanguage();
}

void ZcDateTimeField::followLanguage()
{
    if (!m_languagePending || m_typing)
        return;
    m_languagePending = false;
    setLocale(QLocale());
    if (calendarPopup())
        calendarWidget()->setLocale(locale());
    if (!m_followsLanguage)
        return;
    const QLocale language = locale();
    if (m_rule)
        applyFormat(m_rule(language));
    else if (m_kind == TimeField)
        applyFormat(language.timeFormat(QLocale::ShortFormat));
    else if (m_kind == DateField)
        applyFormat(language.dateFormat(QLocale::ShortFormat));
    else
        applyFormat(language.dateTimeFormat(QLocale::ShortFormat));
}

const char* ZcDateTimeField::read(const QString& typed, QDateTime* value) const
{
    ZcDateTimeReader reader(displayFormat(), locale().amText(), locale().pmText());
    reader.setShown(dateTime());
    reader.setRange(minimumDateTime(), maximumDateTime());
    reader.setTimeSpec(timeSpec(), dateTime().timeZone());
    return reader.read(typed, value);
}

void ZcDateTimeField::valueChanged(const QDateTime& value)
{
    // Enter tells the kept value again.
    if (value != m_keptValue)
        clearRefusal();
}

void ZcDateTimeField::clearRefusal()
{
    m_keptValue = QDateTime();
    m_refused = false;
    if (m_hint)
        m_hint->hide();
}

void ZcDateTimeField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (m_reason && m_hint)
            m_hint->setText(tr(m_reason));
        m_languagePending = true;
        followLanguage();
    }
    QDateTimeEdit::changeEvent(event);
}

void ZcDateTimeField::showEvent(QShowEvent* event)
{
    // The spin box shows the kept value again; text being typed stays shown
    // (its window or form was hidden for a while).
    QLineEdit* line = lineEdit();
    const QString typed = line->text();
    const int cursor = line->cursorPosition();
    QDateTimeEdit::showEvent(event);
    if (m_typing && line->text() != typed) {
        line->setText(typed);
        line->setCursorPosition(cursor);
    }
}
