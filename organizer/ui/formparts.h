#ifndef FORMPARTS_H
#define FORMPARTS_H

#include <QSize>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeView;
class QVBoxLayout;
class QWidget;

// Pieces the organizer's forms share.

// A layout of `form` (or a free one without a form) with an object name, spacing and equal margins.
QVBoxLayout* formColumn(QWidget* form, const char* name, int spacing, int margin);
QGridLayout* formGrid(const char* name, int spacing, int margin);
// A tool bar of 48-pixel icons with their text below, put on top of the
// page's column layout.
QToolBar* pageToolBar(QWidget* page);
// A fixed-size label that shows one picture and no text.
QLabel* pictureLabel(QWidget* parent, const char* name, const char* picture, const QSize& size);
// The foot of the organizer's dialogs: a plain one-pixel line, then a white
// strip (spacing 6, margins 11) with a stretch, "OK" and "Cancel", appended
// to `layout`. The buttons are named okPushButton and cancelPushButton.
void addButtonStrip(QWidget* dialog, QBoxLayout* layout, QPushButton** ok, QPushButton** cancel);
// A flat list: focus on whole rows, alternating colours, no indentation,
// nothing to expand, no root decoration.
void setUpFlatList(QTreeView* view);
// A flat list of wrapped rows that scrolls per pixel.
void setUpWrappedList(QTreeView* view);

#endif
