/*
 * Checks libraryFileProblem, which returns an empty string for a shared-library file it accepts
 * and otherwise a sentence that starts with the path and says what is wrong. The tests build their
 * inputs from real ELF libraries of this build. Helpers load the whole file into memory, find
 * where its program headers and its PT_LOAD segments end, patch single header fields with put, and
 * write each variant into a Scratch folder. One test cuts copies at many lengths, one loads the
 * shortest accepted copy with dlopen, and one covers wrong file kinds, bad header fields, a
 * missing file, a folder and a FIFO.
 */
#include "loader/library_file_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>

using korvane::libraryFileProblem;

namespace {

using Bytes = std::vector<char>;

Bytes readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads every byte in binary mode, so the data reaches the tests untranslated.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A scratch folder of this test, removed with everything in it.
class Scratch {
public:
    Scratch()
    {
        // mkdtemp replaces the six trailing X's in place, so afterwards the pattern string holds
        // the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "library-file-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Runs at scope exit, also when an ASSERT leaves the test early, so no copies are left in the
    // temp directory.
    ~Scratch() { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const Bytes& bytes) const
    {
        const std::string path = (dir_ / name).string();
        // The default open mode truncates, so writing to a name again replaces the previous copy;
        // the loops reuse "cut.so" and "broken.so" for every case.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Only builds the path and creates nothing, for the missing file, the folder and the FIFO.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

// Where the file's headers say its program headers and its loadable segments end, read here from the whole
// file in memory.
struct Extent {
    // e_phoff + e_phnum * e_phentsize; with e_phoff 64 and 11 entries of 56 bytes this is 680.
    std::uint64_t programHeadersEnd = 0;
    // The largest p_offset + p_filesz over the PT_LOAD entries, or 0 when there are none.
    std::uint64_t segmentsEnd = 0;
};

Extent extentOf(const Bytes& bytes)
{
    ElfW(Ehdr) header;
    // The header is copied out instead of read through a cast, so the read does not depend on how
    // the vector's data is aligned.
    std::memcpy(&header, bytes.data(), sizeof header);
    // The uint64_t operand makes the product 64-bit before it is added.
    Extent extent{header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize, 0};
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        // Steps by sizeof(Phdr) rather than e_phentsize, which matches the unchanged libraries
        // this reads.
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD)
            extent.segmentsEnd = std::max<std::uint64_t>(extent.segmentsEnd, segment.p_offset + segment.p_filesz);
    }
    return extent;
}

template <typename Field>
void put(Bytes& bytes, std::size_t offset, Field value)
{
    // Writes the raw bytes of value in host byte order, so Field must have the same width as the
    // ELF field being patched.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

std::size_t programHeaderAt(const Bytes& bytes, unsigned index)
{
    ElfW(Ehdr) header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The file offset of program header number index, with entries taken as sizeof(Phdr) apart.
    return header.e_phoff + index * sizeof(ElfW(Phdr));
}

unsigned firstLoadable(const Bytes& bytes)
{
    // Returns the index of the first PT_LOAD entry in the program header table.
    for (unsigned i = 0;; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, bytes.data() + programHeaderAt(bytes, i), sizeof segment);
        if (segment.p_type == PT_LOAD)
            return i;
    }
}

} // namespace

// Copies of the real libraries cut at many lengths: every copy shorter than its loadable segments is refused,
// naming its length and where its headers say it ends; every longer one is taken, also when only its section
// headers are lost, which the loader does not read.
TEST(LibraryFileProblem, ACopyCutShortOfItsSegmentsIsDamaged)
{
    Scratch scratch;
    for (const std::string library : {KORVANE_TEST_APP_LIBRARY, KORVANE_TEST_NETWORK_MODULE}) {
        const Bytes whole = readAll(library);
        // Ensures a real library was read, so the small cuts are real truncations.
        ASSERT_GT(whole.size(), 4096u) << library;
        const Extent extent = extentOf(whole);
        // Ensures a gap lies between the segments' end and the file's end, so cuts in that gap
        // test a copy that lost only its section headers.
        ASSERT_LT(extent.segmentsEnd, whole.size()) << library << ": the section headers lie after the segments";
        const struct {
            const char* what;
            std::uint64_t bytes;
        } cuts[] = {
            {"empty", 0},
            {"three bytes", 3},
            {"half the ELF header", sizeof(ElfW(Ehdr)) / 2},
            {"the ELF header alone", sizeof(ElfW(Ehdr))},
            {"4 KB", 4096},
            {"64 KB", 64 * 1024},
            {"1 MB", 1024 * 1024},
            {"3 MB", 3 * 1024 * 1024},
            {"one byte short of the last segment's end", extent.segmentsEnd - 1},
            {"up to the last segment's end", extent.segmentsEnd},
            {"one byte short of the whole", whole.size() - 1},
            {"whole", whole.size()},
        };
        for (const auto& cut : cuts) {
            // Cuts longer than this library, such as 3 MB of a smaller file, are skipped.
            if (cut.bytes > whole.size())
                continue;
            const std::string path = scratch.write("cut.so", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut.bytes)));
            const std::string has = path + " is damaged: it has " + std::to_string(cut.bytes) + " bytes, but its ";
            std::string expected;
            // The first limit the cut falls short of decides the text, in file order: empty, magic
            // (SELFMAG bytes), whole ELF header, program headers, segments. Three bytes gives "not
            // an ELF file", half the header gives "ELF header reaches byte 64", and a cut at or
            // past segmentsEnd leaves expected empty, meaning the copy is accepted.
            if (cut.bytes == 0)
                expected = path + " is empty";
            else if (cut.bytes < SELFMAG)
                expected = path + " is not an ELF file";
            else if (cut.bytes < sizeof(ElfW(Ehdr)))
                expected = has + "ELF header reaches byte " + std::to_string(sizeof(ElfW(Ehdr)));
            else if (cut.bytes < extent.programHeadersEnd)
                expected = has + "program headers reach byte " + std::to_string(extent.programHeadersEnd);
            else if (cut.bytes < extent.segmentsEnd)
                expected = has + "segments reach byte " + std::to_string(extent.segmentsEnd);
            EXPECT_EQ(libraryFileProblem(path), expected) << library << ", " << cut.what;
        }
    }
}

