/*
 * Turns the state of the running game into text, so that two runs can be compared by comparing
 * strings. The managers supply what the player owns and has reached, the writable folder supplies
 * the saved files, and the layers on screen supply the game and its result. All of it only reads.
 * The board is described only once it has come to rest, since a half-finished move would differ
 * from run to run.
 */
#include "Findings.h"

#include "Progress.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/SceneManager.h"
#include "bot/Bot.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/pieces/Grid.h"
#include "game/tray/TouchBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameLayer.h"

#include <filesystem>
#include <set>

using namespace engine;

namespace killtest {

namespace {

// Until then a restart deals anew.
bool hasBegun(eGameMode mode) {
    // Events keep their own cache and the classic game its save status, while a challenge counts
    // as begun from the start.
    if (mode == eGameMode::Events)
        return ActivityGameData::getInstance()->hasCache();
    return mode == eGameMode::Challenge || GameLayerData::getIntance()->hasGameSaveStatus();
}

// Needs a ready tray, a board without running actions, and input that is allowed and not taken up
// by a power. At least one piece must also be visible, and no visible piece may be turned.
bool isAtRest(const GameBoard& board, const TouchBoard& tray) {
    const GameData& data = *GameData::getInstance();
    const TouchBoard::Pieces& pieces = tray.getNextCellsVec();
    return tray.isReady() && !board.hasActions() && data.getCanOprate() && !data.getPowerOprateState() &&
           std::ranges::any_of(pieces, &Cell::isVisible) &&
           std::ranges::none_of(pieces,
                                [](const Cell* piece) { return piece->isVisible() && piece->isTurned(); });
}

// Writes the board row by row, one character a cell: '.' for an empty one, otherwise its lock
// count, with negative counts shown as 0. A cell locked twice gives '2'. The tray follows, with -1
// for a piece that isn't visible, so that each place keeps its position.
std::string describe(const GameBoard& board, const TouchBoard& tray) {
    std::string text;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Grid* grid = board.getGrid(cell % kBoardSide, cell / kBoardSide);
        text += grid ? static_cast<char>('0' + std::max(grid->getLockTimes(), 0)) : '.';
    }
    for (const Cell* piece : tray.getNextCellsVec())
        text += format(" %d", piece->isVisible() ? piece->getOldType() : -1);
    return text;
}

std::string eventGoals() {
    const ActivityGameData& level = *ActivityGameData::getInstance();
    std::string text;
    // Tries every code from 0 to 127 and leaves out those with a count of zero. A count of 3 for
    // code 41 gives " 3 of 41".
    for (int code = 0; code <= INT8_MAX; ++code)
        if (const int count = level.getTargetCache(code))
            text += format(" %d of %d", count, code);
    return text;
}

} // namespace

std::string filesFound() {
    std::string text;
    const std::filesystem::directory_iterator folder(files().writableFolder());
    // The set sorts the paths, because a directory is listed in no particular order and equal
    // folders must give equal text. Unfinished files are passed over by their endings.
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(folder), end(folder)))
        if (file.extension() != ".tmp" && file.extension() != SaveFiles::kPreparedEnding)
            text += format("%s %zx ", file.filename().c_str(),
                           std::hash<std::string>()(files().readText(file.string())));
    return text;
}

Progress progressNow() {
    const GameData& data = *GameData::getInstance();
    const DailyChallengeMgr& challenges = *DailyChallengeMgr::getInstance();
    const JigsawGameData& jigsaw = *JigsawGameData::getInstance();
    const ActivityConfigMgr& event = *ActivityConfigMgr::getInstance();
    return Progress{.coins = GameShopData::getInstance()->coinNumber(),
                    .owed = event.getRewardInfo(event.unpaidLevel()),
                    .powers = {data.getRotateNum(), data.getRefreshNum(), data.getBombNum()},
                    .best = data.getBestScoreNum(),
                    .games = data.getGamePlayedTimes(),
                    .days = challenges.getFinishChallengeCount(),
                    .cups = std::ranges::count_if(challenges.getAchievementInfos(),
                                                  [](auto& cup) { return cup.second.unlocked; }),
                    .event = event.getCurActivityLevel(),
                    .jigsaw = jigsaw.getRecordLevel(),
                    .hints = jigsaw.getTipsItemNum()};
}

std::string progressFound() {
    return progressNow().text();
}

std::string resultFound() {
    // The jigsaw has a layer of its own and is asked first; the checks below concern the board
    // game.
    const auto* jigsaw = dynamic_cast<const JigsawGameLayer*>(SceneManager::getInstance()->getCurrLayer());
    if (jigsaw)
        return jigsaw->isSolved() ? "solved jigsaw" : "";
    if (!GameLayerData::getIntance()->isInitLayersFinish())
        return {};
    // Indexed by eGameMode, so the order has to follow the enum, and a new mode needs a name here.
    constexpr const char* kModes[] = {"classic", "challenge", "event"};
    const char* mode = kModes[static_cast<int>(GameData::getInstance()->getGameMode())];
    switch (bot::Bot::state()) {
    case bot::State::Playing: return {};
    case bot::State::Won: return std::string("won ") + mode;
    case bot::State::Lost: return std::string("lost ") + mode;
    }
    return {};
}

std::string gameFound() {
    const GameLayerData& game = *GameLayerData::getIntance();
    const GameData& data = *GameData::getInstance();
    const bool isEventLevel = data.getGameMode() == eGameMode::Events;
    // This has to come before the board and tray are dereferenced below. A finished game counts as
    // none, just like one that has not begun.
    if (!game.isInitLayersFinish() || bot::Bot::state() != bot::State::Playing ||
        !hasBegun(data.getGameMode()))
        return kNoGame;
    if (!isAtRest(*game.getGameBoard(), *game.getTouchBoard()))
        return kInMotion;
    // An event level is measured by its goals, the other modes by their score.
    return describe(*game.getGameBoard(), *game.getTouchBoard()) +
           (isEventLevel ? eventGoals() : format(" score %d", data.getCurScoreNum()));
}

} // namespace killtest
