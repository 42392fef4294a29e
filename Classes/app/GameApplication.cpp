#include "app/GameApplication.h"

#include "activity/pack/PackFiles.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/ProgramCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/CStrinCfg.h"
#include "framework/ui/Fonts.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Size kTallDesign{720, 1440};
constexpr Size kShortDesign{720, 1280};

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
    chooseDesignResolution(view ? *view : stage().createView());
    stage().setShowsStatistics(false);
    buildStandardPrograms();
    chooseLettering();

    // In front, so that a downloaded file wins over the packaged one.
    files().addSearchPath(files().writableFolder(), true);
    packfiles::sweepLeftovers();
    AssetsMgr::getInstance()->initialize();
    SceneManager::getInstance()->replaceScene(eSceneType::Splash, false);
    return true;
}

void GameApplication::onEnterBackground() {
    stage().pause();
    notifications().post(notice::gameJoinBackground);
}

void GameApplication::onEnterForeground() {
    stage().resume();
    notifications().post(notice::gameJoinForeground);
}
