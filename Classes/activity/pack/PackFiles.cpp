#include "activity/pack/PackFiles.h"

#include "activity/pack/PendingFile.h"
#include "activity/pack/Staging.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/OpenFolder.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kZipEnding[] = ".zip";

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "7-1.zip", or the same while it arrives.
bool isZipName(std::string_view name) {
    if (const std::string_view committed = PendingFile::committedName(name); !committed.empty())
        name = committed;
    if (!name.ends_with(kZipEnding))
        return false;
    name.remove_suffix(std::string_view(kZipEnding).size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && isNumber(name.substr(0, dash)) &&
           isNumber(name.substr(dash + 1));
}

} // namespace

namespace packfiles {

std::string zipName(int eventId, int version) {
    return format("%d-%d.zip", eventId, version);
}

// Whatever stands under those names goes, a folder with all that is in it, since it would fail every
// download of that pack.
void sweepLeftovers() {
    const std::string& folder = files().writableFolder();
    staging::sweep(folder + kFolder);
    const OpenFolder writable = OpenFolder::atPath(folder, false);
    for (const std::string& name : writable.names())
        if (isZipName(name) && !writable.remove(name))
            logError("cannot remove %s", name.c_str());
}

} // namespace packfiles
