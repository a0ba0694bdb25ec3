#ifndef XDESKTOP_H
#define XDESKTOP_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestSupport {

// A private Xvfb whose windows openbox manages where it is installed (as on a
// desktop; without it the program sets the focus itself), and xdotool to
// drive the real program on it.
class XDesktop
{
public:
    ~XDesktop();

    // Whether Xvfb and xdotool are installed.
    static bool toolsPresent();
    // Starts the server and the window manager; false when either does not come up.
    bool start();
    const QProcessEnvironment& environment() const;

    // Runs xdotool with args and answers its output.
    QString xdotool(const QStringList& args) const;
    // Types text with a key press for each character (and Shift where a
    // keyboard needs it).
    void type(const QString& text) const;
    // The visible windows xdotool finds for a search ("--name", "^Title$" ...).
    QStringList windows(const QStringList& search) const;
    // Waits (up to 30 s) until the window `id` has the keyboard; false when it
    // did not get it, with the window that had it told in *seen.
    bool waitForFocus(const QString& id, QString* seen = nullptr) const;
    // Starts QuilletApp from the build's program folder on this display.
    bool startProgram(QProcess& program) const;
    // Whether the program still runs. A program that died lets its windows go
    // before it is seen to end: its end is waited for a moment first.
    static bool stillRunning(QProcess& program);
    // Right-clicks the clock at the end of the taskbar strip, opens its Add
    // submenu with the arrow keys, goes `downs` entries down it and presses
    // Return; answers the visible window titled `title` once it has the
    // keyboard. A step a loaded machine loses is walked again from the start,
    // four times at most; empty when none gave the window, or when it shows
    // without taking the keyboard (a warning tells what had it).
    QString openFromClockMenu(int downs, const QString& title) const;
    // The same walk given as its steps: the keys of each pressed in turn,
    // every step but the last opening a submenu.
    QString openFromClockMenu(const QList<QStringList>& walk, const QString& title) const;
    // Right-clicks the clock until its menu shows, then closes it with
    // Escape; false when it did not show.
    bool clockMenuShows() const;
    // Right-clicks the clock, goes `ups` entries up its menu from the bottom,
    // opens that submenu, goes `downs` entries down it and presses Return;
    // false when the menu does not show.
    bool chooseFromClockMenu(int ups, int downs) const;

private:
    // Right-clicks the clock until its menu shows; false when it did not.
    // The windows shown before it go to *shownBefore.
    bool showClockMenu(QStringList* shownBefore) const;
    // Shows the clock's menu and presses the keys of each step in turn,
    // every step but the last opening a submenu; false when one did not show.
    bool walkClockMenu(const QList<QStringList>& walk) const;

    QProcess m_server;
    QProcess m_windowManager;
    QProcessEnvironment m_env;
};

}

#endif
