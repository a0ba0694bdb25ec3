/*
 * Edits one note record in place: each field's change slot, wired by object name through
 * connectSlotsByName, writes straight into the ZcNote, so the record already holds the edits when
 * OK accepts. With a null note the constructor makes a fresh record that the dialog owns and
 * deletes on destruction unless takeNote hands it over, which run does for an accepted new note.
 * For an existing note, run watches the note manager: a removal elsewhere rejects the dialog, a
 * pin change elsewhere reaches the check box, and a repeated edit request brings this window
 * forward. OK keeps the dialog open while the date field refuses its text or isFormAcceptable
 * turns the form down.
 */
#include "zcnotesettingsdialog.h"

#include "formhelpers.h"
#include "formparts.h"
#include "zcdatetimefield.h"
#include "zclazyiconengine.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcnotemptyvalidator.h"
#include "zcnotificationqueue.h"
#include "zconelinevalidator.h"
#include "zcrichtexteditorwidget.h"
#include "zctimesource.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

ZcNoteSettingsDialog::ZcNoteSettingsDialog(ZcNote* note, QWidget* parent)
    : QDialog(parent)
{
    // setupUi must run first: the validators and fills below use the widgets it makes, and it also
    // connects the change slots, so from here on each fill writes into m_note.
    setupUi();
    titleLineEdit->setValidator(new ZcNotEmptyValidator(titleLineEdit, ZcNotEmptyValidator::OneLine));
    tagsLineEdit->setValidator(new ZcOneLineValidator(tagsLineEdit));
    titleLineEdit->setFocus();
    // m_note is set before any field is filled, because the fills fire the change slots that write
    // into it; filling from the note writes its own values back.
    m_note = note;
    if (note) {
        titleLineEdit->setText(note->title());
        {
            // Setting the date alone would store its midnight in the note.
            const QSignalBlocker quiet(dateTimeEdit);
            dateTimeEdit->setDate(note->dateTime().date());
            dateTimeEdit->setTime(note->dateTime().time());
        }
        // The stored pictures first, so that the text finds them.
        editorWidget->setImages(note->images());
        editorWidget->setHtml(note->text());
        tagsLineEdit->setText(note->tags());
        pinToDesktopCheckBox->setChecked(note->pinToDesktop());
        // Also writes the flag back into the note and picks the window title; m_ownsNote is still
        // false here, so the title reads "Edit".
        setDiaryEntry(note->isDiaryEntry());
    } else {
        m_note = new ZcNote;
        // Set before setDiaryEntry below, so the window title reads "Add".
        m_ownsNote = true;
        const QDateTime now = ZcTimeSource::now();
        // Seconds and milliseconds are dropped: at 14:05:37.250 the field shows 14:05:00.
        const QDateTime shown(now.date(), QTime(now.time().hour(), now.time().minute()));
        dateTimeEdit->setDate(shown.date());
        dateTimeEdit->setTime(shown.time());
        // The record takes the shown minute even when the widget had it already.
        m_note->setDateTime(dateTimeEdit->dateTime());
        setDiaryEntry(false);
    }
}

ZcNoteSettingsDialog::~ZcNoteSettingsDialog()
{
    // Only a record the dialog made and did not hand over by takeNote is deleted; a passed note
    // stays the caller's.
    if (m_ownsNote)
        delete m_note;
}

ZcNote* ZcNoteSettingsDialog::note() const
{
    return m_note;
}

ZcNote* ZcNoteSettingsDialog::takeNote()
{
    // After this the destructor leaves the note alone; for a passed note the flag was already
    // false.
    m_ownsNote = false;
    return m_note;
}

