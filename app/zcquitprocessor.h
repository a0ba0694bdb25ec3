#ifndef ZCQUITPROCESSOR_H
#define ZCQUITPROCESSOR_H

#include <QObject>

// Stops the taskbar clock when the application is about to quit.
class ZcQuitProcessor : public QObject
{
    Q_OBJECT
public:
    ZcQuitProcessor();

private slots:
    void onAboutToQuit();
};

#endif
