#ifndef ZCADOBEDRAWINGFRAME_H
#define ZCADOBEDRAWINGFRAME_H

#include "zsbrushlocation.h"

#include <QFrame>

// Editor surface for brush-stamp backgrounds; owner of the stamp record.
class ZcAdobeDrawingFrame : public QFrame
{
    Q_OBJECT
public:
    using ZsLocation = ZsBrushLocation;

    explicit ZcAdobeDrawingFrame(QWidget* parent = nullptr);
    ~ZcAdobeDrawingFrame() override;
};

#endif
