#ifndef KITSAMPLES_H
#define KITSAMPLES_H

class QMainWindow;
class QStyle;
class QWidget;

namespace KitSamples {

// A window with a menu bar, a tool bar (tool buttons, a dock button, a split
// button, a combo box, a line edit), a status bar with a label, a combo box
// and a size grip, and a few plain widgets off the panels; every widget of
// it under `style`.
QMainWindow* styledPanelWindow(QStyle* style);

// Gives `style` to the widget and every widget under it.
void applyStyle(QWidget* widget, QStyle* style);

}

#endif
