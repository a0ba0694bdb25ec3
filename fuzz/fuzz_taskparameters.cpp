// Task parameter records.
#include "fuzzsupport.h"
#include "zatask.h"

namespace {
// FuzzTask is a ZaTask whose overrides all return fixed values and do nothing, so a run exercises
// only the inherited fromByteArray and toByteArray on the input.
class FuzzTask : public ZaTask
{
public:
    bool hasSettings() const override { return false; }
    int edit(QWidget*) override { return 0; }
    int execute() override { return TaskDone; }
    ZaTask* clone() const override { return new FuzzTask; }
    int type() const override { return MessageBoxTask; }
    int group() const override { return MessageGroup; }
    QString name() const override { return QString(); }
    QString description() const override { return QString(); }
    QIcon icon() const override { return QIcon(); }
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override { return false; }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    FuzzTask task;
    // The record is written back only when fromByteArray reports success. Its result is dropped:
    // the run checks that reading and rewriting do not crash.
    if (task.fromByteArray(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))))
        task.toByteArray();
    return 0;
}
