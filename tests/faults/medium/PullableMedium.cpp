// A removable medium that can be pulled out in the middle of a write: a FUSE file system that passes every call
// through to a backing folder until the medium is pulled, and fails every call from then on.
//
//   pullable-medium BACKING MOUNT_POINT [--pull-after BYTES | --pull-at CALL] [--check]
//
// BYTES counts what was written since the start: the write that would go past it is the first to fail. CALL is fsync,
// rename or fsyncdir: the first such call fails. The program prints "mounted" once the medium is in, "renamed to PATH"
// for every rename, and "pulled after N bytes, in CALL of PATH" when it is pulled. SIGTERM or SIGINT unmounts it, which
// leaves the backing folder as the medium would be when it is put back. --check only tries whether a mount is possible.
//
// What a pulled USB stick does: its block device is gone, and every request for a block fails with EIO. The file
// system stays mounted until someone unmounts it, so the mount point does not go away: a lookup that has to read a
// folder gives EIO, not ENOENT, and so do reads, writes, fsync and the flush on close. Only what the kernel still holds
// in its caches can succeed for a while: a write into the page cache is lost later, which fsync reports, and a rename
// lasts only once the folder has been synced. Here the kernel is told to cache no names and no attributes, and every
// write goes through to this program, so every call after the pull is one that has to reach the device, and fails
// with EIO. That is the harshest honest case, and what a program meets sooner or later on a real stick as well; a pull
// in fsync or fsyncdir stands for the writes and the rename that the cache took and the stick never got. Once the
// desktop has unmounted the dead medium its mount point is gone, and its paths give ENOENT: a test has that by
// removing the folder.

#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

std::string backing;
long long budgetBytes = -1;
long long writtenBytes = 0;
std::string pullAt;
bool pulled = false;

void pull(const char *call, const char *path)
{
    pulled = true;
    std::printf("pulled after %lld bytes, in %s of %s\n", writtenBytes, call, path);
    std::fflush(stdout);
}

/// True when this call is the one that pulls the medium.
bool pullsAt(const char *call, const char *path)
{
    if (pulled || pullAt != call)
        return false;
    pull(call, path);
    return true;
}

std::string real(const char *path)
{
    return backing + path;
}

int result(int returned)
{
    return returned < 0 ? -errno : returned;
}

#define REFUSE_WHEN_PULLED                                                                                             \
    if (pulled)                                                                                                        \
    return -EIO

void *init(fuse_conn_info *, fuse_config *config)
{
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return nullptr;
}

int getattr(const char *path, struct stat *status, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(file ? fstat(int(file->fh), status) : lstat(real(path).c_str(), status));
}

int access(const char *path, int mask)
{
    REFUSE_WHEN_PULLED;
    return result(::access(real(path).c_str(), mask));
}

int readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    REFUSE_WHEN_PULLED;
    DIR *folder = opendir(real(path).c_str());
    if (!folder)
        return -errno;
    while (const dirent *entry = ::readdir(folder)) {
        struct stat status {
        };
        status.st_ino = entry->d_ino;
        status.st_mode = mode_t(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &status, 0, fuse_fill_dir_flags{}))
            break;
    }
    closedir(folder);
    return 0;
}

int mkdir(const char *path, mode_t mode)
{
    REFUSE_WHEN_PULLED;
    return result(::mkdir(real(path).c_str(), mode));
}

int unlink(const char *path)
{
    REFUSE_WHEN_PULLED;
    return result(::unlink(real(path).c_str()));
}

int rmdir(const char *path)
{
    REFUSE_WHEN_PULLED;
    return result(::rmdir(real(path).c_str()));
}

int rename(const char *from, const char *to, unsigned int flags)
{
    REFUSE_WHEN_PULLED;
    if (pullsAt("rename", from))
        return -EIO;
    const int renamed = result(renameat2(AT_FDCWD, real(from).c_str(), AT_FDCWD, real(to).c_str(), flags));
    if (renamed == 0)
        std::printf("renamed to %s\n", to);
    return renamed;
}

int chmod(const char *path, mode_t mode, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(file ? fchmod(int(file->fh), mode) : ::chmod(real(path).c_str(), mode));
}

