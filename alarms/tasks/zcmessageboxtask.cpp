/*
 * Runs the message-box task. execute marks the task finished and wraps the "AVATAR" parameter in a
 * picture. It then hands the title, the message and the picture to the installed message dialog,
 * and returns that dialog's answer as the task's result.
 */
#include "zcmessageboxtask.h"

#include "zctaskhooks.h"
#include "zctaskpicture.h"

#include <QIcon>

#include <memory>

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
    // Marked finished first, so the task counts as done while the dialog below still runs.
    setFinished();
    const QString title = parameter(QStringLiteral("TITLE")).toString();
    const QString message = parameter(QStringLiteral("MESSAGE")).toString();
    const QVariant avatar = parameter(QStringLiteral("AVATAR"));
    // A file's picture is read away from this thread: the message shows at
    // once, and the picture joins it when read.
    std::unique_ptr<ZcTaskPicture> picture;
    // A string is a file path or a ":/" resource; an icon is taken at 48 by 48; anything else
    // gives an empty picture.
    if (avatar.userType() == QMetaType::QString)
        picture.reset(new ZcTaskPicture(avatar.toString()));
    else if (avatar.userType() == QMetaType::QIcon)
        picture.reset(new ZcTaskPicture(avatar.value<QIcon>().pixmap(48, 48)));
    else
        picture.reset(new ZcTaskPicture(QPixmap()));
    // The picture is deleted when this returns, so the dialog may use it only until it gives its
    // answer.
    return ZcTaskHooks::showMessage(title, message, picture.get());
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
