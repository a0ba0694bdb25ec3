#ifndef DIALOGBUTTONBAR_H
#define DIALOGBUTTONBAR_H

class QWidget;

// The dialogs' button bar look: a plain white background (window and base
// brushes in every colour group), filled by the widget itself.
void makeWhiteButtonBar(QWidget* bar);

#endif
