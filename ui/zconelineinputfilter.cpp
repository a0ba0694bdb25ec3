/*
 * Cleans text that reaches a one-line QLineEdit by ways other than typing: the paste keys, a
 * middle-button release, the default context menu's Paste, a drop and input-method text. Each path
 * runs ZcOneLineValidator::toOneLine and puts the text in itself only when that changed something.
 * Pastes go through insert(), which brackets QLineEdit::insert with separate() calls. Drops and
 * input-method events are rebuilt and handed to QLineEdit::event by deliver(). When nothing
 * changed, the event is returned unhandled and the line edit takes it as usual.
 */
#include "zconelineinputfilter.h"

#include "zconelinevalidator.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

ZcOneLineInputFilter::ZcOneLineInputFilter(QLineEdit* edit) : QObject(edit), m_edit(edit)
{
}

void ZcOneLineInputFilter::install(QLineEdit* edit)
{
    // The filter is parented to the edit, so it is deleted with it. The direct-child search makes
    // a second call a no-op.
    if (!edit || edit->findChild<ZcOneLineInputFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    edit->installEventFilter(new ZcOneLineInputFilter(edit));
}

bool ZcOneLineInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A read-only edit takes no input, so its events pass through unfiltered.
    if (watched != m_edit || m_edit->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        // Ctrl+Shift+Insert pastes the selection where there is one.
        const bool selection = key->key() == Qt::Key_Insert
                               && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && QApplication::clipboard()->supportsSelection();
        // When the clipboard text needs no change, false lets the key press go on to the line
        // edit's own paste.
        if (!paste(selection ? QClipboard::Selection : QClipboard::Clipboard))
            return false;
        key->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
            return false;
        QString text = QApplication::clipboard()->text(QClipboard::Selection);
        if (!ZcOneLineValidator::toOneLine(text))
            return false;
        // Deselecting first makes insert() put the selection text at the cursor instead of
        // replacing the selected text.
        m_edit->deselect();
        insert(text);
        return true;
    }
    case QEvent::ContextMenu:
        // With any other policy the widget shows its own menu or none, so the event is left alone.
        if (m_edit->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        // The line edit drops the text it is given: give it the cleaned one,
        // as an undo step of its own.
        auto* drop = static_cast<QDropEvent*>(event);
        QString text = drop->mimeData()->text();
        if (!ZcOneLineValidator::toOneLine(text))
            return false;
        // data and clean live on the stack only for this call. The rebuilt drop keeps the
        // position, actions, buttons and modifiers, and only its text differs.
        QMimeData data;
        data.setText(text);
        QDropEvent clean(drop->posF(), drop->possibleActions(), &data, drop->mouseButtons(),
                         drop->keyboardModifiers());
        clean.setDropAction(drop->dropAction());
        separate();
        deliver(&clean);
        // Copied back so the drag's source sees the action and acceptance the line edit chose.
        drop->setDropAction(clean.dropAction());
        drop->setAccepted(clean.isAccepted());
        return true;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString commit = input->commitString();
        QString preedit = input->preeditString();
        const bool cleanedCommit = ZcOneLineValidator::toOneLine(commit);
        // Both strings are cleaned even when only one needed it. When neither changed, the
        // original event goes through.
        if (!ZcOneLineValidator::toOneLine(preedit) && !cleanedCommit)
            return false;
        // The attributes' offsets stay valid because toOneLine swaps characters one for one and
        // never changes a length.
        QInputMethodEvent clean(preedit, input->attributes());
        clean.setCommitString(commit, input->replacementStart(), input->replacementLength());
        deliver(&clean);
        input->setAccepted(clean.isAccepted());
        return true;
    }
    default:
        return false;
    }
}

bool ZcOneLineInputFilter::paste(QClipboard::Mode mode)
{
    QString text = QApplication::clipboard()->text(mode);
    if (!ZcOneLineValidator::toOneLine(text))
        return false;
    insert(text);
    return true;
}

void ZcOneLineInputFilter::insert(const QString& text)
{
    separate();
    m_edit->insert(text);
    separate();
}

void ZcOneLineInputFilter::contextMenu(const QPoint& globalPos)
{
    // The line edit's own menu, its Paste (the action tied to paste())
    // cleaned as the keys are.
    QMenu* menu = m_edit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Paste is found by its connection to QLineEdit::paste. Both the string-based and the
        // pointer-based disconnect are tried, so either way of connecting is matched. Every other
        // action keeps its own connection.
        if (!disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste()))
            && !disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste))
            continue;
        // Clipboard text that needs no cleaning falls back to the line edit's own paste.
        connect(action, &QAction::triggered, m_edit, [this] {
            if (!paste(QClipboard::Clipboard))
                m_edit->paste();
        });
    }
    // popup() does not block, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void ZcOneLineInputFilter::deliver(QEvent* event)
{
    // Straight to the line edit: the filters had the event it stands for,
    // and a drop goes nowhere but to the drag's target.
    static_cast<QObject*>(m_edit)->event(event);
}

void ZcOneLineInputFilter::separate()
{
    // A line edit starts a new undo step where its cursor moved; a selection
    // replaced starts one of its own.
    if (m_edit->hasSelectedText() || m_edit->text().isEmpty())
        return;
    const int cursor = m_edit->cursorPosition();
    m_edit->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    m_edit->setCursorPosition(cursor);
}
