#include "zcdatetimefield.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// A section of a display format (its letter and how many), or the text
// between two sections (a null letter).
struct Part
{
    QChar letter;
    int count = 0;
    QString text;
};

// The parts of a display format; empty when it holds a section typed text
// cannot give (day or month names, milliseconds, time zone).
QList<Part> formatParts(const QString& format)
{
    QList<Part> parts;
    const auto addText = [&parts](const QString& text) {
        if (!parts.isEmpty() && parts.last().letter.isNull())
            parts.last().text += text;
        else
            parts.append({QChar(), 0, text});
    };
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const int end = format.indexOf(QLatin1Char('\''), i + 1);
            if (end == i + 1) {
                addText(QStringLiteral("'"));
            } else {
                addText(format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1));
            }
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c.toLower() == QLatin1Char('a')) {
            const int n = i + 1 < format.size() && format.at(i + 1).toLower() == QLatin1Char('p') ? 2 : 1;
            parts.append({QLatin1Char('A'), 1, QString()});
            i += n;
            continue;
        }
        if (!QStringLiteral("dMyhHmszt").contains(c)) {
            addText(QString(c));
            ++i;
            continue;
        }
        int n = 1;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        const bool year = c == QLatin1Char('y');
        if (year ? (n != 2 && n != 4) : (n > 2 || c == QLatin1Char('z') || c == QLatin1Char('t')))
            return {};
        parts.append({c, n, QString()});
        i += n;
    }
    return parts;
}

// The letters of an AM or PM text, lower case ("a. m." gives "am").
QString lettersOf(const QString& text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetter())
            letters += c.toLower();
    return letters;
}

// What the typed text gave, section by section.
struct Reading
{
    int day = 1;
    int month = 1;
    int year = 2000;
    bool twoDigitYear = false;
    bool shortYear = false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // 0 none typed, 1 AM, 2 PM.
    int half = 0;
};

struct Reader
{
    const QList<Part>& parts;
    const QString& text;
    QString am;
    QString pm;
    // The furthest part reached, for the refusal's wording.
    int reached = 0;

    bool read(int index, int pos, Reading reading, Reading* out)
    {
        reached = qMax(reached, index);
        if (index == parts.size()) {
            if (pos != text.size())
                return false;
            *out = reading;
            return true;
        }
        const Part& part = parts.at(index);
        if (part.letter.isNull()) {
            // The format's own text, any separators or none.
            if (text.midRef(pos, part.text.size()).compare(part.text, Qt::CaseInsensitive) == 0
                && read(index + 1, pos + part.text.size(), reading, out))
                return true;
            int end = pos;
            while (end < text.size() && !text.at(end).isLetterOrNumber())
                ++end;
            return read(index + 1, end, reading, out);
        }
        if (part.letter == QLatin1Char('A')) {
            int end = pos;
            QString letters;
            while (end < text.size() && !text.at(end).isDigit()) {
                if (text.at(end).isLetter())
                    letters += text.at(end).toLower();
                ++end;
            }
            // Without AM or PM the hour reads as on a 24-hour clock.
            if (letters.isEmpty())
                return read(index + 1, pos, reading, out);
            const bool oneLetter = letters.size() == 1;
            if (letters == am || (oneLetter && am.startsWith(letters) && !pm.startsWith(letters)))
                reading.half = 1;
            else if (letters == pm || (oneLetter && pm.startsWith(letters) && !am.startsWith(letters)))
                reading.half = 2;
            else
                return false;
            return read(index + 1, end, reading, out);
        }
        int digits = 0;
        while (pos + digits < text.size() && digits < 4 && text.at(pos + digits).isDigit())
            ++digits;
        const bool year = part.letter == QLatin1Char('y');
        for (int width = qMin(digits, year ? 4 : 2); width >= 1; --width) {
            const int value = text.midRef(pos, width).toInt();
            Reading next = reading;
            switch (part.letter.toLatin1()) {
            case 'd':
                next.day = value;
                if (value < 1 || value > 31)
                    continue;
                break;
            case 'M':
                next.month = value;
                if (value < 1 || value > 12)
                    continue;
                break;
            case 'y':
                if (part.count == 2 && width != 2 && width != 4)
                    continue;
                next.year = value;
                next.twoDigitYear = width == 2 && part.count == 2;
                next.shortYear = width < 4 && part.count == 4;
                break;
            case 'h':
            case 'H':
                next.hour = value;
                if (value > 23)
                    continue;
                break;
            case 'm':
            case 's':
                (part.letter == QLatin1Char('m') ? next.minute : next.second) = value;
                if (value > 59)
                    continue;
                break;
            default:
                return false;
            }
            if (read(index + 1, pos + width, next, out))
                return true;
        }
        return false;
    }
};

