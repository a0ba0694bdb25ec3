#ifndef FORMHELPERS_H
#define FORMHELPERS_H

#include <QIcon>
#include <QString>

class QColor;
class QSize;
class QLayout;
class QWidget;
class QObject;

// Validates every enabled line edit and combo box with a validator under root,
// depth first; false at the first one that is not Acceptable.
bool isFormAcceptable(QObject* root);

// One icon from two sizes of one picture.
QIcon iconFromFiles(const QString& file1, const QString& file2);

// Empties the layout: nested layouts are cleared, widgets hidden (not deleted).
void clearLayout(QLayout* layout);

// Gives the widget these window and base colours in every colour group and
// makes it fill its background.
void fillBackground(QWidget* widget, const QColor& window, const QColor& base);

// Schedules the deletion of every child and grandchild of object.
void deleteChildrenLater(QObject* object);

// Fixes the widget's size at `designed`, grown where its laid-out contents
// (a longer translation) need more.
void setFittingFixedSize(QWidget* widget, const QSize& designed);

#endif