// The dialog lives on the stack and exec blocks. On accept the result is the passed note itself,
// already holding the edits, or the new record handed over; on reject it is null.
ZcNote* ZcNoteSettingsDialog::run(ZcNote* note, bool diary, QWidget* parent)
{
    ZcNoteSettingsDialog dialog(note, parent);
    if (!note) {
        // Only a new record takes the flag from the caller; an existing note keeps the flag the
        // constructor read from it.
        dialog.setDiaryEntry(diary);
    } else {
        // The note may be removed, pinned or unpinned elsewhere while this is open.
        const QVariant pk = note->pk();
        ZcNoteManager* notes = ZcNoteManager::instance();
        // The dialog is the context object, so these connections end when it is destroyed at the
        // end of run, and capturing it by reference stays valid.
        connect(notes, &ZcNoteManager::entryRemoved, &dialog, [&dialog, pk](int removed) {
            if (removed == pk.toInt())
                dialog.reject();
        });
        connect(notes, &ZcNoteManager::entriesMapChanged, &dialog, [&dialog, pk](const ZcNote* changed) {
            // A null changed note carries no pin state and is skipped.
            if (changed && changed->pk() == pk)
                dialog.pinToDesktopCheckBox->setChecked(changed->pinToDesktop());
        });
        // Asked for again (the notes page, the sticky note): this editor is the one.
        connect(notes, &ZcNoteManager::editorWanted, &dialog, [&dialog, pk](int wanted) {
            if (wanted != pk.toInt())
                return;
            // Clears only the minimized bit, so a maximized or full-screen state is kept.
            dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
            dialog.raise();
            dialog.activateWindow();
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return note ? note : dialog.takeNote();
}

void ZcNoteSettingsDialog::setupUi()
{
    setObjectName(QStringLiteral("ZcNoteSettingsDialog"));
    // Blocks input only to the parent's window chain, not to the whole application.
    setWindowModality(Qt::WindowModal);
    resize(499, 388);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/NoteIcon_16.png")));

    QVBoxLayout* verticalLayout = formColumn(this, "verticalLayout", 0, 0);
    QGridLayout* grid = formGrid("gridLayout", 6, 9);
    const auto iconLabel = [this](const char* name, const char* picture) {
        return pictureLabel(this, name, picture, QSize(28, 28));
    };
    grid->addWidget(iconLabel("label_5", ":/Images/TitleIcon_28.png"), 0, 0);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    grid->addWidget(titleLabel, 0, 1);
    titleLineEdit = new QLineEdit(this);
    titleLineEdit->setObjectName(QStringLiteral("titleLineEdit"));
    grid->addWidget(titleLineEdit, 0, 2, 1, 2);

    grid->addWidget(iconLabel("label_2", ":/Images/DateTimeIcon_28.png"), 1, 0);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 1, 1);
    dateTimeEdit = new ZcDateTimeField(ZcDateTimeField::DateTimeField, this);
    dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    dateTimeEdit->setCalendarPopup(true);
    grid->addWidget(dateTimeEdit, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    // The hint shares cell (1, 3) with the spacer, in the column that takes the spare width.
    grid->addWidget(dateTimeEdit->hint(), 1, 3);

    QFrame* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    QVBoxLayout* frameLayout = formColumn(frame, "verticalLayout_2", 0, 0);
    editorWidget = new ZcRichTextEditorWidget(frame);
    editorWidget->setObjectName(QStringLiteral("editorWidget"));
    editorWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameLayout->addWidget(editorWidget);
    grid->addWidget(frame, 2, 0, 1, 4);

    grid->addWidget(iconLabel("label_3", ":/Images/TagsIcon_28.png"), 3, 0);
    tagsLabel = new QLabel(this);
    tagsLabel->setObjectName(QStringLiteral("tagsLabel"));
    grid->addWidget(tagsLabel, 3, 1);
    tagsLineEdit = new QLineEdit(this);
    tagsLineEdit->setObjectName(QStringLiteral("tagsLineEdit"));
    grid->addWidget(tagsLineEdit, 3, 2, 1, 2);

    grid->addWidget(iconLabel("label_4", ":/Images/PinToIcon_28.png"), 4, 0);
    pinToDesktopCheckBox = new QCheckBox(this);
    pinToDesktopCheckBox->setObjectName(QStringLiteral("pinToDesktopCheckBox"));
    grid->addWidget(pinToDesktopCheckBox, 4, 1, 1, 3);
    verticalLayout->addLayout(grid);

    // Fills okPushButton and cancelPushButton, which the tab order and retranslateUi below need.
    addButtonStrip(this, verticalLayout, &okPushButton, &cancelPushButton);

    setTabOrder(titleLineEdit, dateTimeEdit);
    setTabOrder(dateTimeEdit, tagsLineEdit);
    setTabOrder(tagsLineEdit, pinToDesktopCheckBox);
    setTabOrder(pinToDesktopCheckBox, okPushButton);
    setTabOrder(okPushButton, cancelPushButton);

    retranslateUi();
    // Links each on_<objectName>_<signal> slot, so the object names set above must match the slot
    // names; a renamed widget silently loses its slot.
    QMetaObject::connectSlotsByName(this);
}

void ZcNoteSettingsDialog::retranslateUi()
{
    titleLabel->setText(tr("Title"));
    label->setText(tr("Date & Time"));
    tagsLabel->setText(tr("Tags"));
    pinToDesktopCheckBox->setText(tr("Pin to desktop"));
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
}

// The Add or Edit title follows m_ownsNote, so after takeNote the title would read "Edit".
void ZcNoteSettingsDialog::setDiaryEntry(bool diary)
{
    if (m_note)
        m_note->setIsDiaryEntry(diary);
    if (m_ownsNote)
        setWindowTitle(diary ? tr("Add diary entry") : tr("Add note"));
    else
        setWindowTitle(diary ? tr("Edit diary entry") : tr("Edit note"));
    if (diary)
        setWindowIcon(iconFromFiles(QStringLiteral(":/Images/DiaryIcon_16.png"),
                                    QStringLiteral(":/Images/DiaryIcon_48.png")));
    else
        setWindowIcon(iconFromFiles(QStringLiteral(":/Images/NoteIcon_16.png"),
                                    QStringLiteral(":/Images/NoteIcon_48.png")));
}

void ZcNoteSettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The window title is not in retranslateUi, so setDiaryEntry sets it again from the note's
        // flag.
        setDiaryEntry(m_note ? m_note->isDiaryEntry() : false);
        return;
    }
    QDialog::changeEvent(event);
}

void ZcNoteSettingsDialog::on_titleLineEdit_textChanged(const QString& text)
{
    if (m_note)
        m_note->setTitle(text);
}

void ZcNoteSettingsDialog::on_dateTimeEdit_dateTimeChanged(const QDateTime& dateTime)
{
    if (m_note)
        m_note->setDateTime(dateTime);
}

void ZcNoteSettingsDialog::on_editorWidget_textChanged(const QString& html, const QString& plain)
{
    if (!m_note)
        return;
    m_note->setText(html);
    // The excerpt comes from the plain text, the stored text from the HTML.
    m_note->setExcerpt(ZcNote::excerptOf(plain));
    // Every picture the text shows is kept with the note.
    m_note->setImages(editorWidget->images());
}

void ZcNoteSettingsDialog::on_tagsLineEdit_textChanged(const QString& text)
{
    if (m_note)
        m_note->setTags(text);
}

void ZcNoteSettingsDialog::on_pinToDesktopCheckBox_stateChanged(int state)
{
    if (m_note)
        m_note->setPinToDesktop(state == Qt::Checked);
}

void ZcNoteSettingsDialog::on_okPushButton_clicked()
{
    // The field shows a refusal: stay open, the focus in the field.
    dateTimeEdit->commit();
    if (dateTimeEdit->isRefused()) {
        dateTimeEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only once the date field has accepted its committed text.
    if (isFormAcceptable(this)) {
        accept();
        return;
    }
    ZcNotificationQueue::instance()->post(tr("Wrong note title"),
                                          tr("You specify wrong title for note. Select another one."), QIcon(),
                                          QColor(204, 102, 102), false, false);
}

void ZcNoteSettingsDialog::on_cancelPushButton_clicked()
{
    reject();
}