bool isTimeLetter(QChar letter)
{
    return QStringLiteral("hHmsA").contains(letter);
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
    , m_hint(new QLabel(parent))
{
    QPalette palette = m_hint->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_hint->setPalette(palette);
    m_hint->setWordWrap(true);
    m_hint->hide();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &ZcDateTimeField::valueChanged);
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

void ZcDateTimeField::setDate(const QDate& date)
{
    commit();
    QDateTimeEdit::setDate(date);
}

void ZcDateTimeField::setTime(const QTime& time)
{
    commit();
    QDateTimeEdit::setTime(time);
}

void ZcDateTimeField::setDateTime(const QDateTime& dateTime)
{
    commit();
    QDateTimeEdit::setDateTime(dateTime);
}

void ZcDateTimeField::setDisplayFormat(const QString& format)
{
    commit();
    QDateTimeEdit::setDisplayFormat(format);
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
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool erase = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    if (!m_typing && !isReadOnly() && (typed || erase || event->matches(QKeySequence::Paste))
        && !formatParts(displayFormat()).isEmpty()) {
        // Typing from the first section on (as after Tab) types the whole value.
        QLineEdit* line = lineEdit();
        const bool fromStart = line->hasSelectedText() && line->selectionStart() == 0;
        startTyping(fromStart);
        if (fromStart && erase)
            return;
    }
    if (!m_typing) {
        // Escape puts back the value kept.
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
        cancelTyping();
        clearRefusal();
        QDateTimeEdit::keyPressEvent(event);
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
    if (finishTyping())
        QDateTimeEdit::stepBy(steps);
}

void ZcDateTimeField::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    QDateTimeEdit::focusOutEvent(event);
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
    const QString text = lineEdit()->text();
    cancelTyping();
    QDateTime value;
    if (const char* reason = read(text, &value)) {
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
}

const char* ZcDateTimeField::read(const QString& typed, QDateTime* value) const
{
    const QList<Part> parts = formatParts(displayFormat());
    const QString text = typed.trimmed();
    bool hasDate = false;
    bool hasTime = false;
    for (const Part& part : parts) {
        hasDate = hasDate || (!part.letter.isNull() && !isTimeLetter(part.letter));
        hasTime = hasTime || (!part.letter.isNull() && isTimeLetter(part.letter));
    }
    const char* notDate = QT_TR_NOOP("Not a date");
    const char* notTime = QT_TR_NOOP("Not a time");
    Reader reader{parts, text, lettersOf(locale().amText()), lettersOf(locale().pmText())};
    Reading reading;
    const QDate kept = date();
    reading.day = kept.day();
    reading.month = kept.month();
    reading.year = kept.year();
    if (parts.isEmpty() || text.size() > 64 || !reader.read(0, 0, reading, &reading)) {
        bool timeFailed = !hasDate;
        for (int i = qMin(reader.reached, parts.size() - 1); hasDate && hasTime && i >= 0; --i) {
            if (!parts.at(i).letter.isNull()) {
                timeFailed = isTimeLetter(parts.at(i).letter);
                break;
            }
        }
        return timeFailed ? notTime : notDate;
    }
    if (reading.shortYear)
        return QT_TR_NOOP("Year in four digits");
    if (reading.twoDigitYear) {
        // The year closest to the one shown.
        const int shown = kept.year();
        reading.year += shown - shown % 100;
        if (reading.year > shown + 50)
            reading.year -= 100;
        else if (reading.year <= shown - 50)
            reading.year += 100;
    }
    if (reading.half != 0) {
        if (reading.hour < 1 || reading.hour > 12)
            return notTime;
        reading.hour = reading.hour % 12 + (reading.half == 2 ? 12 : 0);
    }
    const QDate day = hasDate ? QDate(reading.year, reading.month, reading.day) : kept;
    if (!day.isValid())
        return QDate(reading.year, reading.month, 1).isValid() ? QT_TR_NOOP("No such day") : notDate;
    const QTime time = hasTime ? QTime(reading.hour, reading.minute, reading.second) : this->time();
    const QDateTime result(day, time);
    if (result < minimumDateTime() || result > maximumDateTime())
        return hasDate ? notDate : notTime;
    *value = result;
    return nullptr;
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
    if (event->type() == QEvent::LanguageChange && m_reason && m_hint)
        m_hint->setText(tr(m_reason));
    QDateTimeEdit::changeEvent(event);
}
