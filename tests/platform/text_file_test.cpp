/*
 * Checks reading text files. openTextFile finds a file by a name matched without regard to case.
 * readLine hands out one line at a time and turns CR LF or a lone CR into a line feed, while atEnd
 * and seekTo track and move the byte position. Ordinary operating-system failures leave
 * lastFileError at 0. Faults set up with injectDeviceFault call the hook given to
 * setDeviceErrorHook, leave its answer (1 here) in lastFileError and strike once. holdFiles stands
 * in for the directory until startMachine runs again, and deviceFaultCode maps errno values to
 * fault codes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/test_host.h"

using namespace platform;

namespace {

class TextFileTest : public ::testing::Test {
protected:
    // Binary mode writes the CR and LF bytes exactly as given.
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::FILE* file = std::fopen(name.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    static std::string line(TextFile& file, std::size_t capacity) {
        std::string buffer(capacity, '#');
        if (!readLine(file, buffer)) return "<none>";
        return buffer.c_str();
    }

    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory directory{"files"};
};

TEST_F(TextFileTest, ReadsLinesWithCrLfAsOneLineFeed) {
    // The line ends are CR LF, LF, CR and CR LF in turn. Each becomes one "\n", and "last" has
    // none.
    writeFile("a.txt", "one\r\ntwo\nthree\rfour\r\nlast");
    TextFile file = openTextFile("a.txt");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(line(file, 100), "one\n");
    EXPECT_EQ(line(file, 100), "two\n");
    EXPECT_EQ(line(file, 100), "three\n");  // a lone CR ends a line too
    EXPECT_EQ(line(file, 100), "four\n");
    // Reading "four\n" does not meet the end. atEnd turns true only after the read that returns
    // "last".
    EXPECT_FALSE(atEnd(file));
    EXPECT_EQ(line(file, 100), "last");
    EXPECT_TRUE(atEnd(file));
    EXPECT_EQ(line(file, 100), "<none>");
    closeFile(file);
    EXPECT_FALSE(file.isOpen());
}

// With capacity 4, a piece holds at most 3 bytes plus the terminator, so "abcdefgh\n" comes out as
// "abc", "def" and "gh\n".
TEST_F(TextFileTest, ALongLineIsReadInPiecesOfAtMostCapacityLessOne) {
    writeFile("a.txt", "abcdefgh\n");
    TextFile file = openTextFile("a.txt");
    EXPECT_EQ(line(file, 4), "abc");
    EXPECT_EQ(line(file, 4), "def");
    EXPECT_EQ(line(file, 4), "gh\n");
    EXPECT_FALSE(atEnd(file));  // the line end was read, the end not yet met
    EXPECT_EQ(line(file, 4), "<none>");
    EXPECT_TRUE(atEnd(file));
}

TEST_F(TextFileTest, SeekGoesToAByteOffsetAndClearsTheEnd) {
    writeFile("a.txt", "0123456789\r\nABCDEFGHIJ\r\n");
    TextFile file = openTextFile("a.txt");
    // Offset 12 is the first byte after the ten digits and their CR LF.
    ASSERT_TRUE(seekTo(file, 12));
    EXPECT_EQ(line(file, 12), "ABCDEFGHIJ\n");
    EXPECT_EQ(line(file, 12), "<none>");
    EXPECT_TRUE(atEnd(file));
    ASSERT_TRUE(seekTo(file, 0));
    EXPECT_FALSE(atEnd(file));
    EXPECT_EQ(line(file, 12), "0123456789\n");
    // The seek itself succeeds; the read that follows returns false.
    ASSERT_TRUE(seekTo(file, 5000));  // past the end: the next read finds nothing
    EXPECT_EQ(line(file, 12), "<none>");
}

TEST_F(TextFileTest, NamesMatchWithoutRegardToCase) {
    writeFile("VZORCEUS.NDX", "x\n");
    TextFile file = openTextFile("vzorceus.ndx");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(line(file, 10), "x\n");
}

TEST_F(TextFileTest, OrdinaryFailuresReportNoDeviceFault) {
    // A directory under a data file's name must fail as an ordinary open. So must a name leading
    // up out of the directory, an empty name and an absolute path, and none of them calls the
    // hook.
    std::filesystem::create_directory("prvkyus.dat");
    // Static, so the lambda can reach it without a capture.
    static int hookCalls = 0;
    setDeviceErrorHook([](const DeviceFault&) -> std::uint8_t {
        ++hookCalls;
        return 1;
    });
    for (const char* name : {"missing.dat", "prvkyus.dat", "../a.txt", "", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(openTextFile(name).isOpen());
        EXPECT_EQ(lastFileError(), 0);
    }
    EXPECT_EQ(hookCalls, 0);
}

TEST_F(TextFileTest, InjectedFaultsCallTheHookAndFailTheOperation) {
    writeFile("a.txt", "line\n");
    static DeviceFault seen;
    setDeviceErrorHook([](const DeviceFault& fault) -> std::uint8_t {
        seen = fault;
        return 1;
    });
    // The fault's fields are code, notDisk and drive, as the checks of seen.code, seen.notDisk and
    // seen.drive show.
    injectDeviceFault(FileOperation::open, {2, false, 1});
    EXPECT_FALSE(openTextFile("a.txt").isOpen());
    EXPECT_EQ(seen.code, 2);
    EXPECT_EQ(seen.drive, 1);
    // lastFileError holds the hook's answer, 1.
    EXPECT_EQ(lastFileError(), 1);

    TextFile file = openTextFile("a.txt");  // the fault struck once only
    ASSERT_TRUE(file.isOpen());
    injectDeviceFault(FileOperation::read, {11, false, 2});
    std::array<char, 10> buffer{};
    // A failed read leaves an empty string in the buffer, not leftover bytes.
    EXPECT_FALSE(readLine(file, buffer));
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(seen.code, 11);
    injectDeviceFault(FileOperation::seek, {9, true, 0});
    EXPECT_FALSE(seekTo(file, 0));
    EXPECT_TRUE(seen.notDisk);
    // The seek fault has struck once and is gone, so this seek and the read after it work.
    EXPECT_TRUE(seekTo(file, 0));
    EXPECT_EQ(line(file, 10), "line\n");
}

TEST_F(TextFileTest, AnInjectedFaultCanWaitForTheNthOperationOfItsKind) {
    writeFile("a.txt", "1\n2\n3\n4\n");
    TextFile file = openTextFile("a.txt");
    // Only reads count toward the third occurrence. The seek below does not advance the count, two
    // reads succeed, and the third returns false with lastFileError 2.
    injectDeviceFault(FileOperation::read, {11, false, 2}, 3);
    EXPECT_TRUE(seekTo(file, 0));  // other kinds of operation do not count
    EXPECT_EQ(line(file, 10), "1\n");
    EXPECT_EQ(line(file, 10), "2\n");
    EXPECT_EQ(line(file, 10), "<none>");
    EXPECT_EQ(lastFileError(), 2);
    // The failed read consumed nothing, so "3\n" is still next.
    EXPECT_EQ(line(file, 10), "3\n");  // struck once, then gone

    // A new injection replaces the pending one; occurrence 0 counts as the next.
    injectDeviceFault(FileOperation::seek, {6, false, 2}, 5);
    // Occurrence 0 strikes the very next seek. The earlier injection for the fifth seek is
    // replaced, so the seek after it succeeds.
    injectDeviceFault(FileOperation::seek, {6, false, 2}, 0);
    EXPECT_FALSE(seekTo(file, 0));
    EXPECT_TRUE(seekTo(file, 0));
}

TEST_F(TextFileTest, WithoutAHookAFaultReportsTwo) {
    writeFile("a.txt", "line\n");
    injectDeviceFault(FileOperation::open, {12, false, 2});
    EXPECT_FALSE(openTextFile("a.txt").isOpen());
    // With no hook to answer, the failed open leaves 2 in lastFileError.
    EXPECT_EQ(lastFileError(), 2);
}

// A host without a disk holds the files: they are read as files of the disk
// are, and the current directory is no longer looked at, until the machine
// starts again.
TEST_F(TextFileTest, HeldFilesTakeThePlaceOfTheCurrentDirectory) {
    writeFile("prvkyus.dat", "on the disk\n");
    writeFile("only-on-disk.dat", "x\n");
    // Where two entries share a name, compared without regard to case, the later one wins.
    // empty.dat is an empty file, and folder.dat, with its third field true, cannot be opened as a
    // file.
    holdFiles({{"prvkyus.dat", {'o', 'l', 'd', '\n'}},
               {"Vzorceus.Ndx", {'o', 'l', 'd', '\n'}},
               {"VZORCEUS.NDX", {'a', '\r', '\n', 'b'}},
               {"prvkyus.dat", {'n', 'e', 'w', '\r', 'x', '\n'}},
               {"empty.dat", {}},
               {"folder.dat", {}, true}});

    TextFile file = openTextFile("prvkyus.dat");
    EXPECT_EQ(line(file, 10), "new\n");  // the later of two under one name
    EXPECT_EQ(line(file, 10), "x\n");
    EXPECT_EQ(line(file, 10), "<none>");
    EXPECT_TRUE(atEnd(file));
    // Offset 2 in "new\rx\n" is the 'w', and the lone CR that follows it becomes "\n".
    ASSERT_TRUE(seekTo(file, 2));
    EXPECT_EQ(line(file, 10), "w\n");

    TextFile index = openTextFile("vzorceus.ndx");  // without regard to case, the later of two
    EXPECT_EQ(line(index, 10), "a\n");
    EXPECT_EQ(line(index, 10), "b");

    TextFile empty = openTextFile("empty.dat");
    ASSERT_TRUE(empty.isOpen());
    EXPECT_EQ(line(empty, 10), "<none>");
    EXPECT_TRUE(atEnd(empty));

    // While files are held, the real directory is not looked at. only-on-disk.dat fails though it
    // exists, a name leading up out of the directory finds nothing, and neither counts as a device
    // fault.
    for (const char* name : {"folder.dat", "only-on-disk.dat", "../prvkyus.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(openTextFile(name).isOpen());
        EXPECT_EQ(lastFileError(), 0);
    }
    injectDeviceFault(FileOperation::open, {2, false, 2});  // faults strike held files too
    EXPECT_FALSE(openTextFile("prvkyus.dat").isOpen());
    EXPECT_EQ(lastFileError(), 2);

    // Starting the machine again drops the held files, so the copy on disk is read.
    startMachine({}, machine.host);
    TextFile onDisk = openTextFile("prvkyus.dat");
    EXPECT_EQ(line(onDisk, 20), "on the disk\n");
}

TEST(DeviceFaultCode, MapsOperatingSystemErrors) {
    struct Case {
        int error;
        FileOperation operation;
        int code;
    };
    // The code depends on the operation as well as on errno: EIO gives 11 for a read, 6 for a seek
    // and 12 for an open. ENOENT, EACCES and EISDIR give -1 instead of a fault code.
    const Case cases[] = {
        {EROFS, FileOperation::open, 0},       {ENXIO, FileOperation::open, 1},   {ENOMEDIUM, FileOperation::open, 2},
        {EMEDIUMTYPE, FileOperation::read, 7}, {EIO, FileOperation::read, 11},    {EIO, FileOperation::seek, 6},
        {EIO, FileOperation::open, 12},        {ENOENT, FileOperation::open, -1}, {EACCES, FileOperation::open, -1},
        {EISDIR, FileOperation::read, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(deviceFaultCode(c.error, c.operation), c.code);
    }
}

}  // namespace
