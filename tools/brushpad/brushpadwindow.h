#ifndef BRUSHPADWINDOW_H
#define BRUSHPADWINDOW_H

#include "zcadobebrush.h"

#include <QString>
#include <QWidget>

// The brush drawing frame stamping the brush with the settings below it; in
// editing mode Remove (Delete) takes the selected stamp away, and is enabled
// only while one is selected. source names where the brush came from.
class BrushPadWindow : public QWidget
{
public:
    BrushPadWindow(const ZcAdobeBrush::ZsBrush& brush, const QString& source, QWidget* parent = nullptr);
};

#endif
