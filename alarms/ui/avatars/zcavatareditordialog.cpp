#include "zcavatareditordialog.h"

#include "zcavatareditorwidget.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

ZcAvatarEditorDialog::ZcAvatarEditorDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi();
}

ZcAvatarEditorDialog::~ZcAvatarEditorDialog() = default;

void ZcAvatarEditorDialog::setupUi()
{
    setObjectName(QStringLiteral("ZcAvatarEditorDialog"));
    setWindowModality(Qt::WindowModal);
    resize(559, 397);
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/AvatarEditor_16.png")));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    avatarEditorWidget = new ZcAvatarEditorWidget(this);
    avatarEditorWidget->setObjectName(QStringLiteral("avatarEditorWidget"));
    verticalLayout->addWidget(avatarEditorWidget, 1);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this, verticalLayout);
    bar->addStretch(585);
    okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void ZcAvatarEditorDialog::retranslateUi()
{
    setWindowTitle(tr("Avatar editor"));
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
}

void ZcAvatarEditorDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}

QPixmap ZcAvatarEditorDialog::pixmap() const
{
    return avatarEditorWidget->pixmap();
}

void ZcAvatarEditorDialog::on_okPushButton_clicked()
{
    accept();
}

void ZcAvatarEditorDialog::on_cancelPushButton_clicked()
{
    reject();
}

void ZcAvatarEditorDialog::on_avatarEditorWidget_aboutToPixmapChange(const QPixmap&)
{
    m_rememberedGeometry = geometry();
}

// The new picture fixes the crop frame's size: let the dialog follow it.
void ZcAvatarEditorDialog::on_avatarEditorWidget_pixmapChanged(const QPixmap&)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    resize(sizeHint());
}

void ZcAvatarEditorDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_rememberedGeometry.isNull())
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect g = geometry();
    int x = g.x() + (m_rememberedGeometry.width() - g.width()) / 2;
    if (x + g.width() + 10 > available.width())
        x = available.width() - g.width() - 10;
    if (x < 10)
        x = 10;
    int y = g.y() + (m_rememberedGeometry.height() - g.height()) / 2;
    if (y + g.height() + 10 > available.height())
        y = available.height() - g.height() - 10;
    if (y < 10)
        y = 10;
    move(x, y);
    setFixedSize(size());
    m_rememberedGeometry = QRect();
}
