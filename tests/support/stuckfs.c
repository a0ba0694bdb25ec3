/* A file system that does not answer: every look-up of a name and every open
 * waits STUCKFS_SECONDS (default 60) before it answers, as a network share
 * that went away does. It holds the regular files of a source folder, read
 * at start.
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
};

static struct file files[MAX_FILES];
static int fileCount;
static int stuckSeconds = 60;

static void wait_a_while(void)
{
    struct timespec left = {stuckSeconds, 0};
    /* A signal (the end of the test) cuts the wait short. */
    nanosleep(&left, NULL);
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
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    wait_a_while();
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    st->st_mode = S_IFREG | 0644;
    st->st_nlink = 1;
    st->st_size = (off_t)file->size;
    return 0;
}

static int fs_open(const char* path, struct fuse_file_info* fi)
{
    wait_a_while();
    if (!find(path))
        return -ENOENT;
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EACCES;
    return 0;
}

static int fs_read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi)
{
    (void)fi;
    struct file* file = find(path);
    if (!file)
        return -ENOENT;
    if ((size_t)offset >= file->size)
        return 0;
    if (size > file->size - (size_t)offset)
        size = file->size - (size_t)offset;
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

static const struct fuse_operations operations = {
    .getattr = fs_getattr,
    .open = fs_open,
    .read = fs_read,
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
    if (seconds && atoi(seconds) > 0)
        stuckSeconds = atoi(seconds);
    load(argv[1]);
    /* fuse_main sees: program, mount point, foreground, one thread, the rest. */
    char* args[64];
    int count = 0;
    args[count++] = argv[0];
    args[count++] = argv[2];
    args[count++] = "-f";
    args[count++] = "-s";
    for (int i = 3; i < argc && count < 63; ++i)
        args[count++] = argv[i];
    args[count] = NULL;
    return fuse_main(count, args, &operations, NULL);
}
