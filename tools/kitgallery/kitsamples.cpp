/*
 * Builds a sample main window with a menu bar, a tool bar, a status bar and a few plain widgets,
 * all under one given style. styledPanelWindow creates every widget first and calls applyStyle
 * last, because applyStyle reaches only the widgets that exist when it runs. The window has no
 * parent, so the caller owns and deletes it; the style is only set on the widgets, never deleted
 * here.
 */
#include "kitsamples.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace KitSamples {

void applyStyle(QWidget* widget, QStyle* style)
{
    widget->setStyle(style);
    // findChildren searches recursively, so nested widgets such as tool-bar buttons, menus and the
    // split button's menu get the style too; widgets added later do not.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setStyle(style);
}

QMainWindow* styledPanelWindow(QStyle* style)
{
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("kitPanelWindow"));

    QMenuBar* menus = window->menuBar();
    for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu* menu = menus->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Open"));
        menu->addAction(QStringLiteral("Save"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Close"));
    }
    // The fourth top-level action, the Help menu, is disabled so the picture shows a disabled
    // title beside enabled ones.
    menus->actions().at(3)->setEnabled(false);

    auto* tools = window->addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("kitToolBar"));
    // Icons come from the sampled style itself, so each side of a comparison shows that style's
    // own icons.
    QStyle* icons = style;
    tools->addAction(icons->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"));
    auto* checked = tools->addAction(icons->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Open"));
    checked->setCheckable(true);
    // Checked so the tool bar shows one button in its on state.
    checked->setChecked(true);
    tools->addSeparator();
    auto* dock = new QToolButton;
    dock->setObjectName(QStringLiteral("kitDockButton"));
    dock->setProperty("type", QStringLiteral("dockbutton"));
    dock->setText(QStringLiteral("Dock"));
    dock->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addWidget(dock);
    auto* split = new QToolButton;
    split->setObjectName(QStringLiteral("kitSplitButton"));
    split->setText(QStringLiteral("Split"));
    split->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The split button gets a separate arrow part that opens splitMenu; the menu is parented to
    // the button, which owns it.
    split->setPopupMode(QToolButton::MenuButtonPopup);
    auto* splitMenu = new QMenu(split);
    splitMenu->addAction(QStringLiteral("First"));
    splitMenu->addAction(QStringLiteral("Second"));
    split->setMenu(splitMenu);
    tools->addWidget(split);
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("kitToolCombo"));
    combo->addItems({QStringLiteral("Europe/Berlin"), QStringLiteral("Asia/Tokyo"), QStringLiteral("UTC")});
    tools->addWidget(combo);
    auto* edit = new QLineEdit(QStringLiteral("Search"));
    edit->setObjectName(QStringLiteral("kitToolEdit"));
    tools->addWidget(edit);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Off the panels:")));
    auto* plainEdit = new QLineEdit(QStringLiteral("A plain line edit"));
    layout->addWidget(plainEdit);
    auto* plainCombo = new QComboBox;
    plainCombo->addItems({QStringLiteral("A plain combo box"), QStringLiteral("Second")});
    layout->addWidget(plainCombo);
    layout->addWidget(new QPushButton(QStringLiteral("A push button")));
    layout->addStretch(1);
    window->setCentralWidget(central);

    QStatusBar* status = window->statusBar();
    status->setSizeGripEnabled(true);
    // Stretch 1 makes the label take the spare width, so the permanent combo box sits at the right
    // end next to the size grip.
    status->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    auto* statusCombo = new QComboBox;
    statusCombo->addItems({QStringLiteral("100 %"), QStringLiteral("200 %")});
    status->addPermanentWidget(statusCombo);

    // Last, so that every widget created above gets the style.
    applyStyle(window, style);
    window->resize(560, 260);
    return window;
}

}
