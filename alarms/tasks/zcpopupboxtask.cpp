#include "zcpopupboxtask.h"

#include "taskpicture.h"
#include "zcalarmmanager.h"
#include "zctaskhooks.h"

#include <QColor>

ZcPopupBoxTask::ZcPopupBoxTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcPopupBoxTask::edit(QWidget* parent)
{
    return ZcTaskHooks::edit(this, parent);
}

int ZcPopupBoxTask::execute()
{
    setFinished();
    const QString title = parameter(QStringLiteral("TITLE")).toString();
    const QString message = parameter(QStringLiteral("MESSAGE")).toString();
    const QVariant avatar = parameter(QStringLiteral("AVATAR"));
    QIcon icon;
    if (avatar.userType() == QMetaType::QString)
        icon.addPixmap(taskPicture(avatar.toString()));
    else if (avatar.userType() == QMetaType::QIcon)
        icon = avatar.value<QIcon>();
    const QVariant colorValue = parameter(QStringLiteral("COLOR"));
    const QColor color = colorValue.userType() == QMetaType::QColor ? colorValue.value<QColor>() : QColor();
    ZcAlarmManager::instance()->notify(title, message, icon, color, parameter(QStringLiteral("HIDEMOVE")).toBool(),
                                       parameter(QStringLiteral("HIDECLICK")).toBool());
    return TaskDone;
}

ZaTask* ZcPopupBoxTask::clone() const
{
    ZcPopupBoxTask* task = new ZcPopupBoxTask();
    task->setParameters(parameters());
    return task;
}

QString ZcPopupBoxTask::name() const
{
    return tr("Show popup notification");
}

QString ZcPopupBoxTask::description() const
{
    return tr("Show popup notification message box with your description of alert");
}

QIcon ZcPopupBoxTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/PopupBox.png"));
}
