/*
 * Checks or unchecks a group member found by its data value.
 */
#include "zcactiongroup.h"

#include <QAction>

ZcActionGroup::ZcActionGroup(QObject* parent) : QActionGroup(parent)
{
}

void ZcActionGroup::setCheckedByData(const QVariant& data, bool checked)
{
    const QList<QAction*> members = actions();
    for (QAction* action : members) {
        // Compares as QVariants; it returns at the first match, so later actions with equal data
        // stay unchanged.
        if (action->data() == data) {
            action->setChecked(checked);
            return;
        }
    }
}
