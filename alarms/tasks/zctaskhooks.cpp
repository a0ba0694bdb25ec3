/*
 * Keeps the editors by task type and the single message dialog in function-local statics built on
 * first use. edit and showMessage look them up at each call and fall back to 0 or TaskDone when
 * none is set.
 */
#include "zctaskhooks.h"

#include "zatask.h"

#include <QHash>

namespace {

QHash<int, ZcTaskHooks::Editor>& editors()
{
    static QHash<int, ZcTaskHooks::Editor> map;
    return map;
}

ZcTaskHooks::MessageDialog& messageDialog()
{
    static ZcTaskHooks::MessageDialog dialog;
    return dialog;
}

}

void ZcTaskHooks::setEditor(int taskType, const Editor& editor)
{
    // An empty function removes the type's editor, so edit then returns 0 for that type.
    if (editor)
        editors().insert(taskType, editor);
    else
        editors().remove(taskType);
}

int ZcTaskHooks::edit(ZaTask* task, QWidget* parent)
{
    const Editor editor = editors().value(task->type());
    return editor ? editor(task, parent) : 0;
}

void ZcTaskHooks::setMessageDialog(const MessageDialog& dialog)
{
    messageDialog() = dialog;
}

int ZcTaskHooks::showMessage(const QString& title, const QString& message, const ZcTaskPicture* picture)
{
    // A copy: the dialog may be replaced while it runs its own event loop.
    const MessageDialog dialog = messageDialog();
    return dialog ? dialog(title, message, picture) : ZaTask::TaskDone;
}
