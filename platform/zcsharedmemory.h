#ifndef ZCSHAREDMEMORY_H
#define ZCSHAREDMEMORY_H

#include <QByteArray>
#include <QString>

#include <cstddef>

// A named block of memory shared between processes, guarded by a named mutex
// "<name>_MUTEX".
//
// Linux stand-in for a named file mapping and a named mutex:
// - the block is the POSIX shared-memory object "/<name>.<uid>.<tag>", mode
//   0600, where the tag is random per session and kept in the file
//   "shared-memory-tag" of the private runtime folder, so that another user
//   cannot take the name first; when he took it after seeing it in /dev/shm,
//   create (and claimName) put a new tag in that file and go on, a few times
//   at most; another user's object is never opened, used or removed; attach
//   also finds a block made under a tag this process used before; a block's
//   size is the object's size rounded up to the page size; a created block
//   reads as zeros, and every page of it is backed when create returns, so
//   that no later write can fault on a full /dev/shm;
// - the mutex is the file "<name>_MUTEX" in the runtime folder, created 0600
//   (never through a symbolic link) and taken with flock, so the kernel
//   releases it when its holder dies;
// - names containing '/' are refused.
// Unlike a Windows mutex, the lock is not recursive across objects: two
// objects of one process exclude each other like two processes do.
// Not thread-safe; use one object from one thread.
class ZcSharedMemory
{
public:
    explicit ZcSharedMemory(const wchar_t* name);
    ~ZcSharedMemory();

    ZcSharedMemory(const ZcSharedMemory&) = delete;
    ZcSharedMemory& operator=(const ZcSharedMemory&) = delete;

    // Opens the existing block and maps all of it. An attached object is
    // detached first. False when no block of that name exists, it is not ours,
    // or it cannot be mapped; the object is then detached.
    bool attach();
    // Attaches to an existing block (whatever its size) or creates one of
    // size bytes, mapped and zero-filled. A name another user took makes the
    // session take a new tag. The block's pages are reserved; when that fails
    // the block is removed. failure() tells why a create failed.
    bool create(int size);
    // Unlocks if locked, unmaps and closes; false when unmapping or closing
    // failed. The object can be attached again afterwards.
    bool detach();
    // Takes the mutex, waiting without a time limit; false when it cannot be
    // created or opened. A lock held by a process that died is taken over.
    // Calling it while this object holds the lock returns true at once.
    bool lock();
    // Releases the mutex; the object is unlocked afterwards in any case.
    bool unlock();

    // The mapped block, null when not attached.
    void* data() const { return m_data; }
    // Bytes available in the block; 0 when not attached.
    unsigned size() const { return m_size; }
    bool isLocked() const { return m_locked; }
    enum class ZeFailure {
        None,
        NoRoom, // /dev/shm had no room for the block's pages or its name
        Taken, // another user holds the name under every tag tried
        FolderNotPrivate, // the runtime folder was refused
        Other
    };
    // Why the last create failed; None after a create that succeeded.
    ZeFailure failure() const { return m_failure; }
    QString name() const;
    QString mutexName() const;

    // Removes the block's name from the system (Linux: Windows drops a mapping
    // with its last handle): the object this one last opened, else the name
    // under the session's tag; false when that is another user's. Mappings
    // that are open stay valid. The creator calls it when it ends.
    bool remove();

    // The folder where the blocks live as files.
    static QString folder();
    // The POSIX segment behind a name: per user and per runtime folder (the
    // session), so separate sessions of one user never share a block; empty
    // without a runtime folder.
    static QByteArray segmentName(const QString& name);
    // True when something of another user holds the name under the session's
    // tag, so that this user cannot create or attach it there.
    static bool takenByAnotherUser(const wchar_t* name);
    // While another user holds the name, the session takes a new tag. False
    // only when he holds it under every tag tried or no new tag could be kept.
    static bool claimName(const wchar_t* name);

private:
    bool attachSegment(const QByteArray& segment);
    // Holds the mapped object: its descriptor, view, size and name.
    void adopt(int fd, void* view, size_t bytes, const QByteArray& segment);

    enum { NameBuffer = 260, MutexNameBuffer = 266, NameLimit = 130, MutexNameLimit = 133 };

    wchar_t m_name[NameBuffer];
    wchar_t m_mutexName[MutexNameBuffer];
    int m_mapping = -1;
    int m_mutex = -1;
    void* m_data = nullptr;
    unsigned m_size = 0;
    bool m_locked = false;
    ZeFailure m_failure = ZeFailure::None;
    QByteArray m_segment; // the POSIX object last opened
};

#endif
