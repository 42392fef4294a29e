/*
 * Downloads a file over https on a thread of its own and, if an unpack folder is given, installs
 * its contents there. DownFile() gathers what the job needs and returns at once; the thread runs
 * DownRun(), which goes on from fetch() to unpack() only if the file is in place. During the
 * transfer libcurl calls back into write() and the progress callback, which leave in tooLarge_ and
 * tooSlow_ why they broke it off, for fetch() to read. Notify() carries the outcome to the main
 * thread.
 */
#include "activity/pack/CDownAsset.h"

#include "activity/pack/PendingFile.h"
#include "activity/pack/Staging.h"
#include "app/Notifications.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/Files.h"
#include "engine/storage/OpenFolder.h"
#include "framework/helper/Settings.h"
#include "framework/platform/PlatformHelper.h"

#include <curl/curl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

using namespace engine;

namespace {

using Report = CDownAsset::Report;

constexpr long kPatienceSeconds = 15;
// A loop of redirects is never idle, so no time-out would end it.
constexpr long kMostRedirects = 10;
constexpr long kHttpOk = 200;
// Reported in the place of a libcurl result.
constexpr int kHttpError = 93;

// The threads of this run. Destroying one asks it to stop, and waits for it.
struct Workers {
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Workers() {
        // The threads must have ended before libcurl is cleaned up. Left to the member's own
        // destruction they would end too late, as that comes after this body.
        threads.clear();
        curl_global_cleanup();
    }

    std::vector<std::jthread> threads;
};

// A file that is named but missing must fail the transfer, not bring the system's certificates back.
std::string trustedCertificates() {
    const std::string& name = Settings::get().caFile;
    return files().exists(name) ? files().fullPath(name) : name;
}

int perform(CURL* curl) {
    if (const CURLcode result = curl_easy_perform(curl)) {
        logError("CDownAsset ------> fail: downfile-curl_easy_perform-faild res:%d", result);
        return result;
    }
    // libcurl counts a 404 with a body as a success, so the status is checked here; anything but
    // 200 fails.
    long status = 0;
    if (const CURLcode result = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result || status != kHttpOk) {
        logError("CDownAsset ------> fail: downfile-http-faild res:%d code:%ld", result, status);
        return kHttpError;
    }
    // A length that the server did not announce comes as -1. That is only logged: the result is
    // still CURLE_OK, and the file counts.
    curl_off_t length = 0;
    const CURLcode result = curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (result == CURLE_OK && length > 0)
        logDebug("CDownAsset ------> succ: downfile ok downsize is %ld", static_cast<long>(length));
    else
        logDebug("CDownAsset ------> fail: downfile_warn res:%d downsize is %ld", result,
                 static_cast<long>(length));
    return result;
}

std::string eventOf(Report type, int code) {
    switch (type) {
    case Report::Started: return "e_event_download_start";
    case Report::Downloaded: return "e_event_download_success";
    case Report::Unpacking: return "e_event_unzip_start";
    case Report::Finished: return "e_event_unzip_success";
    // A transfer that timed out, libcurl's code 28, becomes "e_event_download_fail_28".
    case Report::TransferFailed: return format("e_event_download_fail_%d", code);
    case Report::UnpackFailed: return format("e_event_unzip_fail_%d", code);
    default: return format("e_event_other_fail_%d", static_cast<int>(type));
    }
}

// A folder under the name of the download would fail every job for it; the name is the job's alone. Anything
// else there is replaced as the file is put in place.
bool clearWayFor(const std::string& path) {
    const std::filesystem::path name(path);
    const OpenFolder folder = OpenFolder::atPath(name.parent_path(), false);
    return folder.kindOf(name.filename()) != OpenFolder::Kind::Folder || folder.remove(name.filename());
}

// Rests on the order of the values in Report: the failures have to stand together, from NoFolder
// to UnpackFailed.
bool isFailure(Report type) {
    return type >= Report::NoFolder && type <= Report::UnpackFailed;
}

} // namespace

CDownAsset::Limits& CDownAsset::limits() {
    return *instance<Limits>();
}

void CDownAsset::DownFile(const char* url, const char* fileName, const char* saveFolder,
                          const char* unpackFolder) {
    // The strings are copied into the job, so the caller's pointers need to live only for this
    // call; none of them may be null.
    CDownAsset job;
    job.url_ = url;
    job.fileName_ = fileName;
    job.saveFolder_ = saveFolder;
    job.unpackFolder_ = unpackFolder;
    // "packs/7" becomes "packs/7/", but an empty folder stays empty, because DownRun() takes that
    // to mean that nothing is to be unpacked.
    if (!job.unpackFolder_.empty() && !job.unpackFolder_.ends_with('/'))
        job.unpackFolder_ += '/';
    job.caFile_ = trustedCertificates();
    // A copy, so a later change to limits() holds for later jobs and not for this one.
    job.limits_ = limits();
    instance<Workers>()->threads.emplace_back([job](std::stop_token stop) mutable {
        // The token exists only once the thread does. It is kept in the job so that the progress
        // callback and the installation can both see a request to stop.
        job.stop_ = std::move(stop);
        job.DownRun();
    });
}

void CDownAsset::DownRun() {
    logDebug("CDownAsset ------> start");
    Notify(Report::Started);
    if (!files().createFolder(saveFolder_)) {
        logError("CDownAsset ------> fail: download savepath create failed [%s]", saveFolder_.c_str());
        Notify(Report::NoFolder);
        return;
    }
    const std::string path = saveFolder_ + (saveFolder_.ends_with('/') ? "" : "/") + fileName_;
    // fetch() has already reported its own failure.
    if (!fetch(path))
        return;
    Notify(Report::Downloaded);
    // Sent even when there is nothing to unpack, so a plain download goes through the same stages
    // as a pack.
    Notify(Report::Unpacking);
    if (unpackFolder_.empty())
        Notify(Report::Finished);
    else
        unpack(path);
}

