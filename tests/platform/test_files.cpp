/*
 * Exercises the platform file layer against a real host folder: text writers and readers, binary
 * files, copying, deleting, folders, listings and name patterns. A fixture gives each test a fresh
 * temporary folder mapped as drive T: and restores the drive table and current host folder
 * afterwards. Tests act through platform paths such as "T:\x.txt" and check the host bytes
 * directly, or write host bytes and read them through the platform. Failures are compared by the
 * number the thrown RuntimeError carries. The later tests build random chains of symbolic links,
 * pipes, sockets and devices to check where writers land, and that no temporary file is left
 * beside a target.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/pipe_watchdog.h"

namespace {

using namespace vb;
namespace fs = std::filesystem;

// Runs f and returns the number of the RuntimeError it throws, or 0 when it returns normally; any
// other exception type passes through and fails the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// Each test gets its own host folder mapped as drive T:.
class FileTest : public ::testing::Test {
protected:
    // The folder name joins the process id with a counter shared by every fixture in the process,
    // so successive tests and concurrent test processes get different folders; remove_all clears a
    // leftover from an earlier run that had the same pid.
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("brantel-files-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The current host folder is saved before T: is mapped so TearDown can put it back even if
        // a test changed it.
        savedFolder_ = CurrentHostFolder();
        SetDrive('T', root_.string());
    }
    // Undoes SetUp in reverse; the error_code overload keeps a failed delete from throwing out of
    // TearDown.
    void TearDown() override {
        ResetDrives();
        SetCurrentHostFolder(savedFolder_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Bypasses the platform layer. The temporary stream is closed at the end of the statement, so
    // the bytes are on disk before the next line reads them; the name may contain '/' to reach a
    // subfolder.
    void WriteHost(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
    }
    // A missing file opens a failed stream, and the iterator range is then empty, so the result is
    // "".
    std::string ReadHost(const std::string& name) {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
    std::string savedFolder_;
};

// PrintLine adds CR LF while Print adds nothing, so "tw" and "o" join into one line and an empty
// PrintLine gives a bare CR LF.
TEST_F(FileTest, WriterEndsLinesWithCrLf) {
    {
        TextWriter w("T:\\out.txt");
        w.PrintLine("one");
        w.Print("tw");
        w.PrintLine("o");
        w.PrintLine("");
        w.Close();
    }
    EXPECT_EQ(ReadHost("out.txt"), "one\r\ntwo\r\n\r\n");
}

// Without the second argument the writer replaces the old content; with true it appends after it.
TEST_F(FileTest, WriterTruncatesOrAppends) {
    WriteHost("f.txt", "old content\r\n");
    {
        TextWriter w("T:\\f.txt");
        w.PrintLine("new");
    }  // the destructor closes
    EXPECT_EQ(ReadHost("f.txt"), "new\r\n");
    {
        TextWriter w("T:\\f.txt", true);
        w.PrintLine("more");
        w.Close();
        w.Close();  // a second Close is harmless
    }
    EXPECT_EQ(ReadHost("f.txt"), "new\r\nmore\r\n");
}

// Texts are quoted even when they look numeric ("12"), an empty Value writes nothing between its
// commas, 1e20 comes out as "1E+20", and an empty list writes only the line end.
TEST_F(FileTest, WriteItemsQuotesTextsOnly) {
    TextWriter w("T:\\items.txt");
    w.WriteItems({Value("a,b"), Value(0.5), Value(-2), Value(), Value("12"), Value(1e20)});
    w.WriteItems({});
    w.Close();
    EXPECT_EQ(ReadHost("items.txt"), "\"a,b\",0.5,-2,,\"12\",1E+20\r\n\r\n");
}

// A missing folder on the path gives 76, a folder as the target 75, and printing after Close 52.
TEST_F(FileTest, WriterFailures) {
    EXPECT_EQ(ErrorOf([] { TextWriter w("T:\\missing\\f.txt"); }), 76);
    fs::create_directory(root_ / "dir");
    EXPECT_EQ(ErrorOf([] { TextWriter w("T:\\dir"); }), 75);
    TextWriter w("T:\\x.txt");
    w.Close();
    EXPECT_EQ(ErrorOf([&] { w.PrintLine("late"); }), 52);
}

// A final line end adds no empty last line, a doubled one gives an empty line, and a last line
// without an ending ("c") is still read.
TEST_F(FileTest, LfAndCrLfAndCrFilesReadTheSame) {
    WriteHost("lf.txt", "a\nb\n\nc");
    WriteHost("crlf.txt", "a\r\nb\r\n\r\nc\r\n");
    WriteHost("cr.txt", "a\rb\r\rc\r");
    for (const char* name : {"T:\\lf.txt", "T:\\crlf.txt", "T:\\cr.txt"}) {
        TextReader r(name);
        std::vector<std::string> lines;
        while (!r.Eof()) lines.push_back(r.LineInput());
        EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c"})) << name;
    }
}

// Eof turns true once the last line is consumed, even though a CR LF followed it; past that point
// both LineInput and Input raise 62, and an empty file is at its end at once.
TEST_F(FileTest, ReadingPastTheEndRaises62) {
    WriteHost("one.txt", "only\r\n");
    TextReader r("T:\\one.txt");
    EXPECT_FALSE(r.Eof());
    EXPECT_EQ(r.LineInput(), "only");
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(ErrorOf([&] { r.LineInput(); }), 62);
    EXPECT_EQ(ErrorOf([&] { r.Input(); }), 62);
    WriteHost("empty.txt", "");
    TextReader e("T:\\empty.txt");
    EXPECT_TRUE(e.Eof());
    EXPECT_EQ(ErrorOf([&] { e.LineInput(); }), 62);
}

// A missing file gives 53 but a missing folder 76; an unmapped drive Q: is also 76, and any call
// on a closed reader is 52.
TEST_F(FileTest, ReaderOpenFailures) {
    EXPECT_EQ(ErrorOf([] { TextReader r("T:\\nothing.txt"); }), 53);
    EXPECT_EQ(ErrorOf([] { TextReader r("T:\\no\\such.txt"); }), 76);
    fs::create_directory(root_ / "dir");
    EXPECT_EQ(ErrorOf([] { TextReader r("T:\\dir"); }), 75);
    EXPECT_EQ(ErrorOf([] { TextReader r("Q:\\x.txt"); }), 76);
    WriteHost("x.txt", "1");
    TextReader r("T:\\x.txt");
    r.Close();
    EXPECT_EQ(ErrorOf([&] { r.Eof(); }), 52);

    // Every reader reads only a plain file and refuses anything else at once: a named pipe by
    // its name or through a link (nothing waits for a writer), a socket, and devices reached
    // through links; the endless /dev/zero comes last, once the others are refused. A copy from
    // any of them creates nothing.
    ASSERT_EQ(::mkfifo((root_ / "pipe.vcd").c_str(), 0644), 0);
    const testsupport::PipeWatchdog watchdog((root_ / "pipe.vcd").string());
    fs::create_symlink("pipe.vcd", root_ / "to-pipe.vcd");
    // Binding without listening is enough to leave a socket entry named socket.vcd in the folder.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (root_ / "socket.vcd").string();
    // The address was zero-initialised, so copying a path shorter than sun_path leaves a
    // terminating zero after it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/null", root_ / "null.vcd");
    fs::create_symlink("/dev/zero", root_ / "zero.vcd");
    // Five ways to open a file for reading: text, whole-file bytes, binary read-only, binary
    // default access, and as the source of a copy.
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& p) { TextReader in(p); },
        [](const std::string& p) { static_cast<void>(ReadAllBytes(p)); },
        [](const std::string& p) { BinaryFile in(p, BinaryAccess::Read); },
        [](const std::string& p) { BinaryFile in(p); },
        [](const std::string& p) { FileCopy(p, "T:\\copy.vcd"); },
    };
    for (const char* name : {"pipe.vcd", "to-pipe.vcd", "socket.vcd", "null.vcd", "zero.vcd"}) {
        for (std::size_t reader = 0; reader < std::size(readers); ++reader) {
            // ASSERT ends the test at the first name a reader accepts, so later names, /dev/zero
            // last, are not tried after a failure.
            ASSERT_EQ(ErrorOf([&] { readers[reader](std::string("T:\\") + name); }), 75) << name << ", reader " << reader;
        }
    }
    // One check covers all five copy attempts, since each would write the same target.
    EXPECT_FALSE(fs::exists(root_ / "copy.vcd"));
    ::close(listener);
}

TEST_F(FileTest, InputSplitsQuotedAndPlainItems) {
    // Traced: `"say "" "` yields "say ", and what follows the closing quote up to the comma is
    // dropped; plain fields lose surrounding spaces ("12 " and " -3.5"); `""` is an empty text,
    // while nothing between two commas is an empty Value.
    WriteHost("in.txt", "\"a, b\",12 , -3.5\r\n  \"say \"\" \",x y\n\"\",,last");
    TextReader r("T:\\in.txt");
    std::vector<Value> items;
    while (!r.Eof()) items.push_back(r.Input());
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], Value("a, b"));
    EXPECT_EQ(items[1], Value("12"));
    EXPECT_TRUE(items[1].IsText());
    EXPECT_EQ(items[2], Value("-3.5"));
    EXPECT_EQ(items[3], Value("say "));  // a quoted item ends at the next quote
    EXPECT_EQ(items[4], Value("x y"));
    EXPECT_TRUE(items[5].IsText());
    EXPECT_EQ(items[5], Value(""));
    EXPECT_TRUE(items[6].IsEmpty());
    EXPECT_EQ(items[7], Value("last"));
}

TEST_F(FileTest, InputSkipsBlankLinesButKeepsEmptyTrailingFields) {
    // "1," gives "1" then an empty field, the blank line yields nothing, and the final "3," still
    // yields an empty field after Eof is already true; only the read after that raises 62.
    WriteHost("in.txt", "1,\r\n\r\n2\r\n3,");
    TextReader r("T:\\in.txt");
    EXPECT_EQ(r.Input(), Value("1"));
    EXPECT_TRUE(r.Input().IsEmpty());  // after the comma, before the line end
    EXPECT_EQ(r.Input(), Value("2"));  // the blank line is skipped
    EXPECT_EQ(r.Input(), Value("3"));
    EXPECT_TRUE(r.Eof());
    EXPECT_TRUE(r.Input().IsEmpty());  // the field the last comma opened
    EXPECT_EQ(ErrorOf([&] { r.Input(); }), 62);
}

// Quoted texts come back with their comma, and unquoted numbers come back as values whose Num()
// equals what was written.
TEST_F(FileTest, WriteItemsReadBackWithInput) {
    {
        TextWriter w("T:\\round.txt");
        w.WriteItems({Value("Brantel, v3"), Value(1.25), Value(-7)});
        w.WriteItems({Value("second")});
    }
    TextReader r("T:\\round.txt");
    EXPECT_EQ(r.Input().Text(), "Brantel, v3");
    EXPECT_EQ(r.Input().Num(), 1.25);
    EXPECT_EQ(r.Input().Num(), -7.0);
    EXPECT_EQ(r.Input().Text(), "second");
    EXPECT_TRUE(r.Eof());
}

// Positions count from 1: Put(1, {1,2,3}) fills bytes 1 to 3, and Put(6, {9}) extends the file to
// 6 with bytes 4 and 5 zero. A Get reaching past the end is padded with zeros to the asked length,
// e.g. Get(5, 4) gives {0, 9, 0, 0}; position 0 raises 63.
TEST_F(FileTest, BinaryGetPutAndLof) {
    BinaryFile f("T:\\data.bin");
    EXPECT_EQ(f.Lof(), 0);
    f.Put(1, {1, 2, 3});
    f.Put(6, {9});  // past the end: the gap reads as zeros
    EXPECT_EQ(f.Lof(), 6);
    EXPECT_EQ(f.Get(2, 3), (std::vector<unsigned char>{2, 3, 0}));
    EXPECT_EQ(f.Get(5, 4), (std::vector<unsigned char>{0, 9, 0, 0}));
    EXPECT_EQ(ErrorOf([&] { f.Get(0, 1); }), 63);
    f.Close();
    EXPECT_EQ(ReadHost("data.bin"), std::string("\x01\x02\x03\x00\x00\x09", 6));
    EXPECT_EQ(ErrorOf([&] { f.Lof(); }), 52);
    EXPECT_EQ(ErrorOf([] { BinaryFile b("T:\\none\\x.bin"); }), 76);
}

// The default opening keeps existing bytes instead of truncating, and Put(2) overwrites only the
// second byte.
TEST_F(FileTest, BinaryKeepsExistingContent) {
    WriteHost("keep.bin", "abcdef");
    BinaryFile f("T:\\keep.bin");
    EXPECT_EQ(f.Lof(), 6);
    f.Put(2, {'X'});
    f.Close();
    EXPECT_EQ(ReadHost("keep.bin"), "aXcdef");
}

TEST_F(FileTest, FileCopy) {
    // NUL, CR, LF and 0xFF bytes pass through unchanged, and a longer old destination is cut to
    // the source length.
    WriteHost("src.bin", std::string("\0\r\n\xff", 4));
    FileCopy("T:\\src.bin", "T:\\dst.bin");
    EXPECT_EQ(ReadHost("dst.bin"), std::string("\0\r\n\xff", 4));
    WriteHost("dst2.bin", "much longer old content");
    FileCopy("T:\\src.bin", "T:\\dst2.bin");
    EXPECT_EQ(ReadAllBytes("T:\\dst2.bin"), std::string("\0\r\n\xff", 4));
    // Names match without regard to case, so this copy targets its own source; a copy that
    // truncated its target first would leave 0 bytes, which the size check rules out.
    FileCopy("T:\\src.bin", "T:\\SRC.BIN");  // the same file: left alone
    EXPECT_EQ(ReadHost("src.bin").size(), 4u);
    EXPECT_EQ(ErrorOf([] { FileCopy("T:\\missing.bin", "T:\\x.bin"); }), 53);
    EXPECT_EQ(ErrorOf([] { FileCopy("T:\\src.bin", "T:\\nodir\\x.bin"); }), 76);
    fs::create_directory(root_ / "dir");
    EXPECT_EQ(ErrorOf([] { FileCopy("T:\\src.bin", "T:\\dir"); }), 75);
}

// Patterns match case-insensitively (b.TMP) and reach names in UTF-8, a single non-UTF-8 byte, and
// a letter the program text cannot hold; a pattern that matches nothing raises 53 like a missing
// single name.
TEST_F(FileTest, KillDeletesFilesAndPatterns) {
    WriteHost("a.tmp", "");
    WriteHost("b.TMP", "");
    WriteHost("c.txt", "");
    Kill("T:\\c.txt");
    EXPECT_FALSE(FileExists("T:\\c.txt"));
    EXPECT_EQ(ErrorOf([] { Kill("T:\\c.txt"); }), 53);
    EXPECT_EQ(ErrorOf([] { Kill("T:\\nodir\\c.txt"); }), 76);
    WriteHost("\xc3\xa4.tmp", "");              // UTF-8
    WriteHost("\xe4.TMP", "");                  // one byte a letter
    WriteHost("\xe5\x9f\xba.tmp", "");          // a letter the programs' text cannot hold
    Kill("T:\\*.tmp");
    EXPECT_TRUE(ListFiles("T:\\").empty());
    // fs::is_empty also sees entries that ListFiles leaves out, such as names starting with a dot.
    EXPECT_TRUE(fs::is_empty(root_));
    EXPECT_EQ(ErrorOf([] { Kill("T:\\*.tmp"); }), 53);
    // A named pipe is no file of the programs: a pattern passes over it and deletes the files
    // beside it, and by its own name it is 75; it stays a pipe.
    ASSERT_EQ(::mkfifo((root_ / "pipe.tmp").c_str(), 0600), 0);
    WriteHost("d.tmp", "");
    Kill("T:\\*.tmp");
    EXPECT_FALSE(fs::exists(root_ / "d.tmp"));
    EXPECT_EQ(ErrorOf([] { Kill("T:\\*.tmp"); }), 53);
    EXPECT_EQ(ErrorOf([] { Kill("T:\\pipe.tmp"); }), 75);
    // symlink_status checks the entry itself, so the pipe must still exist as a pipe, not merely
    // resolve to one.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(root_ / "pipe.tmp")));
}

// MkDir of an existing folder is 75 and under a missing parent 76; RmDir of a non-empty folder is
// 75 and of a missing one 76.
TEST_F(FileTest, MkDirAndRmDir) {
    MkDir("T:\\new");
    EXPECT_TRUE(FolderExists("T:\\new"));
    EXPECT_FALSE(FileExists("T:\\new"));
    EXPECT_EQ(ErrorOf([] { MkDir("T:\\new"); }), 75);
    EXPECT_EQ(ErrorOf([] { MkDir("T:\\a\\b"); }), 76);
    WriteHost("new/f.txt", "x");
    EXPECT_EQ(ErrorOf([] { RmDir("T:\\new"); }), 75);
    Kill("T:\\new\\f.txt");
    RmDir("T:\\new");
    EXPECT_FALSE(FolderExists("T:\\new"));
    EXPECT_EQ(ErrorOf([] { RmDir("T:\\new"); }), 76);
}

// Lookups ignore case, "T:\" counts as a folder, and an unmapped drive returns false instead of
// raising.
TEST_F(FileTest, ExistsChecksNeverRaise) {
    WriteHost("f.txt", "");
    EXPECT_TRUE(FileExists("T:\\f.txt"));
    EXPECT_TRUE(FileExists("T:\\F.TXT"));
    EXPECT_FALSE(FolderExists("T:\\f.txt"));
    EXPECT_TRUE(FolderExists("T:\\"));
    EXPECT_FALSE(FileExists("Q:\\f.txt"));
    EXPECT_FALSE(FolderExists("Q:\\"));
}

// Listings leave out folders and dot-names, sort without regard to case ("A.BRD" before "b.brd",
// "alpha" before "Zed"), accept "T:" without a backslash as the drive root, and return empty for a
// missing folder.
TEST_F(FileTest, ListingsAreSortedAndFiltered) {
    for (const char* n : {"b.brd", "A.BRD", "c.lib", "noext", ".hidden"}) WriteHost(n, "");
    fs::create_directory(root_ / "Zed");
    fs::create_directory(root_ / "alpha");
    EXPECT_EQ(ListFiles("T:\\"), (std::vector<std::string>{"A.BRD", "b.brd", "c.lib", "noext"}));
    EXPECT_EQ(ListFiles("T:\\", "*.brd"), (std::vector<std::string>{"A.BRD", "b.brd"}));
    EXPECT_EQ(ListFiles("T:", "?.LIB"), (std::vector<std::string>{"c.lib"}));
    EXPECT_EQ(ListFolders("T:\\"), (std::vector<std::string>{"alpha", "Zed"}));
    EXPECT_TRUE(ListFiles("T:\\nothere").empty());
}

// '*' matches any run including none, so "*.*" matches a name without a dot; '?' matches exactly
// one character; "abcabd" needs '*' to take "abc", since the leading "ab" leaves no match for the
// rest.
TEST(FilePattern, WildcardsIgnoreCase) {
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
    EXPECT_TRUE(MatchesPattern("a.BRD", "*.brd"));
    EXPECT_FALSE(MatchesPattern("a.brd2", "*.brd"));
    EXPECT_TRUE(MatchesPattern("part12.lib", "part??.lib"));
    EXPECT_FALSE(MatchesPattern("part1.lib", "part??.lib"));
    EXPECT_TRUE(MatchesPattern("abcabd", "*ab?"));
}

}  // namespace

namespace {

using namespace vb;

// Read-only access to a missing file gives 53 without creating it; Put on such a file is 75 and
// leaves the bytes alone, and Get pads past the end with zeros.
TEST_F(FileTest, RawReadOfAMissingFileIs53AndCreatesNothing) {
    EXPECT_EQ(ErrorOf([] { BinaryFile f("T:\\link.dat", BinaryAccess::Read); }), 53);
    EXPECT_FALSE(fs::exists(root_ / "link.dat"));
    EXPECT_EQ(ErrorOf([] { BinaryFile f("T:\\nodir\\link.dat", BinaryAccess::Read); }), 76);
    WriteHost("link.dat", "LNK");
    BinaryFile f("T:\\link.dat", BinaryAccess::Read);
    EXPECT_EQ(f.Lof(), 3);
    EXPECT_EQ(f.Get(2, 3), (std::vector<unsigned char>{'N', 'K', 0}));
    EXPECT_EQ(ErrorOf([&] { f.Put(1, {'x'}); }), 75);
    f.Close();
    EXPECT_EQ(ReadHost("link.dat"), "LNK");
}

TEST_F(FileTest, RefusedNamesAre52AndNothingIsCreated) {
    WriteHost("ok.vcd", "design");
    // Each name holds one of * ? < > | ", and every opener, copy target and MkDir refuses it with
    // 52.
    for (const std::string name : {"a*.vcd", "b?.vcd", "c<d>.vcd", "e|f.vcd", "g\"h.vcd"}) {
        const std::string path = "T:\\" + name;
        EXPECT_EQ(ErrorOf([&] { TextWriter w(path); }), 52) << name;
        EXPECT_EQ(ErrorOf([&] { TextReader r(path); }), 52) << name;
        EXPECT_EQ(ErrorOf([&] { BinaryFile b(path); }), 52) << name;
        EXPECT_EQ(ErrorOf([&] { FileCopy("T:\\ok.vcd", path); }), 52) << name;
        EXPECT_EQ(ErrorOf([&] { MkDir(path); }), 52) << name;
    }
    std::vector<std::string> left;
    // Only the pre-made file remains, so no opener created anything before refusing.
    for (const auto& e : fs::directory_iterator(root_)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"ok.vcd"});
}

// The copy takes the source's permission bits over the target's own, and the count of 2 entries
// (prog and old) shows that no temporary file stays.
TEST_F(FileTest, CopiesKeepPermissionBitsAndReplaceRunningPrograms) {
    WriteHost("prog", "#!/bin/sh\necho installed\n");
    fs::permissions(root_ / "prog", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    WriteHost("old", "old");
    fs::permissions(root_ / "old", fs::perms::owner_read | fs::perms::owner_write);
    FileCopy("T:\\prog", "T:\\old");
    EXPECT_EQ(fs::status(root_ / "old").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(ReadHost("old"), "#!/bin/sh\necho installed\n");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

// The writer's bytes do not reach the target until Close. The destructor commits on a normal scope
// exit (the append at 407) but not when the scope is left by an exception; Abort also discards,
// and the final count of 1 shows no temporary file stays.
TEST_F(FileTest, AWriterChangesItsTargetOnlyWhenClosed) {
    WriteHost("lib.lib", "old\r\n");
    {
        TextWriter w("T:\\lib.lib");
        w.PrintLine("new");
        EXPECT_EQ(ReadHost("lib.lib"), "old\r\n");
        w.Close();
    }
    EXPECT_EQ(ReadHost("lib.lib"), "new\r\n");
    // A writer left by an error, or aborted, leaves the old content and no temporary file.
    try {
        TextWriter w("T:\\lib.lib");
        w.PrintLine("half");
        throw RuntimeError(61);
    } catch (const RuntimeError&) {
    }
    {
        TextWriter w("T:\\lib.lib", true);
        w.PrintLine("more");
        w.Abort();
    }
    EXPECT_EQ(ReadHost("lib.lib"), "new\r\n");
    {
        TextWriter w("T:\\lib.lib", true);
        w.PrintLine("more");
    }
    EXPECT_EQ(ReadHost("lib.lib"), "new\r\nmore\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

// Every writer writes through symbolic links. For random chains of links across folders, with
// relative and absolute texts and a file at the end or none yet, the file at the end gets the
// new bytes and keeps its permission bits, every link stays as it was, and nothing else
// appears in any folder. A loop, or a chain longer than the host follows, is refused and
// changes nothing.
TEST_F(FileTest, EveryWriterWritesThroughAChainOfLinks) {
    // The four kinds of writer each round uses in turn, chosen as round % 4.
    enum Writer { kText, kAppend, kReplacement, kCopy };
    // Turns a host-relative path into a platform path by joining its parts with backslashes. The
    // replacement writer takes the host path as it is, and the copy writes the bytes to source.bin
    // first, so a copied target takes source.bin's mode.
    const auto write = [this](int writer, const fs::path& at, const std::string& bytes) {
        std::string platform = "T:";
        for (const auto& part : at) platform += "\\" + part.string();
        if (writer == kText || writer == kAppend) {
            TextWriter w(platform, writer == kAppend);
            w.Print(bytes);
            w.Close();
        } else if (writer == kReplacement) {
            HostFileReplacement file((root_ / at).string());
            file.Write(bytes.data(), bytes.size());
            file.Commit();
        } else {
            WriteHost("source.bin", bytes);
            FileCopy("T:\\source.bin", platform);
        }
    };
    // Every entry under the root, hidden ones and links too, with what a link says and what
    // kind of special file an entry is.
    const auto tree = [this] {
        std::vector<std::string> entries;
        for (auto it = fs::recursive_directory_iterator(root_); it != fs::recursive_directory_iterator(); ++it) {
            std::string entry = it->path().lexically_relative(root_).string();
            if (it->is_symlink()) entry += " -> " + fs::read_symlink(it->path()).string();
            const fs::file_type type = fs::symlink_status(it->path()).type();
            if (type == fs::file_type::fifo) entry += " (pipe)";
            if (type == fs::file_type::socket) entry += " (socket)";
            if (type == fs::file_type::character) entry += " (device)";
            entries.push_back(entry);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    // Permission bits in octal, as chmod takes them ("0644").
    const auto mode = [this](const fs::path& at) {
        // fs::perms::mask also keeps the set-id and sticky bits, so "%04o" shows four octal
        // digits.
        char text[8];
        std::snprintf(text, sizeof text, "%04o",
                      static_cast<unsigned>(fs::status(root_ / at).permissions() & fs::perms::mask));
        return std::string(text);
    };
    const fs::path folders[] = {"desk", "shelf", "shelf/deep"};
    for (const fs::path& folder : folders) fs::create_directories(root_ / folder);
    WriteHost("source.bin", "");
    // Copies are expected to carry this 0750, which differs from every mode in modes.
    fs::permissions(root_ / "source.bin", static_cast<fs::perms>(0750));
    const char* const modes[] = {"0600", "0640", "0755"};
    // The umask can only be read by setting it, so it is restored at once. A new file's expected
    // mode is 0666 without the masked bits: a mask of 022 gives "0644".
    const mode_t mask = ::umask(0);
    ::umask(mask);
    char newFileMode[8];
    std::snprintf(newFileMode, sizeof newFileMode, "%04o", 0666 & ~static_cast<unsigned>(mask));

    // A fixed seed repeats the same chains, modes and choices on every run.
    std::mt19937 random(20260418);
    for (int round = 0; round < 48; ++round) {
        const int writer = round % 4;
        // Rounds 0 to 3 give each writer a chain of 40 links; the refusal case below uses one
        // more. Later rounds use 1 to 6 links.
        const int links = round < 4 ? 40 : 1 + static_cast<int>(random() % 6);
        std::vector<fs::path> chain;
        // The chain holds links + 1 entries, each in a random folder; the last is named "end", and
        // the round number keeps names from clashing across rounds.
        for (int i = 0; i <= links; ++i) {
            chain.push_back(folders[random() % std::size(folders)] /
                            ((i == links ? "end" : "link") + std::to_string(round) + "-" + std::to_string(i)));
        }
        // Link i points at entry i + 1, either by absolute path or relative to the link's own
        // folder: from desk/link3-0 to shelf/deep/end3-1 the text is "../shelf/deep/end3-1".
        for (int i = 0; i < links; ++i) {
            const fs::path text = random() % 2 ? root_ / chain[i + 1]
                                               : chain[i + 1].lexically_relative(chain[i].parent_path());
            fs::create_symlink(text, root_ / chain[i]);
        }
        // Roughly two rounds in three give the chain an existing end file with old content and a
        // random mode.
        const bool existing = random() % 3 != 0;
        const std::string old = "old " + std::to_string(round) + "\r\n";
        const std::string oldMode = modes[random() % std::size(modes)];
        if (existing) {
            WriteHost(chain.back().string(), old);
            // std::stoi with base 8 turns "0640" into the bits fs::permissions takes.
            fs::permissions(root_ / chain.back(), static_cast<fs::perms>(std::stoi(oldMode, nullptr, 8)));
        }
        const std::vector<std::string> before = tree();
        const std::string bytes = "round " + std::to_string(round) + " writer " + std::to_string(writer) + "\r\n";
        write(writer, chain.front(), bytes);

        const std::string trace = "round " + std::to_string(round) + ", " + std::to_string(links) + " links";
        // Only the append writer keeps old content, and only when there was some; every other
        // writer leaves just the new bytes.
        EXPECT_EQ(ReadHost(chain.back().string()), (writer == kAppend && existing ? old : "") + bytes) << trace;
        // Copies take 0750 from source.bin, an existing end keeps its mode, and a newly created
        // end gets the umask-derived mode.
        EXPECT_EQ(mode(chain.back()), writer == kCopy ? "0750" : existing ? oldMode : newFileMode) << trace;
        // Because tree records link texts, an unchanged list proves every link was left as it was,
        // and the only new entry allowed is the end file.
        std::vector<std::string> after = before;
        if (!existing) {
            after.push_back(chain.back().string());
            std::sort(after.begin(), after.end());
        }
        ASSERT_EQ(tree(), after) << trace;
        // Removing the chain returns the tree to the three folders and source.bin before the next
        // round.
        for (const fs::path& entry : chain) fs::remove(root_ / entry);
    }

    // A loop, and one link more than the host follows: every writer refuses, nothing changes.
    fs::create_symlink("../shelf/b", root_ / "desk" / "a");
    fs::create_symlink("../desk/a", root_ / "shelf" / "b");
    // far0 through far40 are 41 links in a row, the last pointing at far41, which never exists.
    fs::path head = "desk/far0";
    for (int i = 0; i < 41; ++i) {
        fs::create_symlink("far" + std::to_string(i + 1), root_ / "desk" / ("far" + std::to_string(i)));
    }
    // A name that is no plain file, there or at the end of its links, is refused the same way
    // and stays what it was, with nothing written beside it: a named pipe, a link to it, a
    // socket, and a device like the system's null device reached through a link (where this
    // user may make one).
    ASSERT_EQ(::mkfifo((root_ / "desk" / "pipe").c_str(), 0640), 0);
    fs::create_symlink("../desk/pipe", root_ / "shelf" / "to-pipe");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (root_ / "shelf" / "deep" / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<fs::path> special = {"desk/pipe", "shelf/to-pipe", "shelf/deep/socket"};
    // mknod needs privileges this user may lack, so the device case is added only when it
    // succeeds.
    if (::mknod((root_ / "desk" / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        fs::create_symlink(root_ / "desk" / "null", root_ / "shelf" / "to-null");
        special.push_back("shelf/to-null");
    }
    // The two-link loop and the over-long chain join the special names, since every writer must
    // refuse them the same way.
    special.insert(special.end(), {fs::path("desk/a"), fs::path("shelf/b"), head});
    const std::vector<std::string> before = tree();
    for (int writer = kText; writer <= kCopy; ++writer) {
        for (const fs::path& start : special) {
            // The copy writer rewrites source.bin before refusing, which tree does not see, since
            // it lists names and not content.
            EXPECT_EQ(ErrorOf([&] { write(writer, start, "never"); }), 75) << writer << " " << start;
            EXPECT_EQ(tree(), before) << writer << " " << start;
        }
    }
    ::close(listener);
}

// A writer for another library names its temporary file as every writer does; a long name
// is shortened at a whole letter, so a name in UTF-8 gives a temporary name in UTF-8.
TEST_F(FileTest, AReplacementOfALongNameIsShortenedAtAWholeLetter) {
    std::string name;
    // The target name is 244 bytes, so a temporary name with a prefix and a suffix added would
    // exceed 255 and must be shortened.
    for (int i = 0; i < 122; ++i) name += "\xc3\xa9";  // 244 bytes of "é"
    const std::string host = (root_ / name).string();
    WriteHost(name, "old");
    {
        HostFileReplacement file(host);
        file.Write("new page", 8);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
        ASSERT_EQ(names.size(), 2u);
        // Besides the target, the only entry is the temporary file.
        const std::string temp = names[0] == name ? names[1] : names[0];
        EXPECT_LE(temp.size(), 255u);
        const std::size_t tail = temp.find('~');
        ASSERT_NE(tail, std::string::npos) << temp;
        std::string letters;
        // The prefix between the dot and '~' must be whole two-byte letters: a tail at 201 means
        // 100 letters, "." plus 200 bytes.
        for (std::size_t i = 0; i < (tail - 1) / 2; ++i) letters += "\xc3\xa9";
        EXPECT_EQ(temp.substr(0, tail), "." + letters) << temp;
        EXPECT_EQ(ReadHost(name), "old");
        file.Commit();
    }
    EXPECT_EQ(ReadHost(name), "new page");
    {
        // Without Commit, the replacement is discarded when it is destroyed, so the earlier
        // content and no extra entry remain.
        HostFileReplacement dropped(host);
        dropped.Write("half", 4);
    }
    EXPECT_EQ(ReadHost(name), "new page");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

}  // namespace

namespace {
// Every name the host takes can be written and read back, and the writer leaves nothing
// beside it: names of random lengths up to 255 bytes, some with multi-byte characters.
TEST_F(FileTest, EveryNameTheHostTakesIsWrittenWithNothingLeftBeside) {
    std::mt19937 random(20261209);
    const std::string pieces[] = {"a", "Z", "7", " ", ".", "_", "\xc3\xa9", "\xe2\x82\xac"};
    for (int round = 0; round < 60; ++round) {
        // Rounds 0 to 2 try lengths 253, 254 and 255; a multi-byte piece that would overshoot
        // stops the loop, so a name can end a byte or two short of its length.
        const std::size_t length = round < 3 ? 253 + round : 1 + random() % 255;
        std::string name = "n";
        while (name.size() < length) {
            const std::string& piece = pieces[random() % std::size(pieces)];
            if (name.size() + piece.size() > length) break;
            name += piece;
        }
        // Replacing the last byte keeps the name valid UTF-8, since a space or dot there is a
        // single-byte piece.
        if (name.back() == ' ' || name.back() == '.') name.back() = 'e';
        const std::string text = "round " + std::to_string(round);
        {
            TextWriter w("T:\\" + TextName(name));  // the host's UTF-8 name in the programs' text
            w.Print(text);
            w.Close();
        }
        ASSERT_EQ(ReadHost(name), text) << name.size();
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
        // Exactly one entry, the name itself, shows that no temporary file is left even beside a
        // name of 255 bytes.
        ASSERT_EQ(names, std::vector<std::string>{name}) << name.size();
        // Removing the name leaves the root empty for the next round's single-entry check.
        fs::remove(root_ / name);
    }
}
}  // namespace
