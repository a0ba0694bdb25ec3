/*
 * Gives events three display-only columns: the date and time of the event's moment in the locale's
 * formats, and its name.
 */
#include "zceventtreemodel.h"

#include "zaalarm.h"
#include "zcalarminstance.h"

#include <QLocale>

ZcEventTreeModel::ZcEventTreeModel(QObject* parent)
    : ZaAlarmTreeModel(ZaAlarm::EventCategory, parent)
{
    retranslateUi();
}

QStringList ZcEventTreeModel::headerLabels() const
{
    return {tr("Date"), tr("Time"), tr("Event")};
}

QVariant ZcEventTreeModel::cell(const ZcAlarmInstance* instance, int column, int role) const
{
    // Any role other than display yields nothing, leaving fonts and colours to the view.
    if (role != Qt::DisplayRole)
        return QVariant();
    // A null start gives the event's own moment, past or not.
    const QDateTime when = column < 2 ? instance->nextAlarm(QDateTime()) : QDateTime();
    switch (column) {
    case 0:
        // Short date and long time format, both from the default QLocale.
        return QLocale().toString(when.date(), QLocale::ShortFormat);
    case 1:
        return QLocale().toString(when.time(), QLocale::LongFormat);
    case 2:
        return instance->a_name();
    default:
        return QVariant();
    }
}
