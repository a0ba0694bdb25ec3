#ifndef ZCTICKRUNNERSCRIPT_H
#define ZCTICKRUNNERSCRIPT_H

#include <QPoint>
#include <QString>
#include <QVector>

// The steps of a scripted (headless) run of the taskbar companion. One step a
// line, "<ms> <command> [arguments]", the time counted from the clock's first
// size answer; blank lines and lines starting with '#' are skipped:
//   <ms> hover on|off
//   <ms> click left|right [<x> <y>]   with a screen point: forwarded as is;
//                                     without: a press at the clock's centre
//   <ms> thickness <pixels>           the strip's new thickness (1..4096)
//   <ms> snapshot <file.png>          saves the assembled clock image
//   <ms> quit
// Steps run in time order, steps of equal time in file order.
class ZcTickrunnerScript
{
public:
    enum ZeAction { Hover, Click, Thickness, Snapshot, Quit };

    struct ZsStep {
        int at = 0;
        ZeAction action = Quit;
        bool on = false;                        // hover
        bool right = false;                     // click
        bool hasPoint = false;                  // click
        QPoint point;                           // click
        int value = 0;                          // thickness
        QString path;                           // snapshot
    };

    // False with *error set when the file cannot be read or a line is wrong.
    bool load(const QString& path, QString* error);
    bool parse(const QByteArray& text, QString* error);

    const QVector<ZsStep>& steps() const { return m_steps; }

private:
    QVector<ZsStep> m_steps;
};

#endif
