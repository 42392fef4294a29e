/*
 * Keeps one driver and one scratch folder for all inputs and resets them in between. Targets get
 * either a stopped run in an empty folder or a launched game that is reused for up to a thousand
 * inputs and cleaned before each.
 */
#include "Rig.h"

#include "app/LayerMgr.h"
#include "app/SceneManager.h"
#include "bot/Games.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

#include <filesystem>

using namespace engine;

namespace fuzz {

namespace {

// The caches of a run only grow.
constexpr int kInputsPerRun = 1000;

} // namespace

// scratch_ must stay declared before driver_, whose construction already uses its path.
Rig::Rig(const std::string& assetsFolder) : driver_(drive::theGame(), scratch_.path("data"), assetsFolder) {
    setLogSink([](LogLevel, const std::string&) {});
    driver_.setScreenSize(90, 180);
    driver_.answer("getRemoteStringValue:event_online", std::string("1-1-1-240301-240401"));
}

drive::Driver& Rig::newRun() {
    nextRun();
    emptyFolder();
    return driver_;
}

void Rig::nextRun() {
    // Makes the next runningGame launch afresh, since the game it had started is stopped here.
    inputs_ = 0;
    driver_.stop();
    driver_.takeCalls();
    driver_.takeSounds();
    driver_.setDate(2024, 3, 5);
    // Lets a target write a file and then load it by name, as if it were packaged.
    files().addSearchPath(files().writableFolder(), true);
}

drive::Driver& Rig::runningGame() {
    // True at 0 and again at 1000, so inputs 1 to 1000 share a run.
    if (inputs_ % kInputsPerRun == 0) {
        newRun().put("LuckySpin_last_day", 99991231);
        bot::launch(driver_);
    }
    ++inputs_;
    SceneManager::getInstance()->removeCurrLayer();
    stage().scene()->removeAllChildren();
    // Lets the removals play out first, so that the calls and sounds they cause are dropped below
    // too.
    driver_.frames();
    driver_.takeCalls();
    driver_.takeSounds();
    emptyFolder();
    // The same seed for each input, so that a result does not depend on how many came before.
    Random::seed(1);
    return driver_;
}

std::string Rig::packaged(std::string_view name) const {
    return files().readText(files().packagedRoot() + std::string(name));
}

std::string Rig::unusedName(std::string_view ending) {
    // Unique only within a run and once for each input and ending: the seventh input gets
    // "input7.fnt".
    return "input" + std::to_string(inputs_) + std::string(ending);
}

void Rig::emptyFolder() const {
    // Removes the contents but not the folder itself, which the driver goes on using.
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.path("data")))
        std::filesystem::remove_all(entry);
}

} // namespace fuzz
