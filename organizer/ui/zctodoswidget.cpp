/*
 * Runs the to-dos page. A day field picks the day whose to-dos the manager loads, the model and
 * tree view list them, and the toolbar actions and tool buttons change the current to-do through
 * the manager. setupUi builds the widgets and gives each the object name that connectSlotsByName
 * uses to bind the on_… slots. init then attaches the model and sets the day, which loads the
 * first list. After each change the view is rebuilt through refreshView, and
 * onTodoContentTreeViewCurrentChanged works out again which controls are enabled from the current
 * to-do and the day shown. The tree view's context menu presses these same buttons and actions, so
 * both paths go through one set of checks.
 */
#include "zctodoswidget.h"

#include "formparts.h"
#include "zcdatetimefield.h"
#include "zclazyiconengine.h"
#include "zctimesource.h"
#include "zctodo.h"
#include "zctodocontenttreemodel.h"
#include "zctodocontenttreeview.h"
#include "zctodomanager.h"
#include "zcwraprowlayout.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Used both for the day field's display and for the labels of the previous-day and next-day
// buttons.
const QString dayFormat = QStringLiteral("dd.MM.yyyy");
}

ZcTodosWidget::ZcTodosWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    init();
}

ZcTodosWidget::~ZcTodosWidget() = default;

void ZcTodosWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZcTodosWidget"));
    resize(648, 485);

    // Each action gets an object name so that connectSlotsByName can bind its
    // on_actionTodo…_triggered slot.
    const auto makeAction = [this](QAction** action, const char* name, const char* icon) {
        *action = new QAction(this);
        (*action)->setObjectName(QLatin1String(name));
        (*action)->setIcon(ZcLazyIconEngine::icon(QLatin1String(icon)));
    };
    makeAction(&actionTodoAdd, "actionTodoAdd", ":/Images/AddTodoIcon_48.png");
    makeAction(&actionTodoRemove, "actionTodoRemove", ":/Images/RemoveTodoIcon_48.png");
    makeAction(&actionTodoEdit, "actionTodoEdit", ":/Images/TodoEditIcon_48.png");

    QVBoxLayout* verticalLayout = formColumn(this, "verticalLayout", 0, 0);
    QGridLayout* grid = formGrid("gridLayout", 6, 9);
    // The day, the ways to another day and the to-do's controls in a row
    // that goes on below where a language's texts make it too wide.
    auto* controls = new ZcWrapRowLayout;
    controls->setObjectName(QStringLiteral("controlsLayout"));
    controls->setSpacing(grid->spacing());
    // Each group is one unit of the wrapping row and moves to the next line as a whole; the to-do
    // group keeps to the right edge.
    const auto addGroup = [this, controls](const char* name, Qt::Alignment alignment) {
        auto* group = new QHBoxLayout;
        group->setObjectName(QLatin1String(name));
        group->setSpacing(controls->spacing());
        controls->addLayout(group, alignment);
        return group;
    };
    QHBoxLayout* dayGroup = addGroup("dayLayout", Qt::Alignment());
    QLabel* picture = pictureLabel(this, "label", ":/Images/DateIcon_28.png", QSize(28, 28));
    dayGroup->addWidget(picture);
    dateLabel = new QLabel(this);
    dateLabel->setObjectName(QStringLiteral("dateLabel"));
    dateLabel->setMinimumWidth(40);
    dayGroup->addWidget(dateLabel);
    dateEdit = new ZcDateTimeField(ZcDateTimeField::DateField, this);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateEdit->setCalendarPopup(true);
    dayGroup->addWidget(dateEdit);

    // Only the three priority buttons are checkable; init puts them into an exclusive group.
    const auto makeButton = [this](QToolButton** button, QHBoxLayout* group, const char* name, const char* picture,
                                   Qt::ToolButtonStyle style, bool checkable) {
        *button = new QToolButton(this);
        (*button)->setObjectName(QLatin1String(name));
        (*button)->setIcon(ZcLazyIconEngine::icon(QLatin1String(picture)));
        (*button)->setToolButtonStyle(style);
        (*button)->setCheckable(checkable);
        group->addWidget(*button);
    };
    QHBoxLayout* stepGroup = addGroup("stepLayout", Qt::Alignment());
    makeButton(&todayToolButton, stepGroup, "todayToolButton", ":/Images/ArrowInIcon_16.png",
               Qt::ToolButtonTextBesideIcon, false);
    makeButton(&prevDayToolButton, stepGroup, "prevDayToolButton", ":/Images/LeftArrowIcon_16.png",
               Qt::ToolButtonTextBesideIcon, false);
    makeButton(&nextDayToolButton, stepGroup, "nextDayToolButton", ":/Images/RightArrowIcon_16.png",
               Qt::ToolButtonTextBesideIcon, false);
    // Right-to-left puts the arrow after the text, so the next-day arrow points away from the date
    // it shows.
    nextDayToolButton->setLayoutDirection(Qt::RightToLeft);
    QHBoxLayout* todoGroup = addGroup("todoLayout", Qt::AlignRight);
    makeButton(&lowPriorityToolButton, todoGroup, "lowPriorityToolButton", ":/Images/LowPriorityIcon_16.png",
               Qt::ToolButtonIconOnly, true);
    makeButton(&normalPriorityToolButton, todoGroup, "normalPriorityToolButton",
               ":/Images/NormalPriorityIcon_16.png", Qt::ToolButtonIconOnly, true);
    makeButton(&highPriorityToolButton, todoGroup, "highPriorityToolButton", ":/Images/HighPriorityIcon_16.png",
               Qt::ToolButtonIconOnly, true);
    makeButton(&completeToolButton, todoGroup, "completeToolButton", ":/Images/CompleteIcon_16.png",
               Qt::ToolButtonIconOnly, false);
    makeButton(&postponeForTomorrowToolButton, todoGroup, "postponeForTomorrowToolButton",
               ":/Images/ArrowOutIcon_16.png", Qt::ToolButtonIconOnly, false);
    grid->addLayout(controls, 0, 0);

    todoContentTreeView = new ZcTodoContentTreeView(this);
    todoContentTreeView->setObjectName(QStringLiteral("todoContentTreeView"));
    todoContentTreeView->setAlternatingRowColors(true);
    // Under the field, wrapped: a long reason takes no width from the row.
    auto* hintRow = new QHBoxLayout;
    hintRow->setObjectName(QStringLiteral("hintLayout"));
    // Indents the hint by the picture's width plus the group spacing, so the hint starts past the
    // icon rather than under it.
    hintRow->addSpacing(picture->width() + dayGroup->spacing());
    hintRow->addWidget(dateEdit->hint(), 1);
    grid->addLayout(hintRow, 1, 0);
    grid->addWidget(todoContentTreeView, 2, 0);
    verticalLayout->addLayout(grid);

    setTabOrder(dateEdit, todayToolButton);
    setTabOrder(todayToolButton, prevDayToolButton);
    setTabOrder(prevDayToolButton, nextDayToolButton);
    setTabOrder(nextDayToolButton, lowPriorityToolButton);
    setTabOrder(lowPriorityToolButton, normalPriorityToolButton);
    setTabOrder(normalPriorityToolButton, highPriorityToolButton);
    setTabOrder(highPriorityToolButton, completeToolButton);
    setTabOrder(completeToolButton, postponeForTomorrowToolButton);
    setTabOrder(postponeForTomorrowToolButton, todoContentTreeView);

    // The context menu runs the page's own controls.
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuLowPriority, lowPriorityToolButton,
            &QToolButton::click);
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuNormalPriority, normalPriorityToolButton,
            &QToolButton::click);
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuHighPriority, highPriorityToolButton,
            &QToolButton::click);
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuMarkAsComplete, completeToolButton,
            &QToolButton::click);
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuPostponeForTomorrow,
            postponeForTomorrowToolButton, &QToolButton::click);
    // Remove and rename go to the toolbar actions rather than to slots, so they pass the same
    // openTodoIndex guard as the toolbar does.
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuRemove, actionTodoRemove, &QAction::trigger);
    connect(todoContentTreeView, &ZcTodoContentTreeView::contextMenuRename, actionTodoEdit, &QAction::trigger);

    retranslateUi();
    // Must come after every child has its object name. It binds each on_<name>_<signal> slot to
    // the child of that name, including dateEdit's dateChanged, which init relies on.
    QMetaObject::connectSlotsByName(this);
}

void ZcTodosWidget::retranslateUi()
{
    actionTodoAdd->setText(tr("Add todo..."));
    actionTodoAdd->setToolTip(tr("Add new \"todo\""));
    actionTodoRemove->setText(tr("Remove todo"));
    actionTodoRemove->setToolTip(tr("Remove selected \"todo\""));
    actionTodoEdit->setText(tr("Edit todo..."));
    actionTodoEdit->setToolTip(tr("Edit \"todo\""));
    dateLabel->setText(tr("Date"));
    todayToolButton->setText(tr("Today"));
    completeToolButton->setToolTip(tr("Mark as complete"));
    postponeForTomorrowToolButton->setToolTip(tr("Postpone for tomorrow"));
}

