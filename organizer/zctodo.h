#ifndef ZCTODO_H
#define ZCTODO_H

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <QDjangoModel.h>

// A to-do of one day: a row of "zctodo". The columns are the properties below
// in declaration order, after the automatic key.
class ZcTodo : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int parent READ parentId WRITE setParent)
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString comments READ comments WRITE setComments)
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setCompleted)
    Q_PROPERTY(QTime completeTime READ completeTime WRITE setCompleteTime)
    Q_PROPERTY(int priority READ priority WRITE setPriority)
    Q_PROPERTY(int executor READ executor WRITE setExecutor)

    // Without these a to-do that is not completed (no time) would not save.
    Q_CLASSINFO("parent", "null=true")
    Q_CLASSINFO("date", "null=true")
    Q_CLASSINFO("text", "null=true")
    Q_CLASSINFO("comments", "null=true")
    Q_CLASSINFO("isCompleted", "null=true")
    Q_CLASSINFO("completeTime", "null=true")
    Q_CLASSINFO("priority", "null=true")
    Q_CLASSINFO("executor", "null=true")

public:
    // A to-do of today with the default text.
    ZcTodo();
    ZcTodo(const QDate& date, const QString& text);
    ~ZcTodo() override;

    // The stored "parent" value (named apart from QObject::parent()).
    int parentId() const;
    void setParent(int parent);
    using QDjangoModel::setParent;

    QDate date() const;
    void setDate(const QDate& date);
    QString text() const;
    void setText(const QString& text);
    QString comments() const;
    void setComments(const QString& comments);
    bool isCompleted() const;
    void setCompleted(bool completed);
    QTime completeTime() const;
    void setCompleteTime(const QTime& time);
    int priority() const;
    void setPriority(int priority);
    int executor() const;
    void setExecutor(int executor);

    // The clipboard form "application/todo": the text, then the priority.
    static QByteArray clipboardData(const QString& text, int priority);
    // Reads a clipboard record; false for a short or damaged one. A priority
    // outside 1..3 reads as 2; a text longer than maxClipboardText is cut.
    static bool readClipboardData(const QByteArray& data, QString* text, int* priority);
    static const int maxClipboardText = 4096;

private:
    int m_parent = -1;
    QDate m_date;
    QString m_text;
    QString m_comments;
    bool m_isCompleted = false;
    QTime m_completeTime;
    int m_priority = 2;
    int m_executor = -1;
};

#endif
