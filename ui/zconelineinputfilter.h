#ifndef ZCONELINEINPUTFILTER_H
#define ZCONELINEINPUTFILTER_H

#include <QClipboard>
#include <QObject>

class QLineEdit;

// Keeps a one-line field's incoming text to one line before the line edit
// takes it: a paste (its keys, the context menu, the middle button), a drop
// or an input method's text has its breaks made spaces first
// (ZcOneLineValidator::toOneLine) and goes in as one undo step, as any paste
// does. A line edit rewritten by its validator forgets its undo steps, so
// the validator only guards what comes another way (set by the program).
class ZcOneLineInputFilter : public QObject
{
    Q_OBJECT

public:
    // Filters edit's input from now on; once however often it is called.
    static void install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZcOneLineInputFilter(QLineEdit* edit);

    // Pastes from the clipboard; false when its text needs no cleaning and
    // is left to the line edit.
    bool paste(QClipboard::Mode mode);
    // Inserts text as one undo step.
    void insert(const QString& text);
    void contextMenu(const QPoint& globalPos);
    // Hands the line edit a cleaned stand-in of the event being filtered.
    void deliver(QEvent* event);
    // Makes the next change of the text a new undo step.
    void separate();

    QLineEdit* m_edit;
};

#endif
