#ifndef BUTTONSTRIP_H
#define BUTTONSTRIP_H

class QBoxLayout;
class QPushButton;
class QWidget;

// The foot of the organizer's dialogs: a plain one-pixel line, then a white
// strip (spacing 6, margins 11) with a stretch, "OK" and "Cancel", appended
// to `layout`. The buttons are named okPushButton and cancelPushButton.
void addButtonStrip(QWidget* dialog, QBoxLayout* layout, QPushButton** ok, QPushButton** cancel);

#endif