void ZcTodosWidget::init()
{
    m_toolBar = pageToolBar(this);
    m_toolBar->addAction(actionTodoAdd);
    m_toolBar->addAction(actionTodoRemove);
    m_toolBar->addSeparator();
    m_toolBar->addAction(actionTodoEdit);

    // Exclusive, so checking one priority button unchecks the others;
    // onTodoContentTreeViewCurrentChanged then only has to check the to-do's own button.
    m_priorityGroup.setExclusive(true);
    m_priorityGroup.addButton(lowPriorityToolButton);
    m_priorityGroup.addButton(normalPriorityToolButton);
    m_priorityGroup.addButton(highPriorityToolButton);
    normalPriorityToolButton->setChecked(true);

    // The view has no selection model until setModel is called, so the currentChanged connection
    // must come after it.
    m_model = new ZcTodoContentTreeModel(this);
    m_model->setView(todoContentTreeView);
    todoContentTreeView->setModel(m_model);
    connect(todoContentTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcTodosWidget::onTodoContentTreeViewCurrentChanged);
    // There is no current row yet, so this disables every control that needs a to-do.
    onTodoContentTreeViewCurrentChanged(QModelIndex());

    dateEdit->setDisplayFormat(dayFormat);
    // dateChanged was bound in setupUi, so a change of date here goes through
    // on_dateEdit_dateChanged: it loads that day's to-dos and selects the first one.
    dateEdit->setDate(ZcTimeSource::today());
}

void ZcTodosWidget::changeEvent(QEvent* event)
{
    // A language change retranslates both the page and the model's texts and is not passed on to
    // QWidget.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_model->retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}

// refresh rebuilds the rows, so the current position is kept as a row and column and looked up
// again afterwards. If the list got shorter, that position may be gone: with row 3 current and
// only 3 rows left, index(3, column) is invalid and no row is made current. An invalid current
// index gives row -1, which also yields no index.
void ZcTodosWidget::refreshView()
{
    const QModelIndex current = todoContentTreeView->currentIndex();
    const int row = current.row();
    const int column = current.column();
    todoContentTreeView->refresh();
    const QModelIndex again = m_model->index(row, column);
    if (again.isValid())
        todoContentTreeView->setCurrentIndex(again);
}

QModelIndex ZcTodosWidget::openTodoIndex() const
{
    // Gives the current index only when it maps to a to-do that is not completed, and an invalid
    // index otherwise. Every editing slot returns early on an invalid index, so completed rows and
    // empty space are never changed.
    const QModelIndex current = todoContentTreeView->currentIndex();
    const ZcTodo* todo = m_model->todo(current);
    return todo && !todo->isCompleted() ? current : QModelIndex();
}

void ZcTodosWidget::onTodoContentTreeViewCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    // Keeps the view's current row in step when this is called directly, not through the selection
    // model.
    if (current.isValid() && todoContentTreeView->currentIndex() != current)
        todoContentTreeView->setCurrentIndex(current);
    const ZcTodo* todo = m_model->todo(current);
    const QDate today = ZcTimeSource::today();
    // blocked means nothing is selected or the to-do is completed; past means the day shown is
    // before today; todays means the to-do itself is dated today.
    const bool blocked = !todo || todo->isCompleted();
    const bool past = dateEdit->date() < today;
    const bool todays = todo && todo->date() == today;

    // Adding needs only a day that is not past. Removing, editing and priorities also need an open
    // to-do.
    actionTodoAdd->setEnabled(!past);
    actionTodoRemove->setEnabled(!blocked && !past);
    actionTodoEdit->setEnabled(!blocked && !past);
    lowPriorityToolButton->setEnabled(!blocked && !past);
    normalPriorityToolButton->setEnabled(!blocked && !past);
    highPriorityToolButton->setEnabled(!blocked && !past);
    // Completing also needs the to-do to be dated today. Postponing needs that too, but does not
    // check the day shown.
    completeToolButton->setEnabled(!blocked && !past && todays);
    postponeForTomorrowToolButton->setEnabled(!blocked && todays);

    // Shows the to-do's priority on the exclusive buttons: 1 low, 2 normal, 3 high, the same
    // values setPriority is called with. Any other value leaves the last checked button as it is.
    if (todo) {
        switch (todo->priority()) {
        case 1:
            lowPriorityToolButton->setChecked(true);
            break;
        case 2:
            normalPriorityToolButton->setChecked(true);
            break;
        case 3:
            highPriorityToolButton->setChecked(true);
            break;
        default:
            break;
        }
    }
}

void ZcTodosWidget::on_dateEdit_dateChanged(const QDate& date)
{
    // The manager loads the chosen day first, so that refreshView below rebuilds from that day's
    // to-dos.
    ZcTodoManager::instance()->loadTodos(date);
    prevDayToolButton->setText(date.addDays(-1).toString(dayFormat));
    nextDayToolButton->setText(date.addDays(1).toString(dayFormat));
    refreshView();
    // On a past day or an empty list nothing is selected and the controls are disabled. Otherwise
    // the first row becomes current at column 1 and the controls follow it.
    if (date < ZcTimeSource::today() || m_model->rowCount() == 0) {
        onTodoContentTreeViewCurrentChanged(QModelIndex());
        return;
    }
    const QModelIndex first = m_model->index(0, 1);
    todoContentTreeView->setCurrentIndex(first);
    onTodoContentTreeViewCurrentChanged(first);
}