// The shortest copy it takes is one the loader maps without touching a page past the file's end.
TEST(LibraryFileProblem, TheShortestCopyItTakesLoads)
{
    Scratch scratch;
    const Bytes whole = readAll(KORVANE_TEST_NETWORK_MODULE);
    // Exactly segmentsEnd bytes, the shortest length the cut test accepts.
    const Bytes shortest(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(extentOf(whole).segmentsEnd));
    const std::string path = scratch.write("libShortest.so", shortest);
    ASSERT_EQ(libraryFileProblem(path), "");
    // Kept loaded: the module's code may have registered itself with Qt.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(module, nullptr) << ::dlerror();
    // An exported symbol resolves in the short copy.
    EXPECT_NE(::dlsym(module, "korvaneCreateReleaseFetcher"), nullptr);
}

// Files that are no library of this build, or whose headers are broken, each with its reason.
TEST(LibraryFileProblem, FilesThatAreNoLoadableLibraryOfThisBuild)
{
    Scratch scratch;
    const Bytes whole = readAll(KORVANE_TEST_NETWORK_MODULE);
    const std::uint64_t size = whole.size();
    // The offset of the first loadable program header. loadSegment keeps that header's original
    // fields for building expected texts.
    const std::size_t load = programHeaderAt(whole, firstLoadable(whole));
    ElfW(Phdr) loadSegment;
    std::memcpy(&loadSegment, whole.data() + load, sizeof loadSegment);
    const std::string text = "not a shared library";
    const struct {
        const char* what;
        std::function<void(Bytes&)> change;
        std::string problem; // after the file's path
    } cases[] = {
        {"text", [&](Bytes& b) { b.assign(text.begin(), text.end()); }, " is not an ELF file"},
        {"zeros", [](Bytes& b) { std::fill(b.begin(), b.end(), 0); }, " is not an ELF file"},
        {"another class", [](Bytes& b) { b[EI_CLASS] = ELFCLASS32; }, " is not a 64-bit little-endian ELF file"},
        {"another byte order", [](Bytes& b) { b[EI_DATA] = ELFDATA2MSB; }, " is not a 64-bit little-endian ELF file"},
        {"no program headers", [](Bytes& b) { put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_phnum), 0); },
            " has no loadable segment"},
        {"program headers of another size", [](Bytes& b) { put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_phentsize), 32); },
            " is damaged: its program headers are 32 bytes each, not 56"},
        {"program headers past the end", [&](Bytes& b) { put<ElfW(Off)>(b, offsetof(ElfW(Ehdr), e_phoff), size); },
            " is damaged: it has " + std::to_string(size) + " bytes, but its program headers reach byte " + std::to_string(size + std::uint64_t{reinterpret_cast<const ElfW(Ehdr)*>(whole.data())->e_phnum} * sizeof(ElfW(Phdr)))},
        {"program headers at an offset past any file",
            [](Bytes& b) { put<ElfW(Off)>(b, offsetof(ElfW(Ehdr), e_phoff), std::numeric_limits<ElfW(Off)>::max() - 8); },
            " is damaged: it has " + std::to_string(size) + " bytes, but its program headers reach byte " + std::to_string(std::numeric_limits<std::uint64_t>::max())},
        {"no loadable segment",
            [&](Bytes& b) {
                for (unsigned i = 0; i < reinterpret_cast<const ElfW(Ehdr)*>(b.data())->e_phnum; ++i)
                    put<ElfW(Word)>(b, programHeaderAt(b, i) + offsetof(ElfW(Phdr), p_type), PT_NULL);
            },
            " has no loadable segment"},
        {"a segment longer than the file",
            [&](Bytes& b) { put<ElfW(Xword)>(b, load + offsetof(ElfW(Phdr), p_filesz), size + 1); },
            " is damaged: it has " + std::to_string(size) + " bytes, but its segments reach byte " + std::to_string(loadSegment.p_offset + size + 1)},
        {"a segment at an offset past any file",
            [&](Bytes& b) { put<ElfW(Off)>(b, load + offsetof(ElfW(Phdr), p_offset), std::numeric_limits<ElfW(Off)>::max() - 1); },
            " is damaged: it has " + std::to_string(size) + " bytes, but its segments reach byte " + std::to_string(std::numeric_limits<std::uint64_t>::max())},
    };
    for (const auto& c : cases) {
        Bytes bytes = whole;
        // Zeros fail the magic check like plain text does. The class and byte-order cases pass the
        // magic and fail the next check. 32 is compared with 56, the size of a 64-bit program
        // header.
        c.change(bytes);
        const std::string path = scratch.write("broken.so", bytes);
        // The overflow cases show that the end of the headers or segments is reported as the
        // largest uint64_t when the sum would overflow. For example, e_phoff of max-8 plus the
        // headers' length gives "reach byte" max.
        EXPECT_EQ(libraryFileProblem(path), path + c.problem) << c.what;
    }

    const std::string missing = scratch.path("missing.so");
    // The reason after the colon is the system's text for the open error.
    EXPECT_EQ(libraryFileProblem(missing), missing + " cannot be opened: No such file or directory");
    const std::string folder = scratch.path("folder.so");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // A directory is refused by file type before any bytes are read.
    EXPECT_EQ(libraryFileProblem(folder), folder + " is not a regular file");
    // Nobody writes to it: opening it must not wait for a writer.
    const std::string fifo = scratch.path("fifo.so");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(libraryFileProblem(fifo), fifo + " is not a regular file");
}
