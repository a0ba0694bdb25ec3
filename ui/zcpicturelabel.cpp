/*
 * Defers decoding the picture file until the label is first shown or painted. m_loaded makes
 * load() run once, so later shows and paints only draw the pixmap.
 */
#include "zcpicturelabel.h"

#include <QPixmap>

ZcPictureLabel::ZcPictureLabel(const QString& fileName, const QSize& size, QWidget* parent)
    : QLabel(parent), m_fileName(fileName)
{
    setFixedSize(size);
}

void ZcPictureLabel::showEvent(QShowEvent* event)
{
    load();
    QLabel::showEvent(event);
}

void ZcPictureLabel::paintEvent(QPaintEvent* event)
{
    // Rendered without being shown (a grab of a hidden page).
    load();
    QLabel::paintEvent(event);
}

void ZcPictureLabel::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    setPixmap(QPixmap(m_fileName));
}
