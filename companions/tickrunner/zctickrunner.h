#ifndef ZCTICKRUNNER_H
#define ZCTICKRUNNER_H

#include "shellhelpers.h"
#include "windowmessages.h"
#include "zcsharedmemory.h"
#include "zctickrunnerscript.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

class ZcTaskbarStrip;

// The hook side of the taskbar clock: owns the shared clock block, the
// "TrayClockWClass" and "Shell_TrayWnd" windows and the taskbar strip, and
// runs the hook protocol with the program's clock widget.
class ZcTickrunner : public QObject
{
    Q_OBJECT

public:
    struct ZsOptions {
        WindowMessages::WindowHandle clockWidget = 0;
        Qt::Alignment edge = Qt::AlignBottom;
        int thickness = kDefaultTaskbarThickness;
        int watchInterval = 2000; // ms between checks that the program still answers
        ZcTickrunnerScript script;
    };

    explicit ZcTickrunner(const ZsOptions& options, QObject* parent = nullptr);
    // Removes the block's name, the windows and the taskbar record.
    ~ZcTickrunner() override;

    // Creates the block and the windows and shows the strip; false on failure.
    bool setUp();
    // The last setUp failed for want of room in /dev/shm for the block.
    bool blockLackedRoom() const { return m_block.failure() == ZcSharedMemory::ZeFailure::NoRoom; }

public slots:
    // Hands the clock window to the program and learns the clock's size; the
    // run ends with exit code 1 when the program refuses.
    void attach();
    // Leaves the event loop with the code (once).
    void finish(int code);

private slots:
    void askPendingSize();
    void checkProgram();
    void heardFromProgram();
    void runScript();
    void forwardPress(bool right, const QPoint& globalPos);
    void forwardHover(bool over);

private:
    bool onClockWindowMessage(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result);
    bool onTaskbarMessage(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result);
    // WM_CLOSE on either window ends the run; false for any other message.
    bool finishOnClose(const WindowMessages::ZsWindowMessage& message);
    void paintFromBlock();
    void writeThickness();
    void askSize(bool force);
    void runStep(const ZcTickrunnerScript::ZsStep& step);
    void sendToStrip(QEvent::Type type, bool right);

    ZsOptions m_options;
    ZcSharedMemory m_block;
    ZcMailbox* m_clockWindow = nullptr;
    ZcMailbox* m_taskbarWindow = nullptr;
    ZcTaskbarStrip* m_strip = nullptr;

    QTimer m_sizeTimer;     // coalesces the re-layout messages into one size question
    QTimer m_watchTimer;
    QTimer m_scriptTimer;
    QElapsedTimer m_scriptClock;
    int m_nextStep = 0;

    bool m_asking = false;
    bool m_sizePending = false;
    bool m_finishing = false;
};

#endif
