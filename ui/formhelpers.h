#ifndef FORMHELPERS_H
#define FORMHELPERS_H

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>

class QColor;
class QComboBox;
class QPoint;
class QRect;
class QScreen;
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

// A name for a message that quotes it: one line of at most `characters`
// characters, an ellipsis standing for the rest.
QString shortenedName(QString name, int characters);

// Keeps a combo box at most as wide as `characters` average characters: a
// longer item is cut where the box shows it and elided in its list.
void setBoundedWidth(QComboBox* box, int characters);

// A screen's work area: its available area, less the taskbar strip where the
// window system has not left it out.
QRect screenWorkArea(const QScreen* screen);
// The work areas of every screen.
QList<QRect> screenWorkAreas();

// A window's outer rectangle placed on the work area it covers most (the
// nearest one when it covers none), among the areas that hold `minimum` where
// any does: its size at most that area's and at least `minimum`, and inside
// the area; one whose minimum fits no area keeps its top left corner, where
// its title bar starts, on the area. Empty areas: as given.
QRect fittedFrame(const QRect& frame, const QSize& minimum, const QList<QRect>& areas);

// Moves and shrinks a top-level window, before it shows, so that it fits the
// screens at hand as fittedFrame says; a frame the window system has not told
// yet is taken as a title bar and thin borders. True when it had to.
bool fitWindowToScreens(QWidget* window);

// The top left corner of a menu of this size opened from a click at point in
// the taskbar strip docked at edge: beside the point on the side away from the
// strip (above it from a strip at the bottom), on the work area, so that the
// pointer lies in none of its entries.
QPoint menuBesideStrip(const QPoint& point, const QSize& menu, Qt::Alignment edge, const QRect& area);

// A menu's frame moved onto the work area (which leaves the taskbar strip
// out). A submenu, beside its parent menu's frame `parent`, that runs off the
// area sideways goes to whichever side of its parent has the room; then the
// frame is pushed onto the area, up from a strip at the bottom, down from one
// at the top. One larger than the area keeps its top left corner on it.
QRect menuOnArea(const QRect& menu, const QRect& parent, const QRect& area);

#endif
