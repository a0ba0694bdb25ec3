#ifndef FORMHELPERS_H
#define FORMHELPERS_H

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>

class QColor;
class QSize;
class QLayout;
class QWidget;
class QObject;
class QHeaderView;
class QTreeView;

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
// (a longer translation, this platform's fonts) need more, width and height
// apart; fitted again whenever its layout's needs change.
void setFittingFixedSize(QWidget* widget, const QSize& designed);

// The width a header section needs to show its caption whole: the style's
// margins around the text and icon, and the sort arrow where it shows.
int headerCaptionWidth(const QHeaderView* header, int section);

// Gives each column its designed width (column, width), or the header's
// default, grown where its caption needs more. A stretching last column
// makes the view's minimum width hold its caption instead.
void setFittingColumnWidths(QTreeView* view, const QList<QPair<int, int>>& designed = {});

#endif
