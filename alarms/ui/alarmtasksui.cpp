#include "alarmtasksui.h"

#include "zatask.h"
#include "zasoundplayer.h"
#include "zcmessagedialog.h"
#include "zcmessageeditdialog.h"
#include "zcnotificationqueue.h"
#include "zcphononsoundplayer.h"
#include "zcprogrameditdialog.h"
#include "zcscripteditdialog.h"
#include "zcsoundeditdialog.h"
#include "zctaskhooks.h"

void registerAlarmTaskUi()
{
    ZcTaskHooks::setEditor(ZaTask::MessageBoxTask, [](ZaTask* task, QWidget* parent) {
        return ZcMessageEditDialog::editTask(task, false, parent);
    });
    ZcTaskHooks::setEditor(ZaTask::PopupBoxTask, [](ZaTask* task, QWidget* parent) {
        return ZcMessageEditDialog::editTask(task, true, parent);
    });
    ZcTaskHooks::setEditor(ZaTask::PlaySoundTask, &ZcSoundEditDialog::editTask);
    ZcTaskHooks::setEditor(ZaTask::ExecuteProgramTask, &ZcProgramEditDialog::editTask);
    ZcTaskHooks::setEditor(ZaTask::ExecuteScriptTask, &ZcScriptEditDialog::editTask);
    ZcTaskHooks::setMessageDialog(&ZcMessageDialog::showAlarmMessage);
    ZcTaskHooks::setNotificationPoster([](const QString& title, const QString& text, const QIcon& icon,
                                          const QColor& color, bool hideOnMouseOver, bool hideOnClick) {
        ZcNotificationQueue::instance()->post(title, text, icon, color, hideOnMouseOver, hideOnClick);
    });
    ZaSoundPlayer::setFactory([] { return new ZcPhononSoundPlayer(); });
}
