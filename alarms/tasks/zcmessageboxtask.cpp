#include "zcmessageboxtask.h"

#include "zctaskhooks.h"

#include <QImageReader>

namespace {

// Pictures larger than this are not shown.
const int kMaxPictureSide = 1024;

QPixmap pictureFromFile(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

}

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
        picture = pictureFromFile(avatar.toString());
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
