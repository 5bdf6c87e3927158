/*
 * Writes a buffer as a whole file with POSIX calls. Failure is returned as a message naming the
 * file and the reason, and the partial file is removed.
 */
#include "host/pictures/file_bytes.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pictures {

namespace {

// Writes all of `bytes`, through short writes and interruptions; errno set when false.
bool writeAll(int file, const std::uint8_t* bytes, std::size_t size) {
    // A write interrupted by a signal is retried. A write that makes no progress ends the loop as
    // a failure instead of spinning.
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string writeFileBytes(const std::string& path, const void* bytes, std::size_t size, Existing existing) {
    // There is no O_TRUNC; the old contents are overwritten in place and cut to length below. With
    // keep, O_EXCL makes an existing file an error.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (existing == Existing::keep ? O_EXCL : 0);
    const int file = ::open(path.c_str(), flags, 0666);
    if (file < 0) return "cannot write " + path + ": " + std::strerror(errno);
    const bool written = writeAll(file, static_cast<const std::uint8_t*>(bytes), size) &&
                         ::ftruncate(file, static_cast<off_t>(size)) == 0;
    // The write's errno is saved before close can overwrite it.
    const int writeError = errno;
    if (::close(file) != 0 || !written) {
        // If the bytes were written, the failure came from close and its errno is reported;
        // otherwise the saved write error is.
        const int error = written ? errno : writeError;
        ::unlink(path.c_str());  // no half-written file is left behind
        return "cannot write " + path + ": " + std::strerror(error);
    }
    return "";
}

}  // namespace pictures
