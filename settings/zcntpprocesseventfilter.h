#ifndef ZCNTPPROCESSEVENTFILTER_H
#define ZCNTPPROCESSEVENTFILTER_H

#include <QObject>

class QLabel;
class QProgressBar;

// Writes the NTP query's progress events (type 1002) into the page's progress
// bar and status label and keeps the success flag; other events pass.
class ZcNtpProcessEventFilter : public QObject
{
    Q_OBJECT

public:
    ZcNtpProcessEventFilter(QProgressBar* progressBar, QLabel* statusLabel, bool* successFlag,
                            QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QProgressBar* m_progressBar;
    QLabel* m_statusLabel;
    bool* m_successFlag;
};

#endif
