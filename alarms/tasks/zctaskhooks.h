#ifndef ZCTASKHOOKS_H
#define ZCTASKHOOKS_H

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;
class ZaTask;

// What the tasks need of the windowing side: their editors, the alarm
// message dialog and popup notifications. The ui tier installs them at
// start-up; without them an editor is cancelled, a message counts as
// answered with OK and a popup is dropped.
class ZcTaskHooks
{
public:
    // Runs the editor of `task` modally over `parent`: 1 accepted, 0 cancelled.
    using Editor = std::function<int(ZaTask* task, QWidget* parent)>;
    // Shows the alarm message and returns its answer (a task result: 0, 1, 2).
    using MessageDialog = std::function<int(const QString& title, const QString& message, const QPixmap& picture)>;
    using NotificationPoster = std::function<void(const QString& title, const QString& text, const QIcon& icon,
                                                  const QColor& color, bool hideOnMouseOver, bool hideOnClick)>;

    static void setEditor(int taskType, const Editor& editor);
    static int edit(ZaTask* task, QWidget* parent);

    static void setMessageDialog(const MessageDialog& dialog);
    static int showMessage(const QString& title, const QString& message, const QPixmap& picture);

    static void setNotificationPoster(const NotificationPoster& poster);
    static void post(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
                     bool hideOnMouseOver, bool hideOnClick);
};

#endif
