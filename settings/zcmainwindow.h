#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include <QMainWindow>

class QAction;
class QMenu;

// The settings window: created once at start, never shown at start. Closing
// it only hides it; the Exit command ends the program.
class ZcMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ZcMainWindow(QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    QMenu* clockMenu() const { return m_clockMenu; }
    bool isExiting() const { return m_exiting; }

public slots:
    void saveSettings();
    void loadSettings();
    void exitApplication();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* m_clockMenu = nullptr;
    QAction* m_exitAction = nullptr;
    bool m_exiting = false;
    bool m_loading = false;
};

#endif
