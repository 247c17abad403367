/*
 * Reads whole text files and replaces them so that a reader finds either the old content or the
 * new. A write goes to a temporary file beside the target, is flushed and closed, and is then
 * renamed over the target, after which the folder is flushed too. A process killed midway leaves
 * its temporary behind; the writer's pid in the name lets RemoveStaleTemporaryFiles tell such
 * leftovers from writes still running. One mutex guards both the names being written and the list
 * of files already reported as unwritable.
 */
#include "platform/core/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

// An empty function means no fault is injected.
std::function<bool(std::size_t)>& AtomicWriteFault() {
    static std::function<bool(std::size_t)> fault;
    return fault;
}

bool FaultAt(std::size_t bytesWritten) {
    const auto& fault = AtomicWriteFault();
    return fault && fault(bytesWritten);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
  public:
    // Takes ownership of fd. The -1 of a failed open is accepted and makes Close do nothing.
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] bool valid() const noexcept { return fd_ >= 0; }
    // Returns false when close() reports an error (which can mean lost data).
    bool Close() noexcept {
        if (fd_ < 0) {
            return true;
        }
        // The member is set to -1 first, so the destructor cannot close the same number again
        // after it may have been reused for another file.
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content, const std::string& where) {
    std::size_t written = 0;
    while (true) {
        // Asked before the completion test, so a fault can strike at 0 bytes and also once
        // everything is written. Content of two and a half chunks, written without short writes,
        // is checked at 0, 1, 2 and 2.5 chunks; empty content is checked once, at 0.
        if (FaultAt(written)) {
            LogError("write failed (injected fault) after " + std::to_string(written) +
                     " bytes: " + where);
            return false;
        }
        if (written == content.size()) {
            return true;
        }
        const std::size_t chunk = std::min(kAtomicWriteChunkBytes, content.size() - written);
        const ssize_t result = ::write(fd, content.data() + written, chunk);
        if (result < 0) {
            // A signal interrupted the call before any byte was written, so the same chunk is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            LogError("write failed: " + where + ": " + ErrnoText());
            return false;
        }
        // write() may take fewer bytes than asked; the next pass continues from what was really
        // written.
        written += static_cast<std::size_t>(result);
    }
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own fsync
// for the new name to survive a crash.
bool SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        LogError("cannot open folder to flush it: " + folder.string() + ": " + ErrnoText());
        return false;
    }
    if (::fsync(fd.get()) != 0) {
        LogError("cannot flush folder: " + folder.string() + ": " + ErrnoText());
        return false;
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// In process 4321 the first save of "prefs.txt" uses "prefs.txt.tmp-4321-1". The temporary shares
// the target's folder because rename() cannot cross file systems. WriterOfTemporary parses this
// form, so the two must change together.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static unsigned counter = 0;
    std::filesystem::path temporary = path;
    temporary +=
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return temporary;
}

// This process's temporaries being written now, so that a sweep spares them.
struct WritesInFlight {
    std::mutex mutex;
    std::set<std::string> names;
};
WritesInFlight& InFlight() {
    static WritesInFlight writes;
    return writes;
}

// Lists a temporary under InFlight() for as long as it exists.
class InFlightEntry {
  public:
    // Keeps only the file name, without the folder, since that is what the sweep looks up.
    explicit InFlightEntry(const std::filesystem::path& temporary)
        : name_(temporary.filename().string()) {
        const std::lock_guard lock(InFlight().mutex);
        InFlight().names.insert(name_);
    }
    ~InFlightEntry() {
        const std::lock_guard lock(InFlight().mutex);
        InFlight().names.erase(name_);
    }
    InFlightEntry(const InFlightEntry&) = delete;
    InFlightEntry& operator=(const InFlightEntry&) = delete;

  private:
    std::string name_;
};

