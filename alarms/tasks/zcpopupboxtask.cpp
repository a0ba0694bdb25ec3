/*
 * Shows the alarm as a popup through the alarm manager. Without a picture file the notice is
 * posted at once. With a file, the picture is owned by the manager, and a shared closure posts the
 * notice when called by either the read's end or a timer, whichever comes first. A shared flag
 * lets only the first call post, and that call also disconnects and deletes the picture, which
 * cancels the other caller.
 */
#include "zcpopupboxtask.h"

#include "zcalarmmanager.h"
#include "zctaskhooks.h"
#include "zctaskpicture.h"

#include <QColor>
#include <QIcon>
#include <QTimer>

#include <memory>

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
    const QVariant colorValue = parameter(QStringLiteral("COLOR"));
    // Only a QColor parameter gives a colour; anything else passes an invalid one.
    const QColor color = colorValue.userType() == QMetaType::QColor ? colorValue.value<QColor>() : QColor();
    const bool hideOnMove = parameter(QStringLiteral("HIDEMOVE")).toBool();
    const bool hideOnClick = parameter(QStringLiteral("HIDECLICK")).toBool();
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // A non-string avatar needs no read: an icon is used as it is, and anything else shows no
    // picture.
    if (avatar.userType() != QMetaType::QString) {
        const QIcon icon = avatar.userType() == QMetaType::QIcon ? avatar.value<QIcon>() : QIcon();
        manager->notify(title, message, icon, color, hideOnMove, hideOnClick);
        return TaskDone;
    }
    // A file's picture is read away from the tick; the notice waits for it
    // at most kPictureWaitMsecs and then shows without it. Held by the
    // manager: the task may go first.
    ZcTaskPicture* picture = new ZcTaskPicture(avatar.toString(), manager);
    auto posted = std::make_shared<bool>(false);
    auto post = [manager, picture, posted, title, message, color, hideOnMove, hideOnClick] {
        if (*posted)
            return;
        *posted = true;
        QIcon icon;
        if (!picture->pixmap().isNull())
            icon.addPixmap(picture->pixmap());
        manager->notify(title, message, icon, color, hideOnMove, hideOnClick);
        // Disconnecting keeps a later readEnded from calling post again; the flag already covers
        // the timer.
        picture->disconnect();
        picture->deleteLater();
    };
    // A ":/" picture, or a read that could not start, is settled already, so the notice goes now.
    if (!picture->isReading()) {
        post();
        return TaskDone;
    }
    connect(picture, &ZcTaskPicture::readEnded, picture, post);
    QTimer::singleShot(kPictureWaitMsecs, picture, post);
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
