/*
 * Installs the editors, the message dialog and the sound player factory behind the tasks' hooks.
 * Until this runs, edits return 0 and messages count as TaskDone.
 */
#include "alarmtasksui.h"

#include "zatask.h"
#include "zasoundplayer.h"
#include "zcmessagedialog.h"
#include "zcmessageeditdialog.h"
#include "zcphononsoundplayer.h"
#include "zcprogrameditdialog.h"
#include "zcscripteditdialog.h"
#include "zcsoundeditdialog.h"
#include "zctaskhooks.h"

void registerAlarmTaskUi()
{
    // The message box and the popup share one editor dialog, told apart by the flag: true for the
    // popup.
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
    ZaSoundPlayer::setFactory([] { return new ZcPhononSoundPlayer(); });
}
