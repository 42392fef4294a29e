// The settings of the build, from config/settings.json: the addresses and identifiers that belong to whoever
// publishes the game. A setting that is not given is empty.
#pragma once

#include <string>
#include <vector>

struct Settings {
    struct AttributionTokens {
        std::string playTime;
        std::string secondChallenge;
        std::string fourthChallenge;
        std::string thirdGame;
        std::string fifthGame;
    };

    // Read on first use.
    static const Settings& get();

    // Where event packs are downloaded from, and the certificates to trust there in place of the system's.
    std::string resourceServer;
    std::string caFile;
    std::string privacyUrl;
    std::string termsUrl;
    std::string leaderboardId;
    // One for each month of the challenge calendar, from its first.
    std::vector<std::string> achievementIds;
    AttributionTokens attributionTokens;
};
