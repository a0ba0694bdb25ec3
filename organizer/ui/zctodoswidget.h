/*
 * Declares the to-dos page. Its on_<objectName>_<signal> slots are bound by connectSlotsByName to
 * the children that setupUi creates and names, and setupUi fills in the widget pointers below
 * before init uses them. init then sets up the toolbar, the model and the priority group.
 */
#ifndef ZCTODOSWIDGET_H
#define ZCTODOSWIDGET_H

#include <QButtonGroup>
#include <QDate>
#include <QModelIndex>
#include <QWidget>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;
class ZcDateTimeField;
class ZcTodoContentTreeModel;
class ZcTodoContentTreeView;

// The to-dos page: a day browser over the to-do manager with adding,
// removing, renaming, priorities, completion and postponing.
class ZcTodosWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZcTodosWidget(QWidget* parent = nullptr);
    ~ZcTodosWidget() override;

signals:
    void saveSettings();

public slots:
    // Each name must match an object name set in setupUi; if either side is renamed, the
    // connection is silently lost.
    void on_todayToolButton_clicked();
    void on_prevDayToolButton_clicked();
    void on_nextDayToolButton_clicked();
    void on_actionTodoAdd_triggered(bool checked = false);
    void on_actionTodoRemove_triggered(bool checked = false);
    void on_actionTodoEdit_triggered(bool checked = false);
    void on_lowPriorityToolButton_clicked();
    void on_normalPriorityToolButton_clicked();
    void on_highPriorityToolButton_clicked();
    void on_completeToolButton_clicked();
    void on_postponeForTomorrowToolButton_clicked();
    void on_dateEdit_dateChanged(const QDate& date);
    // previous has a default, so the page itself can call this to work out its controls again.
    void onTodoContentTreeViewCurrentChanged(const QModelIndex& current, const QModelIndex& previous = QModelIndex());

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void init();
    void refreshView();
    void setPriority(int priority);
    // The current index if it shows an open to-do, else an invalid index; the editing slots guard
    // on it.
    QModelIndex openTodoIndex() const;

    QToolBar* m_toolBar = nullptr;
    ZcTodoContentTreeModel* m_model = nullptr;
    // Held by value; init makes it exclusive over the three priority buttons.
    QButtonGroup m_priorityGroup;

    // Created in setupUi with this widget as their parent.
    QAction* actionTodoAdd = nullptr;
    QAction* actionTodoRemove = nullptr;
    QAction* actionTodoEdit = nullptr;
    QLabel* dateLabel = nullptr;
    ZcDateTimeField* dateEdit = nullptr;
    QToolButton* todayToolButton = nullptr;
    QToolButton* prevDayToolButton = nullptr;
    QToolButton* nextDayToolButton = nullptr;
    QToolButton* lowPriorityToolButton = nullptr;
    QToolButton* normalPriorityToolButton = nullptr;
    QToolButton* highPriorityToolButton = nullptr;
    QToolButton* completeToolButton = nullptr;
    QToolButton* postponeForTomorrowToolButton = nullptr;
    ZcTodoContentTreeView* todoContentTreeView = nullptr;
};

#endif
