#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine_parts.h"

namespace platform {

namespace {

// Files are read from the current directory, which DOS would have on drive C.
constexpr std::uint8_t currentDrive = 2;
constexpr std::uint8_t valueWithoutHook = 2;

// A fault waiting for its operation: it strikes when `remaining` reaches 1.
struct PendingFault {
    DeviceFault fault;
    std::uint32_t remaining = 1;
};

struct Files {
    DeviceErrorHook hook = nullptr;
    std::array<std::optional<PendingFault>, 3> injected{};
    std::uint8_t lastError = 0;
    // Set by a host without a disk: the files are these, not the current directory's.
    std::optional<std::vector<HeldFile>> held;
};

Files files;

std::optional<PendingFault>& injectedFor(FileOperation operation) {
    return files.injected[static_cast<std::size_t>(operation)];
}

// A failed operation: a device fault goes to the hook, whose answer becomes
// the error value; any other failure is ordinary.
void fail(std::optional<DeviceFault> fault) {
    if (!fault) {
        files.lastError = 0;
        return;
    }
    files.lastError = files.hook != nullptr ? files.hook(*fault) : valueWithoutHook;
}

void failWithOsError(int osError, FileOperation operation) {
    const int code = deviceFaultCode(osError, operation);
    if (code < 0) {
        fail(std::nullopt);
        return;
    }
    fail(DeviceFault{static_cast<std::uint8_t>(code), false, currentDrive});
}

// Counts this operation against an injected fault, if one is pending, and
// fails with the fault when its turn has come.
bool injectedFaultStrikes(FileOperation operation) {
    std::optional<PendingFault>& pending = injectedFor(operation);
    if (!pending) return false;
    if (pending->remaining > 1) {
        --pending->remaining;
        return false;
    }
    const DeviceFault fault = pending->fault;
    pending.reset();
    fail(fault);
    return true;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// DOS does not tell upper from lower case in file names: find the entry of
// the current directory whose name matches without regard to case.
std::optional<std::string> findIgnoringCase(const std::string& name) {
    DIR* directory = opendir(".");
    if (directory == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(directory)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(directory);
    return found;
}

// Without waiting: opening a named pipe for reading would wait for a writer
// for ever. Only regular files are read, so the flag is of no further use.
int openForReading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }

// The file of the current directory by that name, opened for reading: the
// stream, or none with errno set.
std::FILE* openOnDisk(const std::string& name) {
    int descriptor = openForReading(name);
    if (descriptor < 0 && errno == ENOENT) {
        if (std::optional<std::string> actual = findIgnoringCase(name)) descriptor = openForReading(*actual);
    }
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        errno = EISDIR;  // no regular file: an ordinary failure
        return nullptr;
    }
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* stream = fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int osError = errno;
        ::close(descriptor);
        errno = osError;
    }
    return stream;
}

// The held file by that name, opened for reading as a file of the disk would
// be: the stream, or none with errno set.
std::FILE* openHeld(const std::vector<HeldFile>& held, const std::string& name) {
    // The name as given, else the name without regard to case; of two
    // found alike, the later counts.
    const HeldFile* found = nullptr;
    const HeldFile* sameLetters = nullptr;
    for (const HeldFile& file : held) {
        if (file.name == name) found = &file;
        if (strcasecmp(file.name.c_str(), name.c_str()) == 0) sameLetters = &file;
    }
    if (found == nullptr) found = sameLetters;
    if (found == nullptr) {
        errno = ENOENT;
        return nullptr;
    }
    if (found->folder) {
        errno = EISDIR;
        return nullptr;
    }
    // An empty file still needs a buffer to point at.
    static std::uint8_t none = 0;
    std::uint8_t* bytes = found->bytes.empty() ? &none : const_cast<std::uint8_t*>(found->bytes.data());
    return fmemopen(bytes, found->bytes.size(), "rb");
}

}  // namespace

void FileCloser::operator()(std::FILE* file) const { std::fclose(file); }

void resetFiles() { files = Files{}; }

void holdFiles(std::vector<HeldFile> held) { files.held = std::move(held); }

void setDeviceErrorHook(DeviceErrorHook hook) { files.hook = hook; }

void injectDeviceFault(FileOperation operation, const DeviceFault& fault, std::uint32_t occurrence) {
    injectedFor(operation) = PendingFault{fault, occurrence > 0 ? occurrence : 1};
}

std::uint8_t lastFileError() { return files.lastError; }

int deviceFaultCode(int osError, FileOperation operation) {
    switch (osError) {
        case EROFS:
            return 0;  // write-protected disk
        case ENXIO:
        case ENODEV:
            return 1;  // unknown unit
        case ENOMEDIUM:
        case EBUSY:
            return 2;  // drive not ready
        case EMEDIUMTYPE:
            return 7;  // unknown media type
        case EBADMSG:
            return 4;  // data error
        case EIO:
            switch (operation) {
                case FileOperation::read:
                    return 11;  // read fault
                case FileOperation::seek:
                    return 6;  // seek error
                case FileOperation::open:
                    return 12;  // general failure
            }
            return 12;
        default:
            return -1;
    }
}

TextFile openTextFile(std::string_view name) {
    TextFile result;
    if (!isPlainName(name)) {
        fail(std::nullopt);
        return result;
    }
    if (injectedFaultStrikes(FileOperation::open)) return result;
    const std::string plainName(name);
    std::FILE* stream = files.held ? openHeld(*files.held, plainName) : openOnDisk(plainName);
    if (stream == nullptr) {
        failWithOsError(errno, FileOperation::open);
        return result;
    }
    result.file_.reset(stream);
    return result;
}

bool readLine(TextFile& file, std::span<char> buffer) {
    if (buffer.empty()) return false;
    buffer[0] = '\0';
    if (!file.isOpen()) {
        fail(std::nullopt);
        return false;
    }
    if (injectedFaultStrikes(FileOperation::read)) return false;
    std::FILE* stream = file.file_.get();
    std::size_t count = 0;
    while (count + 1 < buffer.size()) {
        int c = std::getc(stream);
        if (c == EOF) break;
        if (c == '\r') {
            // CR LF is one line end; a CR alone ends a line too, as files
            // saved with other systems' line ends have it, rather than
            // running every line of such a file into one.
            const int next = std::getc(stream);
            if (next != '\n' && next != EOF) std::ungetc(next, stream);
            c = '\n';
        }
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[count] = '\0';
    if (std::ferror(stream)) {
        const int osError = errno;
        std::clearerr(stream);
        failWithOsError(osError, FileOperation::read);
        return false;
    }
    if (std::feof(stream)) file.atEnd_ = true;
    return count > 0;
}

bool seekTo(TextFile& file, long offset) {
    if (!file.isOpen()) {
        fail(std::nullopt);
        return false;
    }
    if (injectedFaultStrikes(FileOperation::seek)) return false;
    if (std::fseek(file.file_.get(), offset, SEEK_SET) != 0) {
        failWithOsError(errno, FileOperation::seek);
        return false;
    }
    file.atEnd_ = false;
    return true;
}

bool atEnd(const TextFile& file) { return !file.isOpen() || file.atEnd_; }

void closeFile(TextFile& file) {
    file.file_.reset();
    file.atEnd_ = false;
}

}  // namespace platform
