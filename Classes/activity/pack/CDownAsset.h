// Fetches one file over HTTPS on a thread of its own and unpacks it. Each stage is sent to analytics from the
// main thread, and the job ends there with either notice::activityUpdateSucc or notice::activityUpdateFail.
// Nothing is retried. A job is bounded in bytes and in time, and a failure leaves neither the file nor a part
// of the unpack behind. The end of the run abandons the job and waits for its thread, which looks for that
// between the blocks of the transfer and of the unpack.
#pragma once

#include "activity/pack/Unzip.h"

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

class PendingFile;

class CDownAsset {
public:
    // The numbers appear in analytics events.
    enum class Report {
        Started = 0,
        Progress = 1,
        Downloaded = 3,
        NoFolder = 4,
        NoFile = 5,
        NoHandle = 6,
        TransferFailed = 7,
        UnpackFailed = 8,
        Unpacking = 9,
        Finished = 10,
    };

    // What one job may take: a pack today is under 2 MB. Going past a limit fails the job like any other
    // fault.
    struct Limits {
        // Whether the server announces them or not.
        std::int64_t bytes = 32 << 20;
        // A transfer is bounded by its pace, not by its length, so that a slow but steady link gets its pack:
        // in every window from the start, at least this many bytes a second on average must arrive. A trickle
        // that starts at any moment is given up within two windows, and a stall within 15 s.
        std::int64_t leastBytesPerSecond = 1024;
        std::chrono::milliseconds paceWindow = std::chrono::minutes(1);
        // From the first connection to the last byte, a backstop for a server that keeps just above the pace:
        // 2 MB arrive within it at 1.2 KB/s.
        std::chrono::milliseconds longest = std::chrono::minutes(30);
        unzip::Limits unpacked;
    };
    // Those that the next job will take, for this run.
    static Limits& limits();

    // Returns at once. The file is deleted after unpacking; with an empty `unpackFolder` it is kept instead.
    static void DownFile(const char* url, const char* fileName, const char* saveFolder,
                         const char* unpackFolder);

private:
    CDownAsset() = default;

    void DownRun();
    // False once the failure has been reported.
    bool fetch(const std::string& path);
    void configure(void* curl);
    bool write(const char* bytes, std::size_t count);
    void unpack(const std::string& path) const;
    void onProgress(double expected, double received);
    // False once the transfer has fallen below the pace.
    bool keepsPace();
    static void Notify(Report type, int code = 0);

    std::string url_;
    std::string saveFolder_;
    std::string fileName_;
    std::string unpackFolder_;
    // Empty for the system's certificates.
    std::string caFile_;
    Limits limits_;
    int lastPercent_ = 0;
    PendingFile* file_ = nullptr;
    std::int64_t received_ = 0;
    bool tooLarge_ = false;
    // Where the current window of the pace began.
    std::chrono::steady_clock::time_point windowStart_;
    std::int64_t windowReceived_ = 0;
    bool tooSlow_ = false;
    std::stop_token stop_;
};
