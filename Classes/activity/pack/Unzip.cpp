#include "activity/pack/Unzip.h"

#include "activity/pack/PendingFile.h"
#include "engine/storage/OpenFolder.h"
#include "framework/helper/TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

using engine::OpenFolder;
using namespace unzip;

namespace {

constexpr std::size_t kNameBufferSize = 512;
constexpr std::size_t kBlockSize = 8192;

// Closing an archive closes its open entry too.
using Archive = std::unique_ptr<void, decltype(&unzClose)>;

// What is left of the limits as the archive is unpacked.
struct Allowance {
    std::uint64_t bytes;
    const Limits& limits;
    const std::stop_token& stop;
};

// minizip takes an entry of a method that it lacks, such as bzip2, as stored, and then never checks its
// checksum.
bool canCheck(const unz_file_info64& info) {
    return info.compression_method == 0 || info.compression_method == Z_DEFLATED;
}

bool staysInside(const std::string& name) {
    return !name.empty() && !name.starts_with('/') && std::ranges::count(split(name, "/"), "..") == 0;
}

int extractFile(unzFile archive, const OpenFolder& folder, const std::string& name,
                const unz_file_info64& info, Allowance& allowance) {
    // As minizip reports the methods that it does not know at all.
    if (!canCheck(info))
        return kCannotOpenEntry + std::abs(UNZ_BADZIPFILE);
    if (const int error = unzOpenCurrentFile(archive))
        return kCannotOpenEntry + std::abs(error);
    PendingFile file(folder, name);
    if (!file.isOpen())
        return kCannotWrite;

    char block[kBlockSize];
    std::uint64_t written = 0;
    while (const int count = unzReadCurrentFile(archive, block, sizeof block)) {
        if (count < 0)
            return kCannotRead + std::abs(count);
        if (allowance.stop.stop_requested())
            return kStopped;
        written += count;
        if (written > allowance.limits.entryBytes || written > allowance.bytes)
            return kTooLarge;
        if (!file.write(block, count))
            return kCannotWrite;
    }
    allowance.bytes -= written;
    // minizip compares the checksum when the entry is closed, and only if it was as long as announced.
    if (const int error =
            unztell64(archive) == info.uncompressed_size ? unzCloseCurrentFile(archive) : UNZ_BADZIPFILE)
        return kCannotRead + std::abs(error);
    return file.commit() ? kOk : kCannotWrite;
}

int extractEntry(unzFile archive, const OpenFolder& folder, Allowance& allowance) {
    unz_file_info64 info{};
    char nameBuffer[kNameBufferSize]{};
    if (unzGetCurrentFileInfo64(archive, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.size_filename >= sizeof nameBuffer)
        return kBadEntry;

    const std::string name = nameBuffer;
    if (!staysInside(name))
        return kOk;
    if (!folder.isOpen())
        return kCannotMakeFolder;
    // Each folder on the way is held in its turn, so the next is made in it, whatever has taken its name.
    OpenFolder held;
    const OpenFolder* at = &folder;
    std::string_view rest = name;
    for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos;
         rest.remove_prefix(slash + 1)) {
        const std::string part(rest.substr(0, slash));
        if (part.empty() || part == ".")
            continue;
        OpenFolder next = at->makeFolder(part);
        if (!next.isOpen())
            return kCannotMakeFolder;
        held = std::move(next);
        at = &held;
    }
    return rest.empty() ? kOk : extractFile(archive, *at, std::string(rest), info, allowance);
}

// The archive is opened under its own name, never through a link that someone has put there, and read from
// the file that was opened, whatever is renamed meanwhile. Not open when anything but a file stands there.
Archive openArchive(const char* zipPath) {
    // A pipe under the name must not hold the unpack up until someone writes to it.
    const int descriptor = ::open(zipPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {nullptr, unzClose};
    struct stat status {};
    FILE* stream =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, "rb") : nullptr;
    if (!stream) {
        ::close(descriptor);
        return {nullptr, unzClose};
    }
    zlib_filefunc64_def functions{};
    fill_fopen64_filefunc(&functions);
    // minizip opens what it is given as the name, and closes it from then on, whether it opens or not.
    functions.zopen64_file = [](voidpf, const void* opened, int) -> voidpf {
        return const_cast<void*>(opened);
    };
    return {unzOpen2_64(stream, &functions), unzClose};
}

} // namespace

int unzipToFolder(const char* zipPath, const char* folder, const Limits& limits, std::stop_token stop) {
    if (!zipPath || !folder)
        return kNoArgument;
    return unzipToFolder(zipPath, OpenFolder::atPath(folder, true), limits, std::move(stop));
}

int unzipToFolder(const char* zipPath, const OpenFolder& folder, const Limits& limits, std::stop_token stop) {
    if (!zipPath)
        return kNoArgument;
    const Archive archive = openArchive(zipPath);
    if (!archive)
        return kNoArchive;
    unz_global_info64 directory{};
    if (unzGetGlobalInfo64(archive.get(), &directory) != UNZ_OK)
        return kBadDirectory;
    // The walk below goes by this count, whatever else the archive holds.
    if (directory.number_entry > limits.entries)
        return kTooManyEntries;

    Allowance allowance{limits.bytes, limits, stop};
    for (ZPOS64_T entry = 0; entry < directory.number_entry; ++entry) {
        if (stop.stop_requested())
            return kStopped;
        if (const int error = entry > 0 ? unzGoToNextFile(archive.get()) : UNZ_OK)
            return kCannotAdvance + std::abs(error);
        if (const int result = extractEntry(archive.get(), folder, allowance))
            return result;
    }
    return kOk;
}
