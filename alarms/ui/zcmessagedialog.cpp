/*
 * Builds the alarm message window in code, shows it, and turns its three buttons into return
 * codes. The constructor lays out picture, text and buttons, names the buttons so
 * connectSlotsByName wires their on_..._clicked slots, then fills in the given title, text and
 * picture. showAlarmMessage runs one on the stack and keeps its picture current while it is open.
 */
#include "zcmessagedialog.h"

#include "formhelpers.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"
#include "zctaskpicture.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ZcMessageDialog::ZcMessageDialog(const QString& title, const QString& message, const QPixmap& picture,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZcMessageDialog"));
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Tasks/MessageBox.png")));
    setWindowModality(Qt::WindowModal);

    QVBoxLayout* inner = ZcDialogButtonBar::addFormLayout(this, 6);
    QGridLayout* grid = new QGridLayout();
    grid->setSpacing(6);
    // Zero left and top margins put the picture flush with the form's corner; right and bottom
    // keep the layout's defaults.
    grid->setContentsMargins(0, 0, grid->contentsMargins().right(), grid->contentsMargins().bottom());
    m_avatarLabel = new QLabel(this);
    m_avatarLabel->setObjectName(QStringLiteral("avatarLabel"));
    m_avatarLabel->setFixedSize(50, 50);
    grid->addWidget(m_avatarLabel, 0, 0);
    // The expanding spacer under the picture keeps it at the top while the text spans both rows.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    m_messagePlainTextEdit = new QPlainTextEdit(this);
    m_messagePlainTextEdit->setObjectName(QStringLiteral("messagePlainTextEdit"));
    m_messagePlainTextEdit->setReadOnly(true);
    m_messagePlainTextEdit->setFrameShape(QFrame::StyledPanel);
    m_messagePlainTextEdit->setAutoFillBackground(false);
    grid->addWidget(m_messagePlainTextEdit, 0, 1, 2, 1);
    inner->addLayout(grid);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this);
    m_snooze10PushButton = bar->addPushButton(QStringLiteral("snooze10PushButton"));
    m_snoozePushButton = bar->addPushButton(QStringLiteral("snoozePushButton"));
    bar->addStretch(40);
    m_okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    ZcDialogButtonBar::setTabChain({m_messagePlainTextEdit, m_snooze10PushButton, m_snoozePushButton, m_okPushButton});

    retranslateUi();
    // Relies on the object names set above; a renamed button loses its slot.
    QMetaObject::connectSlotsByName(this);
    setFittingFixedSize(this, QSize(450, 200));

    // Set last, after retranslateUi, so the alarm's own title and content stand.
    setWindowTitle(title);
    m_messagePlainTextEdit->setPlainText(message);
    m_avatarLabel->setPixmap(picture);
}

ZcMessageDialog::~ZcMessageDialog() = default;

void ZcMessageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QDialog::changeEvent(event);
}

// The title is the alarm's own: a language change keeps it.
void ZcMessageDialog::retranslateUi()
{
    m_snooze10PushButton->setText(tr("Snooze! (10 min)"));
    m_snoozePushButton->setText(tr("Snooze! (5 min)"));
    m_okPushButton->setText(tr("OK"));
}

int ZcMessageDialog::showAlarmMessage(const QString& title, const QString& message, const ZcTaskPicture* picture)
{
    ZcMessageDialog dialog(title, message, picture ? picture->pixmap() : QPixmap());
    // A picture read later replaces the one shown; the connection ends when the dialog leaves
    // scope.
    if (picture)
        connect(picture, &ZcTaskPicture::arrived, &dialog, &ZcMessageDialog::setPicture);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::WindowStaysOnTopHint);
    // Escape or the close box rejects, which returns 0 just as OK does.
    return dialog.exec();
}

void ZcMessageDialog::setPicture(const QPixmap& picture)
{
    m_avatarLabel->setPixmap(picture);
}

void ZcMessageDialog::on_okPushButton_clicked()
{
    // 0 equals QDialog::Rejected.
    done(0);
}

void ZcMessageDialog::on_snoozePushButton_clicked()
{
    done(1);
}

void ZcMessageDialog::on_snooze10PushButton_clicked()
{
    done(2);
}
