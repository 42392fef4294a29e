// What a publisher of event packs makes.
#pragma once

#include "pack/HttpsServer.h"
#include "support/TempFolder.h"

#include <minizip/zip.h>
#include <vector>

// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Unless it is deflated, the contents can be found and tampered with in the result.
inline std::string zipOf(const ZipEntries& entries, bool deflated = true) {
    const TempFolder folder;
    zipFile archive = zipOpen(folder.path("pack.zip").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            deflated ? Z_DEFLATED : 0, deflated ? Z_BEST_SPEED : 0);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return folder.read("pack.zip");
}

// The settings of a build that fetches its packs from `url` and trusts only that certificate.
inline void writeServerSettings(const TempFolder& folder, const std::string& url,
                                const std::string& certificate) {
    folder.write("config/ca.pem", certificate);
    folder.write("config/settings.json", R"({"caFile": "config/ca.pem", "resourceServer": ")" + url + "\"}");
}
