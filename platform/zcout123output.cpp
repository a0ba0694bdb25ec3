/*
 * Opens a libout123 output, a named module and device or the library's default, and starts it for
 * signed 16-bit stereo at the caller's rate. play passes data straight to the handle and remembers
 * any short write, so the destructor drops what is buffered instead of waiting for it.
 */
#include "zcout123output.h"

#include <mpg123.h>
#include <out123.h>

namespace {

const int kChannels = 2;

QString problemOf(out123_handle* handle, const char* fallback)
{
    // With no error code recorded by libout123 the caller's fallback text is used instead.
    if (out123_errcode(handle) == OUT123_OK)
        return QString::fromLatin1(fallback);
    return QString::fromLocal8Bit(out123_strerror(handle));
}

}

ZcOut123Output* ZcOut123Output::open(const QByteArray& module, const QByteArray& device, long rate,
                                     QString* problem)
{
    out123_handle* handle = out123_new();
    if (!handle) {
        *problem = QStringLiteral("out of memory");
        return nullptr;
    }
    out123_param_int(handle, OUT123_ADD_FLAGS, OUT123_QUIET);
    // Empty names become null, which lets libout123 pick its default module and device.
    const int opened = out123_open(handle, module.isEmpty() ? nullptr : module.constData(),
                                   device.isEmpty() ? nullptr : device.constData());
    if (opened != OUT123_OK || out123_start(handle, rate, kChannels, MPG123_ENC_SIGNED_16) != OUT123_OK) {
        *problem = problemOf(handle, "no sound output");
        out123_del(handle);
        return nullptr;
    }
    return new ZcOut123Output(handle);
}

ZcOut123Output::ZcOut123Output(out123_struct* handle)
    : handle(handle)
{
}

ZcOut123Output::~ZcOut123Output()
{
    // What a failed output still holds is not waited for.
    if (failed)
        out123_drop(handle);
    out123_stop(handle);
    out123_close(handle);
    out123_del(handle);
}

size_t ZcOut123Output::play(void* data, size_t bytes)
{
    const size_t taken = out123_play(handle, data, bytes);
    // Sticky: once any write came up short the output stays marked failed.
    failed = failed || taken < bytes;
    return taken;
}

QString ZcOut123Output::problem() const
{
    // The empty fallback means problem may be empty when libout123 recorded no error.
    return problemOf(handle, "");
}
