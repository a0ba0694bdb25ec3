// A store's failed saves are told once, and again only after it saved.
#include "toldsaves.h"

#include <QtTest>

class TestSaveMonitor : public QObject
{
    Q_OBJECT
private slots:
    void oncePerStoreUntilSaved();
};

void TestSaveMonitor::oncePerStoreUntilSaved()
{
    ZcSaveMonitor* monitor = ZcSaveMonitor::instance();
    ToldSaves saves;
    QVERIFY(!monitor->record(ZcSaveMonitor::SettingsStore, false, "/s", "full"));
    QVERIFY(!monitor->record(ZcSaveMonitor::SettingsStore, false, "/s", "full"));
    QVERIFY(!monitor->record(ZcSaveMonitor::DatabaseStore, false, "/d", "read-only"));
    QVERIFY(!monitor->record(ZcSaveMonitor::DatabaseStore, false, "/d", "read-only"));
    QCOMPARE(saves.told, QStringList({"0 /s: full", "1 /d: read-only"}));

    // A success of one store lets its next failure be told; the other stays quiet.
    QVERIFY(monitor->record(ZcSaveMonitor::SettingsStore, true));
    QVERIFY(!monitor->record(ZcSaveMonitor::SettingsStore, false, "/s", "again"));
    QVERIFY(!monitor->record(ZcSaveMonitor::DatabaseStore, false, "/d", "read-only"));
    QCOMPARE(saves.told, QStringList({"0 /s: full", "1 /d: read-only", "0 /s: again"}));
}

QTEST_GUILESS_MAIN(TestSaveMonitor)
#include "tst_zcsavemonitor.moc"
