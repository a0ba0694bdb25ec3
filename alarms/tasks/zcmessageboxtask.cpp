#include "zcmessageboxtask.h"

#include "taskpicture.h"
#include "zctaskhooks.h"

ZcMessageBoxTask::ZcMessageBoxTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcMessageBoxTask::edit(QWidget* parent)
{
    return ZcTaskHooks::edit(this, parent);
}

int ZcMessageBoxTask::execute()
{
    setFinished();
    const QString title = parameter(QStringLiteral("TITLE")).toString();
    const QString message = parameter(QStringLiteral("MESSAGE")).toString();
    const QVariant avatar = parameter(QStringLiteral("AVATAR"));
    QPixmap picture;
    if (avatar.userType() == QMetaType::QString)
        picture = taskPicture(avatar.toString());
    else if (avatar.userType() == QMetaType::QIcon)
        picture = avatar.value<QIcon>().pixmap(48, 48);
    return ZcTaskHooks::showMessage(title, message, picture);
}

ZaTask* ZcMessageBoxTask::clone() const
{
    ZcMessageBoxTask* task = new ZcMessageBoxTask();
    task->setParameters(parameters());
    return task;
}

QString ZcMessageBoxTask::name() const
{
    return tr("Show message box");
}

QString ZcMessageBoxTask::description() const
{
    return tr("Show message box with your description of alert");
}

QIcon ZcMessageBoxTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/MessageBox.png"));
}
