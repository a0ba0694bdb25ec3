#ifndef ZCTODOMANAGER_H
#define ZCTODOMANAGER_H

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class ZcTodo;

// The process-wide owner of the to-dos of one day, its current date. Every
// change saves the changed row at once.
class ZcTodoManager : public QObject
{
    Q_OBJECT

public:
    // Asks the user to confirm completing the to-do with that text; true when
    // confirmed, with the typed comment. Installed by the ui layer.
    typedef std::function<bool(const QString& todoText, QWidget* parent, QString* comments)> CompletionPrompt;

    // The process-wide manager, created on the first call with `parent`.
    static ZcTodoManager* instance(QObject* parent = nullptr);
    static void setCompletionPrompt(const CompletionPrompt& prompt);

    explicit ZcTodoManager(QObject* parent = nullptr);
    ~ZcTodoManager() override;

    // Replaces the list with the stored to-dos of `date` and makes it the
    // current date; returns their number, -1 when the query fails.
    int loadTodos(const QDate& date);

    const QDate& date() const;
    int todoCount() const;
    // Null for an index outside the list.
    ZcTodo* todoAt(int index) const;
    // -1 when the to-do is not listed.
    int indexOf(ZcTodo* todo) const;

    // A new to-do of the current date, saved and appended.
    ZcTodo* addTodo(const QString& text, int priority);
    // Drops every occurrence from the list, deletes the row and the record.
    void removeTodo(ZcTodo* todo);
    bool renameTodo(ZcTodo* todo, const QString& text);
    bool setTodoPriority(ZcTodo* todo, int priority);
    // Moves the to-do to tomorrow (as the clock sees it) and drops it from the list.
    void postponeTodo(ZcTodo* todo);
    // Completes the to-do once the user confirms; true when completed.
    bool completeTodo(ZcTodo* todo, QWidget* parent);

private:
    void clearTodos();

    QDate m_date;
    QList<ZcTodo*> m_todos; // owned
};

#endif
