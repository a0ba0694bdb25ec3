#ifndef TOLDSAVES_H
#define TOLDSAVES_H

#include "zcsavemonitor.h"

#include <QObject>
#include <QStringList>

// The failed saves the monitor tells while this lives, each as
// "<store> <file>: <reason>" (see line()).
class ToldSaves
{
public:
    ToldSaves()
    {
        QObject::connect(ZcSaveMonitor::instance(), &ZcSaveMonitor::saveFailed, &m_listening,
                         [this](ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason) {
                             told << line(store, fileName, reason);
                         });
    }
    static QString line(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason)
    {
        return QStringLiteral("%1 %2: %3").arg(int(store)).arg(fileName, reason);
    }

    QStringList told;

private:
    QObject m_listening;
};

#endif
