/* A file system that does not answer: every look-up of a name and every open
 * waits STUCKFS_SECONDS (default 60) before it answers, as a network share
 * that went away does. It holds the regular files of a source folder, read
 * at start. Also, for shares that answer otherwise:
 *   STUCKFS_READ_SECONDS  each read waits this long first (opens that answer,
 *                         reads that do not)
 *   STUCKFS_READ_MSECS    each read waits this many milliseconds first (a
 *                         share with slow requests)
 *   STUCKFS_READ_RATE     reads bring at most this many bytes a second (a
 *                         slow but steady share)
 *   STUCKFS_THREADS=1     requests are answered side by side, each after its
 *                         own wait, as a server with many threads does
 *   STUCKFS_WRITABLE=1    files may be made, emptied, written and removed (in
 *                         memory), each after the wait of a look-up or open
 *                         (a make once, in the look at what it made)
 *   STUCKFS_WRITE_SECONDS a create, or an open for writing, waits this long
 *                         more (a share that answers looks but makes slowly)
 *   STUCKFS_ROOT_SECONDS  a look at the root's attributes waits this long (a
 *                         server gone, as seen at its mount point)
 *
 *   stuckfs SOURCE MOUNTPOINT [fuse options]
 *
 * SIGTERM ends a wait at once and unmounts. */
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define MAX_FILES 16

struct file {
    char name[256];
    char* data;
    size_t size;
    mode_t mode;
};

static struct file files[MAX_FILES];
static int fileCount;
static int stuckSeconds = 60;
static int readSeconds;
static int readMsecs;
static long readRate;
static int writable;
static int writeSeconds;
static int rootSeconds;

static void sleep_for(long long nanoseconds)
{
    struct timespec left = {(time_t)(nanoseconds / 1000000000LL), (long)(nanoseconds % 1000000000LL)};
    /* A signal (the end of the test) cuts the wait short. */
    if (nanoseconds > 0)
        nanosleep(&left, NULL);
}

static void wait_a_while(void)
{
    sleep_for(stuckSeconds * 1000000000LL);
}

static struct file* find(const char* path)
{
    for (int i = 0; i < fileCount; ++i)
        if (path[0] == '/' && strcmp(files[i].name, path + 1) == 0)
            return &files[i];
    return NULL;
}

static int fs_getattr(const char* path, struct stat* st, struct fuse_file_info* fi)
{
    (void)fi;
    memset(st, 0, sizeof(*st));
    if (strcmp(path, "/") == 0) {
        sleep_for(rootSeconds * 1000000000LL);
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    wait_a_while();
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    st->st_mode = S_IFREG | file->mode;
    st->st_nlink = 1;
    st->st_size = (off_t)file->size;
    return 0;
}

static int fs_open(const char* path, struct fuse_file_info* fi)
{
    wait_a_while();
    if (!find(path))
        return -ENOENT;
    if ((fi->flags & O_ACCMODE) != O_RDONLY && !writable)
        return -EACCES;
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        sleep_for(writeSeconds * 1000000000LL);
    return 0;
}

static int fs_create(const char* path, mode_t mode, struct fuse_file_info* fi)
{
    (void)fi;
    /* No wait of its own: the answer to a make waits in the look at what was
     * made (getattr), so a make is one request that waits once. */
    if (!writable)
        return -EACCES;
    sleep_for(writeSeconds * 1000000000LL);
    if (find(path))
        return -EEXIST;
    if (fileCount >= MAX_FILES || strchr(path + 1, '/') || strlen(path + 1) >= sizeof(files[0].name))
        return -ENOSPC;
    struct file* file = &files[fileCount++];
    strcpy(file->name, path + 1);
    file->data = malloc(1);
    file->size = 0;
    file->mode = mode & 0777;
    return 0;
}

static int resize(struct file* file, size_t size)
{
    char* data = realloc(file->data, size ? size : 1);
    if (!data)
        return -ENOSPC;
    if (size > file->size)
        memset(data + file->size, 0, size - file->size);
    file->data = data;
    file->size = size;
    return 0;
}

static int fs_truncate(const char* path, off_t size, struct fuse_file_info* fi)
{
    (void)fi;
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    if (!writable)
        return -EACCES;
    return resize(file, (size_t)size);
}

static int fs_unlink(const char* path)
{
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    if (!writable)
        return -EACCES;
    free(file->data);
    *file = files[--fileCount];
    return 0;
}

static int fs_write(const char* path, const char* buf, size_t size, off_t offset, struct fuse_file_info* fi)
{
    (void)fi;
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    if (!writable)
        return -EACCES;
    if ((size_t)offset + size > file->size && resize(file, (size_t)offset + size) != 0)
        return -ENOSPC;
    memcpy(file->data + offset, buf, size);
    return (int)size;
}

static int fs_read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi)
{
    (void)fi;
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    sleep_for(readSeconds * 1000000000LL + readMsecs * 1000000LL);
    if ((size_t)offset >= file->size)
        return 0;
    if (size > file->size - (size_t)offset)
        size = file->size - (size_t)offset;
    if (readRate > 0)
        sleep_for((long long)size * 1000000000LL / readRate);
    memcpy(buf, file->data + offset, size);
    return (int)size;
}

