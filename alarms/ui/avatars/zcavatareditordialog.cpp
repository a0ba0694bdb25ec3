#include "zcavatareditordialog.h"

#include "formhelpers.h"
#include "zcavatareditorwidget.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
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
    setWindowIcon(QIcon(QStringLiteral(":/Images/AvatarEditor_16.png")));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    avatarEditorWidget = new ZcAvatarEditorWidget(this);
    avatarEditorWidget->setObjectName(QStringLiteral("avatarEditorWidget"));
    verticalLayout->addWidget(avatarEditorWidget, 1);

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    verticalLayout->addWidget(line);

    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    fillBackground(widget_2, Qt::white, Qt::white);
    horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    horizontalLayout->addItem(new QSpacerItem(585, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okPushButton = new QPushButton(widget_2);
    okPushButton->setObjectName(QStringLiteral("okPushButton"));
    horizontalLayout->addWidget(okPushButton);
    cancelPushButton = new QPushButton(widget_2);
    cancelPushButton->setObjectName(QStringLiteral("cancelPushButton"));
    horizontalLayout->addWidget(cancelPushButton);
    verticalLayout->addWidget(widget_2);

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
