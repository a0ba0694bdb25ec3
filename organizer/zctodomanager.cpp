#include "zctodomanager.h"

#include "zctodo.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>

static ZcTodoManager* s_todoManager = nullptr;

ZcTodoManager* ZcTodoManager::instance(QObject* parent)
{
    if (!s_todoManager)
        s_todoManager = new ZcTodoManager(parent);
    return s_todoManager;
}

ZcTodoManager::ZcTodoManager(QObject* parent)
    : QObject(parent)
{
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
    clearTodos();
    m_date = date;
    QDjangoQuerySet<ZcTodo> rows =
        QDjangoQuerySet<ZcTodo>().filter(QDjangoWhere(QStringLiteral("date"), QDjangoWhere::Equals, date));
    const int count = rows.size();
    if (count < 0)
        return -1;
    for (int i = 0; i < count; ++i) {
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

void ZcTodoManager::clearTodos()
{
    qDeleteAll(m_todos);
    m_todos.clear();
}
