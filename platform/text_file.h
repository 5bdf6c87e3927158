#pragma once
// Text files of the current directory, read as the DOS C library reads them
// in text mode, and the device-error hook that a fault on the medium calls.
// A host without a disk (the browser) holds the files in memory instead.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A device fault as the operating system reports it to the program.
struct DeviceFault {
    std::uint8_t code = 0;   // 0..15, the DOS critical-error code
    bool notDisk = false;    // the device is not a disk (a printer)
    std::uint8_t drive = 0;  // for disks: 0 = A, 1 = B, 2 = C, ...
};

// Called on a device fault during a file operation; returns the error value
// the failed operation reports. Without a hook the value is 2.
using DeviceErrorHook = std::uint8_t (*)(const DeviceFault& fault);
void setDeviceErrorHook(DeviceErrorHook hook);

enum class FileOperation : std::uint8_t { open, read, seek };

// Makes a later file operation of the given kind meet the fault, as a
// failing disk would: the next one, or the occurrence-th one from now (the
// operations before it succeed). A new injection for the same kind replaces
// a pending one. Used by hosts and tests to reach every error path.
void injectDeviceFault(FileOperation operation, const DeviceFault& fault, std::uint32_t occurrence = 1);

struct FileCloser {
    void operator()(std::FILE* file) const;
};

// An open text file. Moves, does not copy; closeFile (or destruction) closes it.
class TextFile {
public:
    TextFile() = default;
    bool isOpen() const { return file_ != nullptr; }

private:
    friend TextFile openTextFile(std::string_view name);
    friend bool readLine(TextFile&, std::span<char>);
    friend bool seekTo(TextFile&, long);
    friend bool atEnd(const TextFile&);
    friend void closeFile(TextFile&);
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool atEnd_ = false;
};

// A file a host without a disk holds for the program, under the name the
// program opens it by; a folder in a file's place is held without bytes.
struct HeldFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool folder = false;
};

// From now until the machine starts again, files are opened from these and
// no longer from the current directory: a held folder or a name held by
// none fails as on the disk. Of two held under one name, the later counts.
void holdFiles(std::vector<HeldFile> held);

// Opens a file of the current directory (or a held file) for reading. As on
// DOS, the name is matched without regard to case; names with a path are
// refused. Not open on failure.
TextFile openTextFile(std::string_view name);

// Reads one line as the C library's line read does in text mode: at most
// buffer.size() - 1 characters, up to and including the line end (a CR LF
// pair reads as one LF, and so does a CR alone), always zero-terminated.
// False when nothing could be read (end of file, a closed file or a device
// fault).
bool readLine(TextFile& file, std::span<char> buffer);

// Moves to a byte offset from the start of the file; clears the end state.
bool seekTo(TextFile& file, long offset);

// True once a read has met the end of the file.
bool atEnd(const TextFile& file);

void closeFile(TextFile& file);

// The error value of the last failed file operation: the device-error hook's
// answer after a device fault, 0 after an ordinary failure.
std::uint8_t lastFileError();

// DOS critical-error code for an operating-system error number on the given
// operation, or -1 when the error is an ordinary failure and no device fault.
int deviceFaultCode(int osError, FileOperation operation);

}  // namespace platform
