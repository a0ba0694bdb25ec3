#include "zcorganizerui.h"

#include "formhelpers.h"
#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotegadget.h"
#include "zcnotemanager.h"
#include "zcnotesettingsdialog.h"
#include "zcnotificationqueue.h"
#include "zctodocompletedialog.h"
#include "zctodomanager.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

void ZcOrganizerUi::install()
{
    ZcNoteManager::setNoteEditor(&ZcNoteSettingsDialog::run);
    ZcNoteManager::setRemovalQuestion(&ZcOrganizerUi::confirmRemoval);
    ZcTodoManager::setCompletionPrompt(&ZcTodoCompleteDialog::run);
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    gadgets->registerGadgetType(ZcNoteManager::gadgetType(), &ZcNoteGadget::createNoteGadget);
    // Pinned notes whose blocks cannot be made: told once, at the end of the
    // load or when pinned, one notice for each reason.
    QObject::connect(gadgets, &ZcGadgetManager::gadgetsHeld, gadgets, [gadgets] {
        ZcSharedMemory::ZeFailure reason = ZcSharedMemory::ZeFailure::Other;
        for (QStringList titles = gadgets->takeNewlyHeld(&reason); !titles.isEmpty();
             titles = gadgets->takeNewlyHeld(&reason))
            ZcNotificationQueue::instance()->post(QCoreApplication::translate("ZcSaveNotice", "Error"),
                                                  ZcNoteGadget::notShownText(titles, reason), QIcon(),
                                                  QColor(204, 102, 102), false, true);
    });
}

bool ZcOrganizerUi::confirmRemoval(const ZcNote* note, bool editorOpen, QWidget* parent)
{
    const QString title =
        note->isDiaryEntry() ? ZcNoteManager::tr("Remove diary entry") : ZcNoteManager::tr("Remove note");
    // A stored title of any length: the question still fits the screen.
    const int shownTitle = 80;
    QString text =
        ZcNoteManager::tr("You are sure to remove \"%1\" entry?").arg(shortenedName(note->title(), shownTitle));
    if (editorOpen)
        text += QLatin1Char('\n') + ZcNoteManager::tr("Its editor is open; your changes there will be lost.");
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The title is the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}
