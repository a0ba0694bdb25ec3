#ifndef ZCSAVEMONITOR_H
#define ZCSAVEMONITOR_H

#include <QAtomicInt>
#include <QObject>
#include <QString>

// The outcome of the saves of the program's stores. Every save records
// whether it stored every byte; saveFailed is emitted at the first failure of
// a store and again only after that store saved once in between, so a full or
// read-only disk is told once per store, not at every change. The program
// keeps what it has in memory and writes the store again at its next change.
// One object per process, never destroyed.
class ZcSaveMonitor : public QObject
{
    Q_OBJECT
public:
    enum ZeStore {
        SettingsStore,  // the settings documents
        DatabaseStore,  // alarms, notes and to-dos
        GadgetsStore,   // the sticky notes on the desktop
        RegistryStore   // the registry values
    };
    Q_ENUM(ZeStore)

    static ZcSaveMonitor* instance();

    // Records one save of the store; returns saved.
    bool record(ZeStore store, bool saved, const QString& fileName = QString(), const QString& reason = QString());

signals:
    void saveFailed(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason);

private:
    ZcSaveMonitor() = default;

    QAtomicInt m_failing;  // one bit per store
};

#endif
