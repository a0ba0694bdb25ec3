#ifndef ZCTASKHOOKS_H
#define ZCTASKHOOKS_H

#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;
class ZaTask;
class ZcTaskPicture;

// What the tasks need of the windowing side: their editors and the alarm
// message dialog. The ui tier installs them at start-up; without them an
// editor is cancelled and a message counts as answered with OK.
class ZcTaskHooks
{
public:
    // Runs the editor of `task` modally over `parent`: 1 accepted, 0 cancelled.
    using Editor = std::function<int(ZaTask* task, QWidget* parent)>;
    // Shows the alarm message and returns its answer (a task result: 0, 1, 2).
    // The picture may arrive while the message shows.
    using MessageDialog =
        std::function<int(const QString& title, const QString& message, const ZcTaskPicture* picture)>;

    static void setEditor(int taskType, const Editor& editor);
    static int edit(ZaTask* task, QWidget* parent);

    static void setMessageDialog(const MessageDialog& dialog);
    static int showMessage(const QString& title, const QString& message, const ZcTaskPicture* picture);
};

#endif
