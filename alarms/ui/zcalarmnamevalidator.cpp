/*
 * A QValidator that checks an alarm name typed into its parent line edit. The input is first
 * folded to one line. A hidden edit is accepted at once. Otherwise a blank name, or one held by
 * another alarm, gives Intermediate and paints the edit with an error style.
 */
#include "zcalarmnamevalidator.h"

#include "zcalarmmanager.h"
#include "zconelineinputfilter.h"
#include "zconelinevalidator.h"

#include <QLineEdit>

ZcAlarmNameValidator::ZcAlarmNameValidator(const QString& ownName, QObject* parent)
    : QValidator(parent)
    , ownName(ownName)
{
    // The one-line filter is installed on the parent when it is a line edit.
    ZcOneLineInputFilter::install(qobject_cast<QLineEdit*>(parent));
}

QValidator::State ZcAlarmNameValidator::validate(QString& input, int&) const
{
    // The input is changed in place, so the edit shows the folded text.
    ZcOneLineValidator::toOneLine(input);
    QLineEdit* edit = qobject_cast<QLineEdit*>(parent());
    if (edit)
        edit->setStyleSheet(QString());
    // A hidden name (a reminder's) is never asked for.
    if (edit && edit->isHidden())
        return Acceptable;
    const QString name = input.trimmed();
    // The trimmed name is compared. Keeping ownName lets an edited alarm keep its name without
    // matching itself.
    if (name.isEmpty() || (name != ownName && ZcAlarmManager::instance()->findAlarm(name))) {
        if (edit)
            edit->setStyleSheet(QStringLiteral("QLineEdit { background: #FFCCCC; background-image: "
                                               "url(:/Images/ErrorIcon_16.png); background-position: right; "
                                               "background-repeat: no-repeat; }"));
        return Intermediate;
    }
    return Acceptable;
}
