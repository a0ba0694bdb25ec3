// Alarm rows as the start reads them: stored in the database, loaded by the
// manager (documents opened ahead on worker threads, then read row by row),
// then asked what the start and the calendar ask.
#include "alarmtasks.h"
#include "fuzzsupport.h"
#include "registeralarmkinds.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"

#include <QCoreApplication>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Takes the next count bytes (fewer at the end).
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray take(int count)
    {
        const size_t n = qMin(size_t(count), m_size - m_at);
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_at), int(n));
        m_at += n;
        return bytes;
    }
    // A length-prefixed chunk: two bytes of length, then the bytes.
    QByteArray chunk() { return take(byte() | (byte() << 8)); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A document column: absent, the raw bytes, a compressed stream of any shape,
// or any text.
QVariant documentColumn(int mode, const QByteArray& bytes)
{
    switch (mode & 3) {
    case 0:
        return QVariant(QVariant::ByteArray);
    case 1:
        return bytes;
    case 2:
        return FuzzSupport::enciphered(bytes);
    default:
        return FuzzSupport::encrypted(bytes);
    }
}

void setUpDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    QDjango::setDatabase(db);
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    registerAlarmTasks(manager);
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 5), QTime(13, 5)));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    static const bool ready = (setUpDatabase(), true);
    Q_UNUSED(ready);
    Reader in(data, size);

    // Up to three rows: kind (any id, 0 to 11), the documents' modes, the
    // stored times as text, the snooze, then the three documents.
    const int rows = 1 + in.byte() % 3;
    for (int row = 0; row < rows; ++row) {
        const int type = in.byte() % 12;
        const int modes = in.byte();
        QSqlQuery insert(QDjango::database());
        insert.prepare(QStringLiteral("INSERT INTO zcalarminstance (a_name, b_type, c_alarmData, d_createTime, "
                                      "e_lastActive, f_snoozeTime, g_isActive, h_tasksData, i_remindersData, "
                                      "j_parent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, -1)"));
        const QString created = QString::fromLatin1(in.take(in.byte() % 32));
        const QString lastActive = QString::fromLatin1(in.take(in.byte() % 32));
        const int snooze = qint32(quint32(in.byte()) | quint32(in.byte()) << 8 | quint32(in.byte()) << 16
                                  | quint32(in.byte()) << 24);
        insert.addBindValue(QStringLiteral("row%1").arg(row));
        insert.addBindValue(type);
        insert.addBindValue(documentColumn(modes, in.chunk()));
        insert.addBindValue(created);
        insert.addBindValue(lastActive.isEmpty() ? QVariant(QVariant::String) : QVariant(lastActive));
        insert.addBindValue(snooze);
        insert.addBindValue((modes & 0x40) != 0);
        insert.addBindValue(documentColumn(modes >> 2, in.chunk()));
        insert.addBindValue(documentColumn(modes >> 4, in.chunk()));
        insert.exec();
    }

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    manager->loadAlarms();
    const QDateTime now = ZcTimeSource::now();
    manager->upcomingAlarms(now, 14, 3, 15);
    manager->nextBirthdays(now);
    for (int i = manager->alarmCount(15) - 1; i >= 0; --i) {
        ZcAlarmInstance* instance = manager->alarmAt(i, 15);
        instance->skippedOccurrence();
        instance->description();
        // What a save would store.
        instance->c_alarmData();
        instance->h_tasksData();
        instance->i_remindersData();
        manager->discardAlarm(instance->a_name());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDjangoQuerySet<ZcAlarmInstance>().remove();
    return 0;
}
