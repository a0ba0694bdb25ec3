/*
 * Checks a group member found by its group id.
 */
#include "zcbuttongroup.h"

#include <QAbstractButton>

ZcButtonGroup::ZcButtonGroup(QObject* parent) : QButtonGroup(parent)
{
}

void ZcButtonGroup::setCheckedById(int id)
{
    const QList<QAbstractButton*> members = buttons();
    for (QAbstractButton* button : members) {
        // Uses the id given when the button was added; only the first match is checked.
        if (this->id(button) == id) {
            button->setChecked(true);
            return;
        }
    }
}
