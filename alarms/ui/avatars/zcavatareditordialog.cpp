/*
 * Wraps the avatar editor widget in a window-modal dialog with OK, which accepts, and Cancel,
 * which rejects; pixmap() hands out the editor's preview. A picture change runs in three steps.
 * aboutToPixmapChange stores the current frame geometry. pixmapChanged lifts the size limits and
 * resizes the dialog to its size hint. The resize event that follows uses the stored geometry once
 * to centre the dialog, fit it to a screen's work area and fix its size.
 */
#include "zcavatareditordialog.h"

#include "formhelpers.h"
#include "zcavatareditorwidget.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"

#include <QEvent>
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
    // This uses the outer geometry, including the window frame, so resizeEvent can centre the new
    // frame on the old frame's centre.
    m_rememberedGeometry = frameGeometry();
}

// The new picture fixes the crop frame's size: let the dialog follow it.
void ZcAvatarEditorDialog::on_avatarEditorWidget_pixmapChanged(const QPixmap&)
{
    // This clears the fixed size set by the previous resizeEvent; without it, resize(sizeHint())
    // would stay clamped to the old picture's size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The layout is activated first so that sizeHint already reflects the new crop frame size.
    layout()->activate();
    resize(sizeHint());
}

// After a picture change the dialog keeps its centre on the screen it was on,
// at least 10 pixels inside that screen's work area where it has the room, and
// is never larger than the area.
void ZcAvatarEditorDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_rememberedGeometry.isNull())
        return;
    const QRect remembered = m_rememberedGeometry;
    // The stored geometry is cleared before the resize and move below, so another resize event
    // they cause does not place the dialog again.
    m_rememberedGeometry = QRect();

    const QRect client = geometry();
    const QRect outer = frameGeometry();
    // The margins are the window frame's thickness on each side: the gap between the outer frame
    // and the client area.
    const QMargins margins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                           outer.bottom() - client.bottom());
    // The new outer size is centred on the old frame's centre; for example, an old frame of 600 x
    // 400 at (100, 100) and a new one of 700 x 500 give a top-left of (50, 50).
    const QRect frame(remembered.topLeft()
                          + QPoint((remembered.width() - outer.width()) / 2, (remembered.height() - outer.height()) / 2),
                      outer.size());

    QScreen* own = screen();
    if (own) {
        // The target screen is the sibling holding the old centre, otherwise the dialog's own
        // screen.
        for (QScreen* sibling : own->virtualSiblings()) {
            if (sibling->geometry().contains(remembered.center())) {
                own = sibling;
                break;
            }
        }
    }
    QRect area = own ? screenWorkArea(own) : QRect();
    // The 10-pixel inset on each side is taken only where the frame plus 20 pixels fits; for
    // example, a 700-pixel frame on a 1920-pixel area gets a 1900-pixel band.
    if (frame.width() + 20 <= area.width())
        area.adjust(10, 0, -10, 0);
    if (frame.height() + 20 <= area.height())
        area.adjust(0, 10, 0, -10);
    const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    // fittedFrame works on outer rectangles, so the minimum includes the frame margins.
    const QSize minimum = minimumSizeHint() + frameSize;
    const QRect fitted = area.isValid() ? fittedFrame(frame, minimum, {area}) : frame;
    if (fitted.size() != frame.size())
        resize(fitted.size() - frameSize);
    move(fitted.topLeft());
    // The size is locked until the next picture change lifts it in
    // on_avatarEditorWidget_pixmapChanged.
    setFixedSize(size());
}