static int fs_readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* fi,
                      enum fuse_readdir_flags flags)
{
    (void)offset;
    (void)fi;
    (void)flags;
    if (strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buf, ".", NULL, 0, 0);
    fill(buf, "..", NULL, 0, 0);
    for (int i = 0; i < fileCount; ++i)
        fill(buf, files[i].name, NULL, 0, 0);
    return 0;
}

/* A removed file goes at once, even while its release is on the way (no
 * hidden rename, which this file system does not have). */
static void* fs_init(struct fuse_conn_info* conn, struct fuse_config* cfg)
{
    (void)conn;
    cfg->hard_remove = 1;
    return NULL;
}

static const struct fuse_operations operations = {
    .init = fs_init,
    .getattr = fs_getattr,
    .open = fs_open,
    .read = fs_read,
    .create = fs_create,
    .truncate = fs_truncate,
    .unlink = fs_unlink,
    .write = fs_write,
    .readdir = fs_readdir,
};

static void load(const char* folder)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return;
    struct dirent* entry;
    while ((entry = readdir(dir)) && fileCount < MAX_FILES) {
        char path[4096];
        snprintf(path, sizeof(path), "%s/%s", folder, entry->d_name);
        struct stat st;
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || strlen(entry->d_name) >= sizeof(files[0].name))
            continue;
        FILE* in = fopen(path, "rb");
        if (!in)
            continue;
        struct file* file = &files[fileCount];
        file->data = malloc(st.st_size ? (size_t)st.st_size : 1);
        file->size = fread(file->data, 1, (size_t)st.st_size, in);
        file->mode = (st.st_mode & 0111) ? 0755 : 0644;
        fclose(in);
        strcpy(file->name, entry->d_name);
        ++fileCount;
    }
    closedir(dir);
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s SOURCE MOUNTPOINT [fuse options]\n", argv[0]);
        return 2;
    }
    const char* seconds = getenv("STUCKFS_SECONDS");
    if (seconds && atoi(seconds) >= 0)
        stuckSeconds = atoi(seconds);
    const char* reads = getenv("STUCKFS_READ_SECONDS");
    if (reads && atoi(reads) > 0)
        readSeconds = atoi(reads);
    const char* readWait = getenv("STUCKFS_READ_MSECS");
    if (readWait && atoi(readWait) > 0)
        readMsecs = atoi(readWait);
    const char* rate = getenv("STUCKFS_READ_RATE");
    if (rate && atol(rate) > 0)
        readRate = atol(rate);
    const char* writes = getenv("STUCKFS_WRITABLE");
    writable = writes && atoi(writes) > 0;
    const char* writeWait = getenv("STUCKFS_WRITE_SECONDS");
    if (writeWait && atoi(writeWait) > 0)
        writeSeconds = atoi(writeWait);
    const char* root = getenv("STUCKFS_ROOT_SECONDS");
    if (root && atoi(root) > 0)
        rootSeconds = atoi(root);
    const char* threads = getenv("STUCKFS_THREADS");
    const int sideBySide = threads && atoi(threads) > 0;
    load(argv[1]);
    /* fuse_main sees: program, mount point, foreground, one thread (unless side
     * by side), the rest. */
    char* args[64];
    int count = 0;
    args[count++] = argv[0];
    args[count++] = argv[2];
    args[count++] = "-f";
    if (!sideBySide)
        args[count++] = "-s";
    for (int i = 3; i < argc && count < 63; ++i)
        args[count++] = argv[i];
    args[count] = NULL;
    return fuse_main(count, args, &operations, NULL);
}
