/*
 * Sets up the language, date and answers that the game gets from its device, then walks routes
 * stop by stop and calls back at each stop reached. A refusal on the way to a stop is caught and
 * kept as a line of text, and the game is brought home, so one broken route does not keep the next
 * from being walked. The first launch must be walked before the other routes, as it needs a game
 * that has not run.
 */
#include "tour/Tour.h"

#include "app/GameData.h"
#include "app/SceneManager.h"
#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

namespace tour {

namespace {

constexpr const char* kLanguages[] = {"en", "zh", "tw", "fr", "it", "de", "es", "ru",
                                      "ko", "ja", "pt", "ar", "tr", "vi", "id", "fa"};

// "tw" becomes language "zh" with country "tw", "id" becomes "in", and "fr" stays "fr" with an
// empty country. Only the length is checked, so a code outside kLanguages, such as "nl", passes
// too.
void speak(drive::Driver& driver, std::string_view language) {
    if (language.size() != 2)
        throw drive::Refusal(std::string(language) + " is not the two-letter code of a language");
    const std::string_view deviceCode = language == "tw" ? "zh" : language == "id" ? "in" : language;
    driver.answer("getCurrentLanguage", std::string(deviceCode));
    driver.answer("getCurrentCountry", std::string(language == "tw" ? "tw" : ""));
}

} // namespace

std::span<const char* const> languages() {
    return kLanguages;
}

Tour::Tour(drive::Driver& driver, Look look, std::string_view language)
    : visitor_(driver), look_(std::move(look)) {
    speak(driver, language);
    driver.setDate(2024, 3, 20);
    driver.answer("getRemoteStringValue:event_online", std::string("1-1-1-240301-240401"));
    driver.answer("isRewardedAdLoaded", true);
}

std::vector<Route> Tour::modeRoutes() {
    return {homeRoute(), classicRoute(), challengeRoute(), eventRoute(), jigsawRoute()};
}

void Tour::walkAll() {
    walk(firstLaunchRoute());
    walkRound();
}

void Tour::walkRound() {
    for (const Route& route : modeRoutes())
        walk(route);
}

void Tour::walk(const Route& route) {
    // Each way starts from the stop before, so after a refusal the rest of the route is skipped,
    // and only the first stop that failed is noted.
    for (const Stop& stop : route.stops) {
        try {
            stop.way(visitor_);
            visitor_.waitFor(stop.landmark);
        } catch (const drive::Refusal& refusal) {
            unreached_.push_back(format("%s/%s: %s", route.name, stop.name, refusal.what()));
            break;
        }
        visitor_.driver.wait(stop.pause);
        look_(route, stop);
    }
    goHome();
}

// From wherever the route has ended, or broken off.
void Tour::goHome() {
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    visitor_.waitFor("HomeLayer");
    visitor_.driver.wait(1);
    visitor_.driver.takeCalls();
    visitor_.driver.takeSounds();
}

std::vector<std::string> Tour::faults() const {
    std::vector<std::string> faults = unreached_;
    for (const std::string& asset : missingAssets())
        faults.push_back("missing " + asset);
    return faults;
}

} // namespace tour
