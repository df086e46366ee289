/*
 * Wraps the POSIX file calls, turning failures into exceptions and carrying on with transfers that
 * were cut short. Replacing a file goes through a draft beside it: lock the folder, write and sync
 * the draft, rename it over the file, sync the folder. That order is what leaves either the old
 * file or the new one under the name, whenever the process stops.
 */
#include "runtime/files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime::files {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at the call, so errno is read before building the exception
// can change it.
[[noreturn]] void fail(const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string());
}

// ENOTDIR means that a part of the path is not a folder, so nothing can exist below it.
bool no_such_file(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// AT_EACCESS asks for the effective user, whose rights open() goes by; without it the real user
// would be checked.
bool allowed_or_missing(const fs::path& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 || no_such_file(errno);
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        // When a constructor throws, the destructor does not run, so a failed open is never
        // closed.
        if (descriptor_ < 0) fail(path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string read(std::size_t limit) const {
        std::string bytes(std::min(size(), limit), '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t count = ::read(descriptor_, &bytes[filled], bytes.size() - filled);
            // The file has shrunk since its size was taken; what was read so far is returned. An
            // interrupted call gives -1 instead and is tried again.
            if (count == 0) break;
            filled += transferred(count);
        }
        bytes.resize(filled);
        return bytes;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(transferred(::write(descriptor_, bytes.data(), bytes.size())));
    }

    /// Some file systems cannot sync, a folder least of all, and say so with EINVAL.
    void sync() const {
        if (fsync(descriptor_) != 0 && errno != EINVAL) fail(path_);
    }

    /// Held until the file is closed. A file system without locks goes without.
    void lock() const {
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) fail(path_);
    }

private:
    std::size_t size() const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) fail(path_);
        // Only a regular file's size tells how much there is to read, so folders and pipes are
        // refused.
        if (!S_ISREG(status.st_mode)) fail(path_, EINVAL);
        return status.st_size;
    }

    std::size_t transferred(ssize_t count) const {
        // An interrupted call counts as 0 bytes moved, which makes the loops in read() and write()
        // try again.
        if (count < 0 && errno != EINTR) fail(path_);
        return std::max<ssize_t>(count, 0);
    }

    fs::path path_;
    int descriptor_;
};

void write_new(const fs::path& file, std::string_view bytes) {
    // O_EXCL fails if the name is taken, even by a link, so replace() removes a leftover draft
    // first.
    const OpenFile output(file, O_WRONLY | O_CREAT | O_EXCL);
    output.write(bytes);
    // Without this sync before the rename, a power cut could leave the final name on contents that
    // never reached the disk.
    output.sync();
}

}  // namespace

std::optional<std::string> read(const fs::path& file, std::size_t limit) {
    if (missing(file)) return std::nullopt;
    // Without O_NONBLOCK, a pipe left under the file's name would never open.
    return OpenFile(file, O_RDONLY | O_NONBLOCK).read(limit);
}

void replace(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    // The draft's name is always the same, so that kills leave at most one. The lock keeps other processes off it.
    folder.lock();
    const fs::path draft = file.string() + ".tmp";
    unlink(draft.c_str());
    try {
        write_new(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        // A failed rename comes here too, since filesystem_error derives from system_error.
        unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, so it lasts through a power cut only once the folder
    // is synced.
    folder.sync();
}

fs::path set_aside(const fs::path& file, std::string_view suffix) {
    fs::path kept = file.string().append(suffix);
    // Looks at the link itself, so a link that points nowhere still counts as a name in use.
    for (int number = 2; fs::exists(fs::symlink_status(kept)); ++number) {
        kept = (file.string() + '.' + std::to_string(number)).append(suffix);
    }
    fs::rename(file, kept);
    return kept;
}

bool missing(const fs::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) != 0 && no_such_file(errno);
}

bool unreadable(const fs::path& file) {
    return !allowed_or_missing(file, R_OK);
}

bool accessible(const fs::path& file) {
    // The folder needs these rights because replace() creates its draft there and renames it.
    return allowed_or_missing(file, R_OK | W_OK) && allowed_or_missing(file.parent_path(), R_OK | W_OK | X_OK);
}

}  // namespace runtime::files
