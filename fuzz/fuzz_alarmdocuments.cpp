// The three documents of an alarm row, read by every kind.
#include "alarmtasks.h"
#include "fuzzsupport.h"
#include "registeralarmkinds.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    // The manager instance lasts across inputs, so kinds and tasks are registered with it only on
    // the first input.
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerAlarmKinds(ZcAlarmManager::instance());
        registerAlarmTasks(ZcAlarmManager::instance());
    }
    // Fewer than two bytes leave no kind byte and no column byte.
    if (size < 2)
        return 0;
    // First byte: the kind (1-10); second: which column the rest is.
    const QByteArray document = FuzzSupport::encrypted(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 2), int(size - 2)));
    ZcAlarmInstance instance;
    // data[0] % 10 is 0 to 9, so the kind is 1 to 10: a first byte of 23 gives kind 4.
    instance.setB_type(1 + data[0] % 10);
    // The second byte modulo 3 picks the column the document goes into: 0 the alarm data, 1 the
    // tasks, 2 the reminders.
    switch (data[1] % 3) {
    case 0:
        instance.setC_alarmData(document);
        break;
    case 1:
        instance.setH_tasksData(document);
        break;
    default:
        instance.setI_remindersData(document);
        break;
    }
    // The row is asked for its next alarm and description only when its documents were readable;
    // the three getters then encode what it holds.
    if (!instance.isUnreadable()) {
        instance.nextAlarm(QDateTime(QDate(2024, 3, 5), QTime(13, 5)));
        instance.description();
        instance.c_alarmData();
        instance.h_tasksData();
        instance.i_remindersData();
    }
    return 0;
}
