#ifndef ZCOUT123OUTPUT_H
#define ZCOUT123OUTPUT_H

#include "ziloopoutput.h"

#include <QByteArray>

struct out123_struct;

// A libout123 output started for 16-bit stereo: the desktop's default sound
// device, or one module and device by name (such as "wav" and a file).
class ZcOut123Output : public ZiLoopOutput
{
public:
    // Null module for the default device. Returns null and sets `problem`
    // when the output cannot be opened or started.
    static ZcOut123Output* open(const QByteArray& module, const QByteArray& device, long rate, QString* problem);
    ~ZcOut123Output() override;

    size_t play(void* data, size_t bytes) override;
    QString problem() const override;

private:
    explicit ZcOut123Output(out123_struct* handle);

    out123_struct* handle;
    bool failed = false;
};

#endif
