#ifndef PRIVATEDISPLAY_H
#define PRIVATEDISPLAY_H

#include <QtGlobal>

class QProcess;

namespace TestSupport {

// A private Xvfb for a test program that shows its own windows on a screen of
// a given size: made in main() before the application, it points DISPLAY at
// the server and Qt at its xcb platform. Without Xvfb nothing changes and the
// program stays on offscreen Qt.
class PrivateDisplay
{
public:
    // screen: Xvfb's "WIDTHxHEIGHTxDEPTH"; second, when given, a second X
    // screen of the display (Qt's second screen, with its own origin).
    explicit PrivateDisplay(const char* screen, const char* second = nullptr);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool isUp() const { return m_server > 0; }
    // Once the application is made: openbox manages the windows, as on a
    // desktop. False when it is not installed or did not come up.
    bool manageWindows();

private:
    qint64 m_server = -1;
    QProcess* m_windowManager = nullptr;
};

}

#endif
