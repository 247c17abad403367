#include "platform/core/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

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
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content, const std::string& where) {
    std::size_t written = 0;
    while (true) {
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
            if (errno == EINTR) {
                continue;
            }
            LogError("write failed: " + where + ": " + ErrnoText());
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
}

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

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static unsigned counter = 0;
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return temporary;
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        LogError("cannot read file (missing or not a regular file): " + path.string());
        return std::nullopt;
    }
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
    if (in.bad()) {
        LogError("error while reading file: " + path.string());
        return std::nullopt;
    }
    return std::move(content).str();
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const std::string where = path.string();
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        LogError("cannot create temporary file for " + where + ": " + ErrnoText());
        return false;
    }
    const auto fail = [&temporary]() {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    if (!WriteAll(fd.get(), content, where)) {
        return fail();
    }
    if (::fsync(fd.get()) != 0) {
        LogError("cannot flush " + temporary.string() + ": " + ErrnoText());
        return fail();
    }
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
    if (folder.empty()) {
        folder = ".";
    }
    return SyncFolder(folder);
}

bool DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    const bool removed = std::filesystem::remove(path, error);
    if (error) {
        LogError("cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    return removed;
}

void SetAtomicWriteFaultForTesting(std::function<bool(std::size_t bytesWritten)> fault) {
    AtomicWriteFault() = std::move(fault);
}

}  // namespace platform
