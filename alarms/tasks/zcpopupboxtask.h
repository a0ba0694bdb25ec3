#ifndef ZCPOPUPBOXTASK_H
#define ZCPOPUPBOXTASK_H

#include "zatask.h"

// Shows the alarm as a popup notification and returns at once. A picture
// file is read away from the tick; the notice waits for it at most
// kPictureWaitMsecs.
class ZcPopupBoxTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcPopupBoxTask(QObject* parent = nullptr);

    bool hasSettings() const override { return true; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return MessageGroup; }
    int type() const override { return PopupBoxTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }

    static const int kPictureWaitMsecs = 1000;
};

#endif
