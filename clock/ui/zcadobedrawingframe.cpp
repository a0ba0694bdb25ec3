#include "zcadobedrawingframe.h"

ZcAdobeDrawingFrame::ZcAdobeDrawingFrame(QWidget* parent)
    : QFrame(parent)
{
}

ZcAdobeDrawingFrame::~ZcAdobeDrawingFrame() = default;
