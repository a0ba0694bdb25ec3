#ifndef TESTALARMKIT_H
#define TESTALARMKIT_H

#include "temporaryzonefile.h"
#include "zaalarm.h"
#include "zatask.h"

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QPair>
#include <functional>

// "Key=Value;Key=Value" as option pairs for applyAlarmOptions.
inline QList<QPair<QString, QString>> parseOptions(const QString& text)
{
    QList<QPair<QString, QString>> options;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        options << qMakePair(part.left(eq), part.mid(eq + 1));
    }
    return options;
}

// A time may name the zone it is read in, "2026-04-05T01:45:00[Australia/Lord_Howe]":
// that zone is selected while `zone` lives, and the time is returned without the
// name (empty when the zone cannot be selected).
inline QString selectZoneOf(const QString& text, TemporaryZoneFile* zone)
{
    const int open = text.indexOf(QLatin1Char('['));
    if (open < 0 || !text.endsWith(QLatin1Char(']')))
        return text;
    if (!zone->linkTo(text.mid(open + 1, text.size() - open - 2)))
        return QString();
    zone->select();
    return text.left(open);
}

// A kind with a list of occurrences and settable constants; type 10 answers
// "avatar" and "birthday" like a birthday would.
class TestAlarm : public ZaAlarm
{
    Q_OBJECT
public:
    explicit TestAlarm(int type = OnceAlarm, const QList<QDateTime>& due = {})
        : m_due(due)
        , m_type(type)
    {
    }
    void setDefaults() override {}
    void copyFrom(const ZaAlarm* other) override
    {
        if (const auto* source = qobject_cast<const TestAlarm*>(other)) {
            m_due = source->m_due;
            m_type = source->m_type;
            m_lookBack = source->m_lookBack;
            m_autoDelete = source->m_autoDelete;
        }
    }
    ZaAlarm* clone() const override
    {
        auto* copy = new TestAlarm();
        copy->copyFrom(this);
        return copy;
    }
    QDateTime nextAlarm(const QDateTime& from) const override
    {
        for (const QDateTime& due : m_due) {
            if (!from.isValid() || due > from)
                return due;
        }
        return QDateTime();
    }
    QString description() const override { return QStringLiteral("test ") + QString::number(m_due.size()); }
    const QIcon& icon() const override { return m_icon; }
    int type() const override { return m_type; }
    QVariant data(const QString& key) const override
    {
        if (m_type == Birthday && key.compare(QLatin1String("birthday"), Qt::CaseInsensitive) == 0 && !m_due.isEmpty())
            return QDateTime(m_due.first().date(), QTime(0, 0));
        return QVariant();
    }
    int lookBackSeconds() const override { return m_lookBack; }
    bool autoDelete() const override { return m_autoDelete; }
    bool showInCalendar() const override { return true; }
    bool hasTasks() const override { return true; }
    bool serialize(ZcXmlSerializer*) override { return true; }
    bool deserialize(ZcXmlSerializer*) override { return true; }

    QList<QDateTime> m_due;
    int m_type;
    int m_lookBack = 1;
    bool m_autoDelete = false;
    QIcon m_icon;
};

// A task whose runs are counted and whose results are scripted; `onExecute`
// may stand in for whatever the real task does meanwhile (a nested loop).
class TestTask : public ZaTask
{
    Q_OBJECT
public:
    explicit TestTask(int type = MessageBoxTask)
        : m_type(type)
    {
    }
    bool hasSettings() const override { return true; }
    int edit(QWidget*) override { return 1; }
    int execute() override
    {
        ++runs;
        if (onExecute)
            onExecute(this);
        if (finishesAtOnce)
            setFinished();
        return results.isEmpty() ? TaskDone : results.takeFirst();
    }
    ZaTask* clone() const override
    {
        auto* copy = new TestTask(m_type);
        copy->setParameters(parameters());
        copy->results = results;
        copy->finishesAtOnce = finishesAtOnce;
        copy->onExecute = onExecute;
        return copy;
    }
    int group() const override { return m_type / 10 + 1; }
    int type() const override { return m_type; }
    QString name() const override { return QStringLiteral("test"); }
    QString description() const override { return QStringLiteral("test task"); }
    QIcon icon() const override { return QIcon(); }
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }
    void finish() { setFinished(); }

    int runs = 0;
    QList<int> results;
    bool finishesAtOnce = true;
    std::function<void(TestTask*)> onExecute;

private:
    int m_type;
};

#endif
