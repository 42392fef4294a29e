#include "activity/pack/PackFiles.h"

#include "activity/pack/PendingFile.h"
#include "activity/pack/Staging.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

constexpr char kZipEnding[] = ".zip";

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "7-1.zip", or the same while it arrives.
bool isZipName(std::string_view name) {
    if (name.ends_with(PendingFile::kEnding))
        name.remove_suffix(std::string_view(PendingFile::kEnding).size());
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

void sweepLeftovers() {
    const std::string& folder = files().writableFolder();
    staging::sweep(folder + kFolder);
    std::vector<std::string> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error))
        if (std::string name = each->path().filename(); isZipName(name))
            leftovers.push_back(std::move(name));
    for (const std::string& name : leftovers)
        files().remove(name);
}

} // namespace packfiles
