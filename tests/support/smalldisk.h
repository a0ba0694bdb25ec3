#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QString>
#include <QStringList>

// Small, full and read-only disks for tests, inside the private HOME only;
// small and full ones also over /dev/shm (SharedMemory), and an empty /tmp,
// where unmounting takes away only what was mounted here.
// A test program that uses these enters a mount namespace of its own before
// main (and before any thread), with nothing shared back to the machine; the
// programs it starts share it. Mounts go with the test's process. Making one
// needs the right to mount (root in CI); without it every call fails and
// unavailable() says why, for QSKIP.
namespace SmallDisk {

const char SharedMemory[] = "/dev/shm";
const char Temporary[] = "/tmp";

// Empty when disks can be made here, else why not.
QString unavailable();
// Mounts an empty tmpfs of `bytes` over `folder` (made when missing); with
// `names`, it holds at most that many files and folders.
bool mount(const QString& folder, qint64 bytes, int names = 0);
// Fills the disk of `folder` with the file "<folder>/filler" until only
// `leaveBytes` (whole pages) are free.
bool fill(const QString& folder, qint64 leaveBytes = 0);
// Fills the disk's names instead: empty files in the folder "<folder>/filler"
// until no new name can be made, however many bytes are free.
bool fillNames(const QString& folder);
// Removes the filler again, either kind.
bool release(const QString& folder);
// Lays a read-only view of `folder` over itself; writable() takes it away.
bool readOnly(const QString& folder);
bool writable(const QString& folder);
// Lays a view of `folder` where nothing may run (noexec) over itself;
// unmount() takes it away.
bool noExec(const QString& folder);
// Lays a tmpfs over /tmp (Temporary), open to every user as the machine's
// is, with every folder of the machine's /tmp but `name` bound back at its
// path. unmount(Temporary) takes it away.
bool temporaryFolderWithout(const QString& name);
// Unmounts what lies over `folder`.
bool unmount(const QString& folder);
// Every name in `folder`, hidden ones too: what is left on a disk.
QStringList entries(const QString& folder);

// Takes away everything mounted over the folder when it goes.
class Scope
{
public:
    explicit Scope(const QString& folder) : m_folder(folder) {}
    ~Scope()
    {
        while (unmount(m_folder)) {
        }
    }

private:
    QString m_folder;
};

}

// Skips the test where no disk can be made.
#define SKIP_WITHOUT_SMALL_DISK()                                                                                      \
    do {                                                                                                               \
        if (!SmallDisk::unavailable().isEmpty())                                                                       \
            QSKIP(qPrintable("no small disk: " + SmallDisk::unavailable()));                                           \
    } while (false)

#endif
