#ifndef PAGEFORMHELPERS_H
#define PAGEFORMHELPERS_H

#include <QList>
#include <QSizePolicy>
#include <QString>

class QAction;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLabel;
class QObject;
class QSpacerItem;
class QToolBar;
class QWidget;
class ZcWrapRowLayout;

// The settings pages' form parts: the pieces each page's form is built of.
namespace PageForm {

QAction* newAction(QObject* parent, const char* name, const char* icon = nullptr, bool checkable = false);

template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Spacing 6 and margins 11: the pages' and group boxes' layouts.
template <class L>
L* boxLayout(QWidget* owner, int margin = 11, int spacing = 6)
{
    L* layout = new L(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

// The characters a box of stored or found names shows at most: a longer name
// is cut, never widens the page.
constexpr int kNameBoxCharacters = 32;

QHBoxLayout* rowLayout();
QHBoxLayout* indentedRow();
// A 28 x 28 picture beside the control it illustrates.
QLabel* iconLabel(QWidget* parent, const char* picture);
QSpacerItem* horizontalSpacer(QSizePolicy::Policy policy = QSizePolicy::Expanding, int width = 40);
QSpacerItem* verticalSpacer();
// An icon label and a control side by side.
QHBoxLayout* iconRow(QWidget* parent, const char* picture, QWidget* control);
// Columns side by side; a column goes on below the others where the width runs short.
ZcWrapRowLayout* wrapColumns(const QList<QList<QLayout*>>& columns);
QGroupBox* pageGroupBox(QWidget* parent, const char* name);
// Bold page-level titles; what shows text inside goes back to normal weight.
void setTitleWeights(QGroupBox* box);
QCheckBox* checkBox(QWidget* parent, const char* name);
// A page without margins, filled at run time.
QWidget* emptyPage(const char* name);
// A tool bar of 48-pixel icons with their texts below, for a page's top; null is a separator.
QToolBar* pageToolBar(const QList<QAction*>& actions);

}

#endif
