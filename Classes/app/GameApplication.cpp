/*
 * Prepares the game at launch and passes on the changes between background and foreground.
 * onLaunch works in order: the view and its resolution come first, then shaders and fonts, then
 * the search path and the clearing of leftovers, and only after these the assets and the splash
 * scene.
 */
#include "app/GameApplication.h"

#include "activity/pack/PackFiles.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "app/StoreKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/ProgramCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/CStrinCfg.h"
#include "framework/ui/Fonts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

using namespace engine;

namespace {

constexpr Size kTallDesign{720, 1440};
constexpr Size kShortDesign{720, 1280};

// Frames at least twice as high as wide get the tall design. 1080 x 2340 is one, as 2160 is not
// above 2340, and keeps its width; 1080 x 1920 is not, and keeps its height.
void chooseDesignResolution(View& view) {
    const Size frame = view.frameSize();
    if (frame.width * 2 <= frame.height)
        view.setDesignResolution(kTallDesign, FitPolicy::FixedWidth);
    else
        view.setDesignResolution(kShortDesign, FitPolicy::FixedHeight);
}

// The same faces as in the lettered pictures; each takes the scripts that those before it lack.
void chooseLettering() {
    constexpr std::string_view kLettering =
        "Roboto Slab, Noto Kufi Arabic, Noto Serif, Noto Sans CJK JP Bold";
    for (const char* name : {"", font::system, font::leaving})
        setFontAlias(name, kLettering);
}

// The classic game, the event level and the challenge days (`challengeYYYYMMDD`).
bool isSaveName(std::string_view name) {
    constexpr std::string_view kDay = "challenge";
    // The min keeps substr within the name, which would throw for one shorter than the prefix.
    // Only eight digits after the prefix pass; whether they form a real day is not checked.
    const std::string_view date = name.substr(std::min(name.size(), kDay.size()));
    return name == savefile::classicGame || name == "EventSave.data" ||
           (name.starts_with(kDay) && date.size() == 8 && std::ranges::all_of(date, [](char c) {
                // isdigit is undefined for negative values, which a plain char can hold, hence the
                // cast.
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }));
}

void buildStandardPrograms() {
    try {
        programs();
    } catch (...) {
        // Only a head start is lost: the cache is asked for again when something is drawn.
    }
}

} // namespace

std::unique_ptr<Application> createGameApplication() {
    return std::make_unique<GameApplication>();
}

GameApplication::GameApplication() {
    // Without a seed, rand() would give the same sequence in every run.
    std::srand(static_cast<unsigned>(Clock::now()));
}

GameApplication::~GameApplication() {
    destroyInstance<CStrinCfg>();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool GameApplication::onLaunch() {
    View* view = stage().view();
    // A view that exists already is used as it is; one is created only when there is none.
    chooseDesignResolution(view ? *view : stage().createView());
    stage().setShowsStatistics(false);
    buildStandardPrograms();
    chooseLettering();

    // In front, so that a downloaded file wins over the packaged one.
    files().addSearchPath(files().writableFolder(), true);
    packfiles::sweepLeftovers();
    saves().sweepOldTemporaryFiles(isSaveName);
    AssetsMgr::getInstance()->initialize();
    SceneManager::getInstance()->replaceScene(eSceneType::Splash, false);
    return true;
}

void GameApplication::onEnterBackground() {
    stage().pause();
    notifications().post(notice::gameJoinBackground);
}

void GameApplication::onEnterForeground() {
    // The stage runs again before the notice goes out, so its observers do not act on a paused
    // stage.
    stage().resume();
    notifications().post(notice::gameJoinForeground);
}