void ZcTodosWidget::on_todayToolButton_clicked()
{
    dateEdit->setDate(ZcTimeSource::today());
    // Focus moves to the list so that the keyboard acts on the day's to-dos at once.
    todoContentTreeView->setFocus();
}

void ZcTodosWidget::on_prevDayToolButton_clicked()
{
    // From the day typed; none from a refused one.
    if (!dateEdit->commit())
        return;
    // Setting the date fires dateChanged, which loads and selects just as a date picked in the
    // field does.
    dateEdit->setDate(dateEdit->date().addDays(-1));
    todoContentTreeView->setFocus();
}

void ZcTodosWidget::on_nextDayToolButton_clicked()
{
    // From the day typed; none from a refused one.
    if (!dateEdit->commit())
        return;
    dateEdit->setDate(dateEdit->date().addDays(1));
    todoContentTreeView->setFocus();
}

void ZcTodosWidget::on_actionTodoAdd_triggered(bool)
{
    // To the day typed; none while a refused one shows (the field keeps its
    // earlier day then), nor to a past one.
    dateEdit->commit();
    // The result of commit is not used here; isRefused tells whether the typed text was turned
    // down.
    if (dateEdit->isRefused() || dateEdit->date() < ZcTimeSource::today())
        return;
    // A new to-do starts with placeholder text at priority 2, normal. The editor opened below lets
    // the user rename it at once.
    ZcTodo* todo = ZcTodoManager::instance()->addTodo(QStringLiteral("To do..."), 2);
    refreshView();
    // The rows were rebuilt, so the new to-do's index is looked up through the model rather than
    // guessed.
    const QModelIndex index = m_model->indexOf(todo);
    todoContentTreeView->setCurrentIndex(index);
    todoContentTreeView->edit(index);
}

void ZcTodosWidget::on_actionTodoRemove_triggered(bool)
{
    const QModelIndex index = openTodoIndex();
    if (!index.isValid())
        return;
    ZcTodoManager::instance()->removeTodo(m_model->todo(index));
    refreshView();
    // After a removal the first row becomes current; on an empty list index(0, 1) is invalid and
    // the controls are disabled.
    const QModelIndex first = m_model->index(0, 1);
    todoContentTreeView->setCurrentIndex(first);
    onTodoContentTreeViewCurrentChanged(first);
}

void ZcTodosWidget::on_actionTodoEdit_triggered(bool)
{
    const QModelIndex index = openTodoIndex();
    if (index.isValid())
        todoContentTreeView->edit(m_model->indexOf(m_model->todo(index)));
}

// Values 1 to 3 match the switch in onTodoContentTreeViewCurrentChanged.
void ZcTodosWidget::setPriority(int priority)
{
    const QModelIndex index = openTodoIndex();
    if (!index.isValid())
        return;
    ZcTodoManager::instance()->setTodoPriority(m_model->todo(index), priority);
    // refreshView keeps the same row current, and the exclusive group already shows the button
    // that was clicked.
    refreshView();
}

void ZcTodosWidget::on_lowPriorityToolButton_clicked()
{
    setPriority(1);
}

void ZcTodosWidget::on_normalPriorityToolButton_clicked()
{
    setPriority(2);
}

void ZcTodosWidget::on_highPriorityToolButton_clicked()
{
    setPriority(3);
}

void ZcTodosWidget::on_completeToolButton_clicked()
{
    const QModelIndex index = openTodoIndex();
    if (!index.isValid())
        return;
    // When completeTodo reports false, nothing is refreshed.
    if (!ZcTodoManager::instance()->completeTodo(m_model->todo(index), this))
        return;
    refreshView();
    // Reads the same row and column again after the rebuild, so the controls are worked out from
    // the to-do's new state.
    onTodoContentTreeViewCurrentChanged(m_model->index(index.row(), index.column()));
}

void ZcTodosWidget::on_postponeForTomorrowToolButton_clicked()
{
    const QModelIndex index = openTodoIndex();
    if (!index.isValid())
        return;
    ZcTodoManager::instance()->postponeTodo(m_model->todo(index));
    refreshView();
    // After postponing nothing is current, so every control that needs a to-do is disabled.
    todoContentTreeView->setCurrentIndex(QModelIndex());
    onTodoContentTreeViewCurrentChanged(QModelIndex());
}
