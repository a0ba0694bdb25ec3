/*
 * Reads a script file of at most 1 MiB and turns each line that is neither blank nor a '#' comment
 * into a step, checking its time, command and arguments. Parsing is all or nothing: the first bad
 * line empties the steps and reports its number and text, and a stable sort by time ends a good
 * parse.
 */
#include "zctickrunnerscript.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace {

const qint64 kMaxScriptBytes = 1 << 20;
// Step times run up to 24 hours in milliseconds, 86,400,000.
const int kMaxTime = 24 * 3600 * 1000;

bool toInt(const QByteArray& text, int low, int high, int* value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

}

bool ZcTickrunnerScript::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("cannot read %1").arg(path);
        return false;
    }
    // One byte past the limit is read, so exactly 1 MiB passes and anything longer shows up in the
    // size.
    const QByteArray text = file.read(kMaxScriptBytes + 1);
    if (text.size() > kMaxScriptBytes) {
        *error = QString("%1 is too long").arg(path);
        return false;
    }
    return parse(text, error);
}

bool ZcTickrunnerScript::parse(const QByteArray& text, QString* error)
{
    m_steps.clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QByteArray line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // simplified() collapses whitespace runs, so words split on single spaces; word 0 is the
        // time, word 1 the command.
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray command = words.value(1);
        ZsStep step;
        bool ok = words.size() >= 2 && toInt(words.at(0), 0, kMaxTime, &step.at);
        if (ok && command == "hover") {
            step.action = Hover;
            step.on = words.value(2) == "on";
            ok = words.size() == 3 && (step.on || words.at(2) == "off");
        } else if (ok && command == "click") {
            step.action = Click;
            step.right = words.value(2) == "right";
            // A button alone or with both x and y, each in -32768..32767; four words fail.
            ok = (words.size() == 3 || words.size() == 5) && (step.right || words.value(2) == "left");
            if (ok && words.size() == 5) {
                int x = 0, y = 0;
                ok = toInt(words.at(3), -32768, 32767, &x) && toInt(words.at(4), -32768, 32767, &y);
                step.hasPoint = true;
                step.point = QPoint(x, y);
            }
        } else if (ok && command == "thickness") {
            step.action = Thickness;
            ok = words.size() == 3 && toInt(words.at(2), 1, 4096, &step.value);
        } else if (ok && command == "snapshot") {
            step.action = Snapshot;
            // The rest of the line, so that a path may hold spaces.
            const int start = line.indexOf("snapshot") + int(sizeof("snapshot"));
            step.path = QString::fromLocal8Bit(line.mid(start).trimmed());
            ok = !step.path.isEmpty();
        } else if (ok && command == "quit") {
            step.action = Quit;
            ok = words.size() == 2;
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QString("line %1: cannot read \"%2\"").arg(n + 1).arg(QString::fromLocal8Bit(line));
            m_steps.clear();
            return false;
        }
        m_steps.append(step);
    }
    std::stable_sort(m_steps.begin(), m_steps.end(), [](const ZsStep& a, const ZsStep& b) { return a.at < b.at; });
    return true;
}
