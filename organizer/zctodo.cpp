/*
 * Holds one to-do's column values as a QDjango model and converts a to-do's text and priority to
 * and from a clipboard byte record. Both clipboard functions pin the stream to the Qt 4.6 format,
 * so a record written by one reads back with the other.
 */
#include "zctodo.h"

#include "zctimesource.h"

#include <QDataStream>

// Delegates to the full constructor with the clock's current day and the default text.
ZcTodo::ZcTodo()
    : ZcTodo(ZcTimeSource::today(), tr("To do..."))
{
}

ZcTodo::ZcTodo(const QDate& date, const QString& text)
    : QDjangoModel(nullptr)
    , m_date(date)
    , m_text(text)
    , m_comments(QLatin1String(""))
{
}

ZcTodo::~ZcTodo() = default;

int ZcTodo::parentId() const { return m_parent; }
void ZcTodo::setParent(int parent) { m_parent = parent; }

QDate ZcTodo::date() const { return m_date; }
void ZcTodo::setDate(const QDate& date) { m_date = date; }

QString ZcTodo::text() const { return m_text; }
void ZcTodo::setText(const QString& text) { m_text = text; }

QString ZcTodo::comments() const { return m_comments; }
void ZcTodo::setComments(const QString& comments) { m_comments = comments; }

bool ZcTodo::isCompleted() const { return m_isCompleted; }
void ZcTodo::setCompleted(bool completed) { m_isCompleted = completed; }

QTime ZcTodo::completeTime() const { return m_completeTime; }
void ZcTodo::setCompleteTime(const QTime& time) { m_completeTime = time; }

int ZcTodo::priority() const { return m_priority; }
void ZcTodo::setPriority(int priority) { m_priority = priority; }

int ZcTodo::executor() const { return m_executor; }
void ZcTodo::setExecutor(int executor) { m_executor = executor; }

QByteArray ZcTodo::clipboardData(const QString& text, int priority)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The version is fixed so that the writer and readClipboardData agree on the layout of the
    // string and the number.
    out.setVersion(QDataStream::Qt_4_6);
    out << text << qint32(priority);
    return data;
}

bool ZcTodo::readClipboardData(const QByteArray& data, QString* text, int* priority)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_4_6);
    // A QString is stored as a 32-bit byte count followed by its UTF-16 data, so reading the count
    // alone lets the size be checked before any text is built; for the text "ab" the count is 4
    // and a whole record needs 4 + 4 + 4 = 12 bytes.
    quint32 bytes = 0;
    in >> bytes;
    // The text must be whole UTF-16 units (a null text is 0xFFFFFFFF) that the
    // record really holds, followed by the 4 bytes of the priority.
    if (in.status() != QDataStream::Ok || bytes == 0xFFFFFFFFu || (bytes & 1u)
        || qint64(bytes) + 8 > qint64(data.size()))
        return false;
    // With its length checked, the stream reads the text itself.
    in.device()->seek(0);
    // The count was read once for checking, so after the seek it is read again as part of the
    // whole string.
    QString read;
    qint32 value = 0;
    in >> read >> value;
    if (in.status() != QDataStream::Ok)
        return false;
    *text = read.left(maxClipboardText);
    *priority = value >= 1 && value <= 3 ? value : 2;
    return true;
}
