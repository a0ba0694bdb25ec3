#ifndef ZCTODOMANAGER_H
#define ZCTODOMANAGER_H

#include <QDate>
#include <QList>
#include <QObject>

class ZcTodo;

// The process-wide owner of the to-dos of one day, its current date.
class ZcTodoManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, created on the first call with `parent`.
    static ZcTodoManager* instance(QObject* parent = nullptr);

    explicit ZcTodoManager(QObject* parent = nullptr);
    ~ZcTodoManager() override;

    // Replaces the list with the stored to-dos of `date` and makes it the
    // current date; returns their number, -1 when the query fails.
    int loadTodos(const QDate& date);

    const QDate& date() const;
    int todoCount() const;
    // Null for an index outside the list.
    ZcTodo* todoAt(int index) const;

private:
    void clearTodos();

    QDate m_date;
    QList<ZcTodo*> m_todos; // owned
};

#endif