// The writer's pid of a name "<name>.tmp-<pid>-<n>", or 0 for any other name.
pid_t WriterOfTemporary(std::string_view name) {
    // The last mark counts, so "a.tmp-1-2.tmp-30-4" yields 30. For "prefs.txt.tmp-4321-7" the rest
    // is "4321-7", the dash is at 4 and the result is 4321.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) {
        return 0;
    }
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = rest.find('-');
    const auto allDigits = [](std::string_view digits) {
        // Nine digits give at most 999,999,999, which fits a 32-bit integer, so the std::stol
        // below can neither overflow nor throw.
        return !digits.empty() && digits.size() <= 9 &&
               std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1))) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool IsStaleTemporary(const std::string& name, pid_t writer) {
    if (writer == ::getpid()) {
        // Ours only when listed; otherwise an earlier process that had the same pid left it.
        const std::lock_guard lock(InFlight().mutex);
        return !InFlight().names.contains(name);
    }
    // Signal 0 delivers nothing and only tests whether the pid exists. ESRCH means it does not;
    // EPERM means it runs under another user, so its file is kept.
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

// Files that could not be written for want of rights: said once, until a write works again,
// so that a read-only data folder gives one line rather than one per save.
std::set<std::string>& UnwritableFiles() {
    static std::set<std::string> files;
    return files;
}

void ReportUnwritable(const std::filesystem::path& path) {
    // Copied at once, because the calls below may overwrite errno.
    const int error = errno;
    const bool lacksRights = error == EACCES || error == EROFS || error == EPERM;
    if (lacksRights) {
        const std::lock_guard lock(InFlight().mutex);
        // A failed insert means this file was already reported. Errors other than missing rights,
        // such as a full disk, skip this block and are logged each time.
        if (!UnwritableFiles().insert(path.string()).second) {
            return;
        }
    }
    LogError("cannot create temporary file for " + path.string() + ": " + std::strerror(error) +
             (lacksRights ? "; later saves of it fail without a message until one works" : ""));
}

void NoteWritable(const std::filesystem::path& path) {
    const std::lock_guard lock(InFlight().mutex);
    UnwritableFiles().erase(path.string());
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    // Missing files, folders and failed lookups all give false, without a message.
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        LogError("cannot read file (missing or not a regular file): " + path.string());
        return std::nullopt;
    }
    // Checked before any content is loaded; a file of exactly maxBytes is still accepted.
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size > maxBytes) {
        LogError("refused to read " + path.string() + ": " + std::to_string(size) +
                 " bytes, more than the " + std::to_string(maxBytes) + " allowed");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("cannot open file for reading: " + path.string());
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // The input stream is tested, not content: copying an empty file sets the fail bit on content,
    // yet an empty string is the right result.
    if (in.bad()) {
        LogError("error while reading file: " + path.string());
        return std::nullopt;
    }
    return std::move(content).str();
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const std::string where = path.string();
    // O_EXCL makes the open fail if the name already exists, so another write's file is never
    // reused. The process's umask narrows the 0666 mode.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        ReportUnwritable(path);
        return false;
    }
    NoteWritable(path);
    const InFlightEntry inFlight(temporary);
    // Used only until the rename succeeds, so the target still has its old content. A removal
    // error is ignored, as the real cause is already logged.
    const auto fail = [&temporary]() {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    if (!WriteAll(fd.get(), content, where)) {
        return fail();
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an empty or partial file.
    if (::fsync(fd.get()) != 0) {
        LogError("cannot flush " + temporary.string() + ": " + ErrnoText());
        return fail();
    }
    // Closed by hand because the destructor would drop the error.
    if (!fd.Close()) {
        LogError("cannot close " + temporary.string() + ": " + ErrnoText());
        return fail();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        LogError("cannot rename temporary file over " + where + ": " + ErrnoText());
        return fail();
    }
    // The new content is in place; a failed folder flush only weakens durability.
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "prefs.txt" has no parent path, and an empty path cannot be opened.
    if (folder.empty()) {
        folder = ".";
    }
    // A false from here comes after the rename, so callers cannot take false as proof that the old
    // content is still there.
    return SyncFolder(folder);
}

std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code error;
    // If the folder cannot be opened, the iterator equals the end and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = WriterOfTemporary(name);
        std::error_code ignored;
        // The pid test comes first because kill() would take 0 as the caller's own process group.
        // Only files really removed are counted.
        if (writer > 0 && entry.is_regular_file(ignored) && IsStaleTemporary(name, writer) &&
            std::filesystem::remove(entry.path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

bool DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    const bool removed = std::filesystem::remove(path, error);
    if (error) {
        LogError("cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    // False without a message means there was nothing to delete; a real failure was logged above.
    return removed;
}

// An empty function switches the fault off again.
void SetAtomicWriteFaultForTesting(std::function<bool(std::size_t bytesWritten)> fault) {
    AtomicWriteFault() = std::move(fault);
}

}  // namespace platform