bool CDownAsset::fetch(const std::string& path) {
    std::optional<PendingFile> file(path);
    if (!file->isOpen()) {
        logError("CDownAsset ------> fail: create outfile failed [%s]", path.c_str());
        Notify(Report::NoFile);
        return false;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        logError("CDownAsset ------> fail: _curl is null");
        Notify(Report::NoHandle);
        return false;
    }
    // write() needs the file only while perform() runs; the pointer is cleared afterwards because
    // the file is local to this function.
    file_ = &*file;
    configure(curl.get());
    windowStart_ = std::chrono::steady_clock::now();
    int error = perform(curl.get());
    file_ = nullptr;
    // Whether the length was announced or not, a pack that is too large fails in the same way; and a transfer
    // that is too slow fails as one that stalls.
    if (tooLarge_)
        error = CURLE_FILESIZE_EXCEEDED;
    else if (tooSlow_)
        error = CURLE_OPERATION_TIMEDOUT;
    // The file is put in place only after a complete transfer within the limits, and the way is
    // cleared just before that, so a failed download does not touch what stood there.
    if (error == CURLE_OK && !(clearWayFor(path) && file->commit()))
        error = CURLE_WRITE_ERROR;
    // Whoever hears of a failure finds the folder tidy.
    file.reset();
    if (error != CURLE_OK)
        Notify(Report::TransferFailed, error);
    return error == CURLE_OK;
}

bool CDownAsset::write(const char* bytes, std::size_t count) {
    received_ += static_cast<std::int64_t>(count);
    // Counted before writing: with a limit of 100 bytes and 60 received, a block of 50 makes 110
    // and is refused, while exactly 100 passes. The callback then returns 0 for the block, which
    // makes libcurl break off.
    tooLarge_ = received_ > limits_.bytes;
    return !tooLarge_ && file_->write(bytes, count);
}

void CDownAsset::configure(CURL* curl) {
    // Declared with libcurl's pointer types because curl_easy_setopt() is variadic and would not
    // convert a lambda. The size in the second argument is always 1, so `count` is in bytes.
    const curl_write_callback write = [](char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<CDownAsset*>(self)->write(bytes, count) ? count : 0;
    };
    const curl_xferinfo_callback progress = [](void* self, curl_off_t expected, curl_off_t received,
                                               curl_off_t, curl_off_t) {
        auto* job = static_cast<CDownAsset*>(self);
        job->onProgress(static_cast<double>(expected), static_cast<double>(received));
        // Any value but 0 breaks off the transfer. libcurl also calls this while no data comes, so
        // a request to stop is noticed during a stall.
        return job->stop_.stop_requested() || !job->keepsPace() ? 1 : 0;
    };
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Without this libcurl does not call the progress callback, and neither a stop nor the pace
    // would be looked at.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Keeps libcurl from using signals for its time-outs, which do not go with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Together with the next option: less than 1 byte a second for 15 seconds ends the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.longest.count()));
    // Turns down a pack whose announced length is too large; write() does the counting for one
    // that announces none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.bytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This holds for redirects too.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    if (!caFile_.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
        // Leaves the named file as the one source, without a folder of certificates that libcurl
        // may have by default.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
}

void CDownAsset::unpack(const std::string& path) const {
    logDebug("CDownAsset ------> need unzip");
    const int result = staging::install(path, unpackFolder_, limits_.unpacked, stop_);
    logDebug("CDownAsset ------> succ unzip");
    // Removed whatever the result, so a pack that failed to install is not left in the save
    // folder.
    files().remove(path);
    Notify(result == unzip::kOk ? Report::Finished : Report::UnpackFailed, result);
}

void CDownAsset::onProgress(double expected, double received) {
    // The expected size is 0 until the length is known, and must not be divided by.
    if (expected <= 0)
        return;
    const int percent = static_cast<int>(std::min(received / expected, 1.0) * 100);
    // Each new whole percent is passed on once: 150 of 400 bytes is 37.5, cut to 37, and nothing
    // follows until it reaches 38.
    if (std::exchange(lastPercent_, percent) != percent)
        Notify(Report::Progress, percent);
}

// Counts the bytes that were written, which go on from one redirect to the next.
bool CDownAsset::keepsPace() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = now - windowStart_;
    if (elapsed < limits_.paceWindow)
        return true;
    // Uses the time that has really passed, as the callback may come late. At 1000 bytes a second,
    // a window that lasted 30 seconds needs 30000 bytes.
    const double least = static_cast<double>(limits_.leastBytesPerSecond) * elapsed.count();
    tooSlow_ = static_cast<double>(received_ - windowReceived_) < least;
    // The next window starts from here, so a fast start does not make up for a slow stretch later.
    windowStart_ = now;
    windowReceived_ = received_;
    return !tooSlow_;
}

void CDownAsset::Notify(Report type, int code) {
    logDebug("CDownAsset ------> Notify: %d__%d", static_cast<int>(type), code);
    if (type == Report::Progress)
        return;
    // Takes only the two values along and not the job, which may be gone by the time the main
    // thread runs this.
    postToMainThread([type, code] {
        PlatformHelper::getInstance()->doEventByName(eventOf(type, code));
        if (type == Report::Finished)
            notifications().post(notice::activityUpdateSucc);
        else if (isFailure(type))
            notifications().post(notice::activityUpdateFail);
    });
}
