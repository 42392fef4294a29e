/*
 * Carries out one start-up step per call by handing it to the loader responsible, which leaves the
 * pacing to the caller. A new step needs a case here, and must stand before Timelines in the
 * enumeration, because the step count is derived from that last entry.
 */
#include "app/LoadSteps.h"

#include "activity/ActivityCellTypeMgr.h"
#include "app/GameShopData.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/MultiLanguageManager.h"
#include "game/GameLayerData.h"
#include "game/pieces/ChallengeCellTypeMgr.h"
#include "game/pieces/LevelCellMgr.h"
#include "game/starbox/PowerBoxMgr.h"
#include "jigsaw/JigsawGameData.h"

using namespace engine;

namespace {

std::string letteringSheet(Language language) {
    return format("textures/language/%s.plist", MultiLanguageManager::toString(language));
}

// English lettering is better than empty titles, should the language's own not load.
void loadLanguage() {
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    // Comes before the current language is asked for, as the sheet's path is built from the
    // answer.
    languages->init("db/language_support.json");
    // Only a failed load leads to the second sheet. If the language is English already, the same
    // path is tried once more, and the result of that second try is ignored.
    if (!frames().addSheet(letteringSheet(languages->getCurLanguageType())))
        frames().addSheet(letteringSheet(Language::English));
}

} // namespace

void do_load_manager(LoadStep step) {
    switch (step) {
    case LoadStep::Language: loadLanguage(); break;
    case LoadStep::PowerBoxes: PowerBoxMgr::getInstance()->loadConfig(); break;
    case LoadStep::ClassicPieces: CellTypeMgr::getInstance()->init("db/types.json"); break;
    case LoadStep::PresetMaps: LevelCellMgr::getInstance()->init(LevelCellMgr::kTablePath); break;
    case LoadStep::DailyChallenge: DailyChallengeMgr::getInstance()->loadConfig(); break;
    case LoadStep::ChallengePieces:
        ChallengeCellTypeMgr::getInstance()->init("db/typesChallenge.json");
        break;
    // Loads the coin balance and purchase limits along with the table, so the shop's data is not
    // ready for use before this step.
    case LoadStep::Shop: GameShopData::getInstance()->init("db/shop.json"); break;
    case LoadStep::RewardCoins: GameLayerData::getIntance()->initWithFile("db/rewardcoin.json"); break;
    case LoadStep::EventPieces: ActivityCellTypeMgr::getInstance()->init("db/typesActivity.json"); break;
    case LoadStep::JigsawLevels: JigsawGameData::getInstance()->initData(); break;
    case LoadStep::SceneFiles: AssetsMgr::getInstance()->reloadCSBFiles(); break;
    case LoadStep::Timelines: AssetsMgr::getInstance()->reloadCSBAnim(); break;
    }
}
