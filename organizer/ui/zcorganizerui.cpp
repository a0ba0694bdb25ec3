#include "zcorganizerui.h"

#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotegadget.h"
#include "zcnotemanager.h"
#include "zcnotesettingsdialog.h"
#include "zctodocompletedialog.h"
#include "zctodomanager.h"

#include <QMessageBox>

void ZcOrganizerUi::install()
{
    ZcNoteManager::setNoteEditor(&ZcNoteSettingsDialog::run);
    ZcNoteManager::setRemovalQuestion(&ZcOrganizerUi::confirmRemoval);
    ZcTodoManager::setCompletionPrompt(&ZcTodoCompleteDialog::run);
    ZcGadgetManager::instance()->registerGadgetType(ZcNoteManager::gadgetType(), &ZcNoteGadget::createNoteGadget);
}

bool ZcOrganizerUi::confirmRemoval(const ZcNote* note, bool editorOpen, QWidget* parent)
{
    const QString title =
        note->isDiaryEntry() ? ZcNoteManager::tr("Remove diary entry") : ZcNoteManager::tr("Remove note");
    QString text = ZcNoteManager::tr("You are sure to remove \"%1\" entry?").arg(note->title());
    if (editorOpen)
        text += QLatin1Char('\n') + ZcNoteManager::tr("Its editor is open; your changes there will be lost.");
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The title is the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}
