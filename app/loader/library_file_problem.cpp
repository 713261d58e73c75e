/*
 * Checks a shared-library file before dynamic loading. It must open without blocking, be a
 * non-empty regular file with the ELF magic, match this process's word size and byte order, have
 * program headers of the native size, and have every loadable segment end within the file. Each
 * failure returns a sentence naming the path; success returns an empty string.
 */
#include "loader/library_file_problem.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __ELF__
#include <elf.h>
#include <link.h>
#endif

namespace korvane {

#ifndef __ELF__

// Other object formats are left to their loader.
std::string libraryFileProblem(const std::string&)
{
    return {};
}

#else

namespace {

// Owns one file descriptor and closes it when it goes out of scope, so each early return below
// releases the file.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads exactly size bytes at offset, looping over short reads and retrying on EINTR. A zero
// return means the file ended first, and that counts as failure.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset)
{
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Where a range of the file ends; a range whose end does not fit lies past any file.
std::uint64_t endOf(std::uint64_t offset, std::uint64_t length)
{
    // An offset of max-10 with a length of 20 saturates to the maximum instead of wrapping around
    // to 9.
    return offset > std::numeric_limits<std::uint64_t>::max() - length ? std::numeric_limits<std::uint64_t>::max()
                                                                       : offset + length;
}

// The expected ELF class and data encoding are those of this build, so a library built for another
// word size or byte order is reported as such.
constexpr unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char ownData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
constexpr const char* ownKind = sizeof(void*) == 8 ? "64-bit" : "32-bit";
constexpr const char* ownOrder = ownData == ELFDATA2LSB ? "little-endian" : "big-endian";

} // namespace

std::string libraryFileProblem(const std::string& path)
{
    // Not blocking: a FIFO in the library's place must not hold the start.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return path + " cannot be opened: " + std::strerror(errno);
    struct stat status { };
    if (::fstat(file.get(), &status) != 0)
        return path + " cannot be read: " + std::strerror(errno);
    // Directories, FIFOs and devices are refused before their size is used.
    if (!S_ISREG(status.st_mode))
        return path + " is not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const auto cutShort = [&](const char* what, std::uint64_t end) {
        return path + " is damaged: it has " + std::to_string(size) + " bytes, but its " + what + " byte " + std::to_string(end);
    };
    const auto unreadable = [&] { return path + " cannot be read: " + std::strerror(errno); };
    if (size == 0)
        return path + " is empty";

    unsigned char magic[SELFMAG] = {};
    // A file shorter than the magic counts as not ELF rather than as damaged.
    if (size < SELFMAG || !readAt(file.get(), magic, SELFMAG, 0) || std::memcmp(magic, ELFMAG, SELFMAG) != 0)
        return path + " is not an ELF file";
    ElfW(Ehdr) header{};
    if (size < sizeof header)
        return cutShort("ELF header reaches", sizeof header);
    if (!readAt(file.get(), &header, sizeof header, 0))
        return unreadable();
    if (header.e_ident[EI_CLASS] != ownClass || header.e_ident[EI_DATA] != ownData)
        return path + " is not a " + ownKind + " " + ownOrder + " ELF file";
    if (header.e_phnum == 0)
        return path + " has no loadable segment";
    // Entries of another size would be misread through the native Phdr struct, so they are refused
    // before the table is read.
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return path + " is damaged: its program headers are " + std::to_string(header.e_phentsize) + " bytes each, not " + std::to_string(sizeof(ElfW(Phdr)));

    // On a 64-bit build, 3 headers of 56 bytes at offset 64 end at byte 232, and the file must
    // hold at least that many bytes.
    const std::uint64_t tableEnd = endOf(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)));
    if (tableEnd > size)
        return cutShort("program headers reach", tableEnd);
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(file.get(), segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff))
        return unreadable();
    // Only loadable segments are mapped from the file; the others lie inside them or are not read. The
    // section headers are not needed to load: a copy that lost only them still works.
    bool loadable = false;
    std::uint64_t segmentsEnd = 0;
    for (const auto& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        loadable = true;
        // Only the farthest end counts: segmentsEnd becomes the largest offset plus file size over
        // all PT_LOAD entries.
        segmentsEnd = std::max(segmentsEnd, endOf(segment.p_offset, segment.p_filesz));
    }
    if (!loadable)
        return path + " has no loadable segment";
    if (segmentsEnd > size)
        return cutShort("segments reach", segmentsEnd);
    return {};
}

#endif

} // namespace korvane