int chown(const char *path, uid_t user, gid_t group, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(file ? fchown(int(file->fh), user, group) : lchown(real(path).c_str(), user, group));
}

int truncate(const char *path, off_t size, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(file ? ftruncate(int(file->fh), size) : ::truncate(real(path).c_str(), size));
}

int utimens(const char *path, const timespec times[2], fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(file ? futimens(int(file->fh), times) : utimensat(AT_FDCWD, real(path).c_str(), times, 0));
}

int create(const char *path, mode_t mode, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    const int descriptor = ::open(real(path).c_str(), file->flags, mode);
    file->fh = std::uint64_t(descriptor);
    return descriptor < 0 ? -errno : 0;
}

int open(const char *path, fuse_file_info *file)
{
    return create(path, 0, file);
}

int read(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(int(pread(int(file->fh), buffer, size, offset)));
}

int write(const char *path, const char *buffer, size_t size, off_t offset, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    if (budgetBytes >= 0 && writtenBytes + static_cast<long long>(size) > budgetBytes) {
        pull("write", path);
        return -EIO;
    }
    const ssize_t written = pwrite(int(file->fh), buffer, size, offset);
    if (written > 0)
        writtenBytes += written;
    return result(int(written));
}

int statfs(const char *path, struct statvfs *status)
{
    REFUSE_WHEN_PULLED;
    return result(statvfs(real(path).c_str(), status));
}

int flush(const char *, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    return result(close(dup(int(file->fh))));
}

/// Its outcome reaches no caller; the backing file is closed all the same.
int release(const char *, fuse_file_info *file)
{
    close(int(file->fh));
    return 0;
}

int fsync(const char *path, int dataOnly, fuse_file_info *file)
{
    REFUSE_WHEN_PULLED;
    if (pullsAt("fsync", path))
        return -EIO;
    return result(dataOnly ? fdatasync(int(file->fh)) : ::fsync(int(file->fh)));
}

int fsyncdir(const char *path, int, fuse_file_info *)
{
    REFUSE_WHEN_PULLED;
    if (pullsAt("fsyncdir", path))
        return -EIO;
    const int descriptor = ::open(real(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return -errno;
    const int synced = result(::fsync(descriptor));
    close(descriptor);
    return synced;
}

fuse_operations operations()
{
    fuse_operations all{};
    all.init = init;
    all.getattr = getattr;
    all.access = access;
    all.readdir = readdir;
    all.mkdir = mkdir;
    all.unlink = unlink;
    all.rmdir = rmdir;
    all.rename = rename;
    all.chmod = chmod;
    all.chown = chown;
    all.truncate = truncate;
    all.utimens = utimens;
    all.create = create;
    all.open = open;
    all.read = read;
    all.write = write;
    all.statfs = statfs;
    all.flush = flush;
    all.release = release;
    all.fsync = fsync;
    all.fsyncdir = fsyncdir;
    return all;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: pullable-medium BACKING MOUNT_POINT [--pull-after BYTES | --pull-at CALL] [--check]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return usage();
    backing = argv[1];
    const char *mountPoint = argv[2];
    bool checkOnly = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            checkOnly = true;
        else if (std::strcmp(argv[i], "--pull-after") == 0 && i + 1 < argc)
            budgetBytes = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--pull-at") == 0 && i + 1 < argc)
            pullAt = argv[++i];
        else
            return usage();
    }

    // Served by one thread, so that the count of bytes needs no lock.
    char *options[] = {argv[0], const_cast<char *>("-o"), const_cast<char *>("fsname=pullable-medium")};
    fuse_args args = FUSE_ARGS_INIT(3, options);
    const fuse_operations all = operations();
    fuse *medium = fuse_new(&args, &all, sizeof all, nullptr);
    if (!medium || fuse_mount(medium, mountPoint) != 0) {
        std::fprintf(stderr, "pullable-medium: cannot mount %s\n", mountPoint);
        return 1;
    }
    fuse_set_signal_handlers(fuse_get_session(medium));
    std::printf("mounted\n");
    std::fflush(stdout);
    const int served = checkOnly ? 0 : fuse_loop(medium);
    fuse_remove_signal_handlers(fuse_get_session(medium));
    fuse_unmount(medium);
    fuse_destroy(medium);
    return served == 0 ? 0 : 1;
}
