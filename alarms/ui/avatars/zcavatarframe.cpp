/*
 * A click anywhere on the tile runs the avatar editor modally; only an accepted dialog replaces
 * the picture, with the editor's 80 x 80 preview.
 */
#include "zcavatarframe.h"

#include "zcavatareditordialog.h"

ZcAvatarFrame::ZcAvatarFrame(QWidget* parent)
    : ZaAvatarTile(QStringLiteral(":/Images/AnonAvatar_80.png"), parent)
{
}

ZcAvatarFrame::~ZcAvatarFrame() = default;

QString ZcAvatarFrame::caption() const
{
    return tr("click to select");
}

void ZcAvatarFrame::mousePressEvent(QMouseEvent*)
{
    ZcAvatarEditorDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        setIcon(QIcon(dialog.pixmap()));
}
