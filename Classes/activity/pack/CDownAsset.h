// Fetches one file over HTTPS on a thread of its own and unpacks it. Each stage is sent to analytics from the
// main thread, and the job ends there with either notice::activityUpdateSucc or notice::activityUpdateFail.
// Nothing is retried. The end of the run abandons the job and waits for its thread.
#pragma once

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

    // Returns at once. The file is deleted after unpacking; with an empty `unpackFolder` it is kept instead.
    static void DownFile(const char* url, const char* fileName, const char* saveFolder,
                         const char* unpackFolder);

private:
    CDownAsset() = default;

    void DownRun();
    // False once the failure has been reported.
    bool fetch(const std::string& path);
    void configure(void* curl, PendingFile& file);
    void unpack(const std::string& path) const;
    void onProgress(double expected, double received);
    static void Notify(Report type, int code = 0);

    std::string url_;
    std::string saveFolder_;
    std::string fileName_;
    std::string unpackFolder_;
    // Empty for the system's certificates.
    std::string caFile_;
    int lastPercent_ = 0;
    std::stop_token stop_;
};
