#include "desktop/RemoteValues.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace desktop {

using namespace engine;

namespace {

constexpr char kFileName[] = "config/host.json";
constexpr char kEventKey[] = "event_online";
constexpr int kBuiltInSets = 5;

// YYMMDD, of a month counted from January 1900.
std::string firstDayOf(int month) {
    return format("%02d%02d01", month / 12 % 100, month % 12 + 1);
}

// The version never changes, since a new version of an event would have to be downloaded.
std::string eventOfTheMonth() {
    const std::tm now = Clock::localNow();
    const int month = now.tm_year * 12 + now.tm_mon;
    return format("%d-1-1-%s-%s", month % kBuiltInSets + 1, firstDayOf(month).c_str(),
                  firstDayOf(month + 1).c_str());
}

} // namespace

RemoteValues RemoteValues::load() {
    // The game puts the writable folder on the search path only when it launches.
    const std::string ownCopy = files().writableFolder() + kFileName;
    RemoteValues remote;
    remote.values_ = Json::load(files().exists(ownCopy) ? ownCopy : kFileName);
    return remote;
}

JavaValue RemoteValues::operator[](const std::string& key) const {
    const Json value = values_[key];
    if (key == kEventKey && value.asString().empty())
        return eventOfTheMonth();
    if (value.isString())
        return value.asString();
    if (value.isInt())
        return value.asInt();
    if (value.isReal())
        return value.asFloat();
    return value.asBool() ? JavaValue(true) : JavaValue();
}

} // namespace desktop
