#include "zcmainwindow.h"

#include "builtinnames.h"
#include "zcaddonmanager.h"
#include "zcdatafolder.h"
#include "zchourpanewidget.h"
#include "zcxmlserializer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>

ZcMainWindow::ZcMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(BuiltinNames::productName());
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();

    m_clockMenu = new QMenu(this);
    m_clockMenu->setTitle(BuiltinNames::productName());
    m_exitAction = m_clockMenu->addAction(tr("Exit"));
    connect(m_exitAction, &QAction::triggered, this, &ZcMainWindow::exitApplication);

    clock->setSkin(QStringLiteral("Default"));
    clock->setContextMenu(m_clockMenu);

    loadSettings();

    if (!clock->startClock()) {
        QString text = tr("Can't start tray clock. Please try to reinstall Quillet.");
        const QString problem = clock->startProblemText();
        if (!problem.isEmpty())
            text += QStringLiteral("\n\n") + problem;
        QMessageBox::critical(nullptr, tr("Error"), text);
        // exit() before the event loop runs would be lost: queue the quit.
        QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
    }
}

ZcMainWindow::~ZcMainWindow()
{
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    if (clock->contextMenu() == m_clockMenu)
        clock->setContextMenu(nullptr);
}

void ZcMainWindow::saveSettings()
{
    if (m_loading)
        return;
    ZcXmlSerializer serializer(QStringLiteral("QuilletSettings"));
    serializer.beginGroup(QStringLiteral("Addons"));
    serializer.setValue(QStringLiteral("AddonsOrder"), ZcAddonManager::instance()->orderString());
    if (!serializer.save(ZcDataFolder::settingsFile(), true))
        qWarning("Cannot save the settings document");
}

void ZcMainWindow::loadSettings()
{
    m_loading = true;
    ZcXmlSerializer serializer(QStringLiteral("QuilletSettings"));
    QString order;
    if (serializer.load(ZcDataFolder::settingsFile(), true)) {
        serializer.beginGroup(QStringLiteral("Addons"));
        order = serializer.value(QStringLiteral("AddonsOrder"), QString()).toString();
    }
    ZcAddonManager::instance()->restoreOrder(order);
    m_loading = false;
}

void ZcMainWindow::exitApplication()
{
    m_exiting = true;
    QCoreApplication::postEvent(this, new QCloseEvent);
}

void ZcMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_exiting) {
        event->accept();
        QCoreApplication::exit(0);
        return;
    }
    event->ignore();
    hide();
}
