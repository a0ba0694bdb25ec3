/*
 * Keeps the to-dos of one day as ZcTodo records loaded from the "zctodo" table through QDjango,
 * and writes each change back as soon as it is made. loadTodos sets the current date, which
 * addTodo then uses for new to-dos. postponeTodo and removeTodo delete the record they are given,
 * and clearTodos frees every listed record on each reload and on destruction. completeTodo only
 * works once setCompletionPrompt has installed a prompt.
 */
#include "zctodomanager.h"

#include "database.h"
#include "zctimesource.h"
#include "zctodo.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>

// Created by the first call to instance; the parent given in later calls is ignored.
static ZcTodoManager* s_todoManager = nullptr;
// Empty until the ui layer installs one; while it is empty, completeTodo returns false without
// asking.
static ZcTodoManager::CompletionPrompt s_completionPrompt;

ZcTodoManager* ZcTodoManager::instance(QObject* parent)
{
    if (!s_todoManager)
        s_todoManager = new ZcTodoManager(parent);
    return s_todoManager;
}

void ZcTodoManager::setCompletionPrompt(const CompletionPrompt& prompt)
{
    s_completionPrompt = prompt;
}

ZcTodoManager::ZcTodoManager(QObject* parent)
    : QObject(parent)
{
    // Registers the model so that the query sets below can read it, and creates its table when the
    // database lacks it.
    const QDjangoMetaModel model = QDjango::registerModel<ZcTodo>();
    if (!QDjango::database().tables().contains(model.table()))
        model.createTable();
}

ZcTodoManager::~ZcTodoManager()
{
    clearTodos();
}

int ZcTodoManager::loadTodos(const QDate& date)
{
    // The records of the previous day are freed first, so a failed query leaves an empty list
    // while the date has already changed.
    clearTodos();
    m_date = date;
    QDjangoQuerySet<ZcTodo> rows =
        QDjangoQuerySet<ZcTodo>().filter(QDjangoWhere(QStringLiteral("date"), QDjangoWhere::Equals, date));
    const int count = rows.size();
    if (count < 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        // Rows read as null are skipped, so the returned number can be smaller than count.
        if (ZcTodo* todo = rows.at(i))
            m_todos.append(todo);
    }
    return m_todos.size();
}

const QDate& ZcTodoManager::date() const
{
    return m_date;
}

int ZcTodoManager::todoCount() const
{
    return m_todos.size();
}

ZcTodo* ZcTodoManager::todoAt(int index) const
{
    return index >= 0 && index < m_todos.size() ? m_todos.at(index) : nullptr;
}

int ZcTodoManager::indexOf(ZcTodo* todo) const
{
    return m_todos.indexOf(todo);
}

ZcTodo* ZcTodoManager::addTodo(const QString& text, int priority)
{
    // The to-do is listed whatever saveRecord returns.
    ZcTodo* todo = new ZcTodo(m_date, text);
    todo->setPriority(priority);
    saveRecord(todo);
    m_todos.append(todo);
    return todo;
}

void ZcTodoManager::removeTodo(ZcTodo* todo)
{
    if (!todo)
        return;
    // The pointer is dropped from the list before the record is deleted, so the list never holds a
    // deleted to-do.
    m_todos.removeAll(todo);
    removeRecord(todo);
    delete todo;
}

bool ZcTodoManager::renameTodo(ZcTodo* todo, const QString& text)
{
    if (!todo)
        return false;
    todo->setText(text);
    return saveRecord(todo);
}

bool ZcTodoManager::setTodoPriority(ZcTodo* todo, int priority)
{
    if (!todo)
        return false;
    todo->setPriority(priority);
    return saveRecord(todo);
}

void ZcTodoManager::postponeTodo(ZcTodo* todo)
{
    if (!todo)
        return;
    // Tomorrow is counted from the clock's current day, not from m_date, so a to-do listed on a
    // past day moves to today plus one.
    todo->setDate(ZcTimeSource::today().addDays(1));
    saveRecord(todo);
    m_todos.removeAll(todo);
    delete todo;
}

bool ZcTodoManager::completeTodo(ZcTodo* todo, QWidget* parent)
{
    if (!todo || !s_completionPrompt)
        return false;
    QString comments;
    if (!s_completionPrompt(todo->text(), parent, &comments))
        return false;
    todo->setCompleted(true);
    // Only the time of day is stored; the date of completion is the to-do's own date.
    todo->setCompleteTime(ZcTimeSource::now().time());
    todo->setComments(comments.trimmed());
    saveRecord(todo);
    return true;
}

void ZcTodoManager::clearTodos()
{
    qDeleteAll(m_todos);
    m_todos.clear();
}
