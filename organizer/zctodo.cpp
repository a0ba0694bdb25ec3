#include "zctodo.h"

#include "zctimesource.h"

ZcTodo::ZcTodo()
    : ZcTodo(ZcTimeSource::today(), tr("To do..."))
{
}

ZcTodo::ZcTodo(const QDate& date, const QString& text)
    : QDjangoModel(nullptr)
    , m_date(date)
    , m_text(text)
    , m_comments(QLatin1String(""))
{
}

ZcTodo::~ZcTodo() = default;

int ZcTodo::parentId() const { return m_parent; }
void ZcTodo::setParent(int parent) { m_parent = parent; }

QDate ZcTodo::date() const { return m_date; }
void ZcTodo::setDate(const QDate& date) { m_date = date; }

QString ZcTodo::text() const { return m_text; }
void ZcTodo::setText(const QString& text) { m_text = text; }

QString ZcTodo::comments() const { return m_comments; }
void ZcTodo::setComments(const QString& comments) { m_comments = comments; }

bool ZcTodo::isCompleted() const { return m_isCompleted; }
void ZcTodo::setCompleted(bool completed) { m_isCompleted = completed; }

QTime ZcTodo::completeTime() const { return m_completeTime; }
void ZcTodo::setCompleteTime(const QTime& time) { m_completeTime = time; }

int ZcTodo::priority() const { return m_priority; }
void ZcTodo::setPriority(int priority) { m_priority = priority; }

int ZcTodo::executor() const { return m_executor; }
void ZcTodo::setExecutor(int executor) { m_executor = executor; }
