#ifndef ZCSAVENOTICE_H
#define ZCSAVENOTICE_H

#include "zcsavemonitor.h"

#include <QCoreApplication>
#include <QString>

// What the user is told when a store could not be saved: one error popup
// naming the file and the reason, like the notices of files kept aside at
// start. ZcSaveMonitor decides how often (once per store until it saves again).
class ZcSaveNotice
{
    Q_DECLARE_TR_FUNCTIONS(ZcSaveNotice)

public:
    static void post(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason);

private:
    static QString text(ZcSaveMonitor::ZeStore store, const QString& fileName, const QString& reason);
};

#endif
