/*
 * Builds a window-modal dialog that asks before a to-do is completed, shows the to-do's text in
 * the title and takes a comment. run creates the dialog on the stack and executes it. Only when it
 * is accepted does run write the trimmed comment to the caller's string. The buttons are wired by
 * object name, so the widgets must be created and named before connectSlotsByName runs. All texts
 * come from retranslateUi, which runs again on every language change.
 */
#include "zctodocompletedialog.h"

#include "formhelpers.h"
#include "formparts.h"
#include "zclazyiconengine.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ZcTodoCompleteDialog::ZcTodoCompleteDialog(const QString& todoText, QWidget* parent)
    : QDialog(parent)
    , m_todoText(todoText)
{
    setupUi();
    // The helper fixes the dialog's size, with 500 by 350 as the size it is asked to fit.
    setFittingFixedSize(this, QSize(500, 350));
}

ZcTodoCompleteDialog::~ZcTodoCompleteDialog() = default;

bool ZcTodoCompleteDialog::run(const QString& todoText, QWidget* parent, QString* comments)
{
    ZcTodoCompleteDialog dialog(todoText, parent);
    // On Cancel or close, comments is left untouched, so a caller reads it only after a true
    // result.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *comments = dialog.comments();
    return true;
}

void ZcTodoCompleteDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZcTodoCompleteDialog"));
    setWindowModality(Qt::WindowModal);
    QFont unkerned = font();
    unkerned.setKerning(false);
    setFont(unkerned);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/CompleteIcon_16.png")));

    QVBoxLayout* verticalLayout = formColumn(this, "verticalLayout", 0, 0);
    QGridLayout* grid = formGrid("gridLayout", 6, 9);
    grid->addWidget(pictureLabel(this, "label", ":/Images/TodosIcon_48.png", QSize(48, 48)), 0, 0);
    questionLabel = new QLabel(this);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    questionLabel->setWordWrap(true);
    grid->addWidget(questionLabel, 0, 1);
    commentsLabel = new QLabel(this);
    commentsLabel->setObjectName(QStringLiteral("commentsLabel"));
    grid->addWidget(commentsLabel, 1, 0, 1, 2);
    commentsPlainTextEdit = new QPlainTextEdit(this);
    commentsPlainTextEdit->setObjectName(QStringLiteral("commentsPlainTextEdit"));
    grid->addWidget(commentsPlainTextEdit, 2, 0, 1, 2);
    verticalLayout->addLayout(grid);

    // The helper returns both buttons through the pointers. The tab order below and retranslateUi
    // both need them set.
    addButtonStrip(this, verticalLayout, &okPushButton, &cancelPushButton);
    setTabOrder(commentsPlainTextEdit, okPushButton);
    setTabOrder(okPushButton, cancelPushButton);

    retranslateUi();
    // Connects on_okPushButton_clicked and on_cancelPushButton_clicked through the buttons' object
    // names, so it has to come after every widget exists.
    QMetaObject::connectSlotsByName(this);
}

void ZcTodoCompleteDialog::retranslateUi()
{
    questionLabel->setText(tr("<b>You are sure to complete selected \"todo\"?</b><br />After completing \"todo\" you "
                              "cannot rename it, remove it or change its priority."));
    commentsLabel->setText(tr("Comments on complete:"));
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
    setWindowTitle(tr("Complete todo: \"%1\"").arg(m_todoText));
}

void ZcTodoCompleteDialog::changeEvent(QEvent* event)
{
    // A language change is handled completely here and is not passed on to QDialog.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}

QString ZcTodoCompleteDialog::comments() const
{
    return commentsPlainTextEdit->toPlainText().trimmed();
}

void ZcTodoCompleteDialog::on_okPushButton_clicked()
{
    accept();
}

void ZcTodoCompleteDialog::on_cancelPushButton_clicked()
{
    reject();
}
