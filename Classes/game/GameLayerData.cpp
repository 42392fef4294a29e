/*
 * Keeps the state of a game between sessions, and the table of coin rewards. saveGameInfo() reads
 * the live board and tray and writes a classic game to a file, or a challenge to
 * DailyChallengeMgr; event levels are not saved. loadGameInfo() checks the classic file before it
 * replaces the fields that the rest of the game reads, while the older text format is read only
 * through the two methods for the old save. The byte layout is shared by writer and reader, so
 * both must change together.
 */
#include "game/GameLayerData.h"

#include "app/GameData.h"
#include "app/StoreKeys.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "framework/helper/ByteReader.h"
#include "framework/helper/ByteWriter.h"
#include "framework/helper/Json.h"
#include "framework/helper/TextUtils.h"
#include "game/GameLayer.h"
#include "game/board/GameBoard.h"
#include "game/pieces/BlockCode.h"
#include "game/pieces/Cell.h"
#include "game/pieces/CellInfo.h"
#include "game/pieces/Grid.h"
#include "game/tray/TouchBoard.h"

using namespace engine;

namespace {

constexpr char kOldSaveKey[] = "gameInfo";
// The order is kind, colour, power mask, rotation. The kind of -1 is what marks a slot as empty.
constexpr GameLayerData::TrayEntry kEmptySlot{-1, 1, 0, -1};

std::int8_t lowByte(auto value) {
    return static_cast<std::int8_t>(value);
}

// Cells are numbered along one side first: if the side were 8, cell 19 would be asked for as 3 and
// 2.
const Grid* gridAt(const GameBoard& board, int cell) {
    return board.getGrid(cell % kBoardSide, cell / kBoardSide);
}

// The old save is "score;cell,cell,...;piece,piece,piece". Empty when the text is anything else.
std::vector<std::string> oldSaveParts() {
    std::vector<std::string> parts = split(store().getString(kOldSaveKey), ";");
    return parts.size() == 3 ? parts : std::vector<std::string>{};
}

// A piece is "kind&colour&mask|mask|...", and the first mask above 0 counts.
GameLayerData::TrayEntry readOldPiece(const std::string& text) {
    const std::vector<std::string> fields = split(text, "&");
    GameLayerData::TrayEntry entry = kEmptySlot;
    entry.kind = lowByte(toInt(fields[0]));
    if (fields.size() >= 2)
        entry.color = lowByte(toInt(fields[1]));
    if (fields.size() >= 3) {
        const std::vector<std::string> masks = split(fields[2], "|");
        const auto mask =
            std::ranges::find_if(masks, [](const std::string& value) { return toInt(value) > 0; });
        entry.powerMask = lowByte(mask == masks.end() ? 0 : toInt(*mask));
    }
    return entry;
}

// What the save writes: an empty cell, or a plain square with or without a star; and in the tray an empty
// slot, or a piece of the catalogue in a colour and one of its turns. Anything else is damage, not a game.
bool isSavedBoard(const GameLayerData::BoardBytes& board) {
    return std::ranges::all_of(
        board, [](int cell) { return cell == 0 || cell == gridtype::plain || cell == 10 + gridtype::plain; });
}

bool isSavedTray(const GameLayerData::TrayEntries& tray) {
    // An empty slot is known by its kind alone; its other bytes are not checked.
    return std::ranges::all_of(tray, [](const GameLayerData::TrayEntry& entry) {
        return entry.kind == kEmptySlot.kind ||
               (CellInfo::isKind(entry.kind) && entry.color >= 1 && entry.rotation >= Cell::kOwnRotation &&
                entry.rotation < CellInfo::kTurns);
    });
}

} // namespace

GameLayerData::GameLayerData() : historyTime_(Clock::now()) {}

GameLayerData* GameLayerData::getIntance() {
    return instance<GameLayerData>();
}

void GameLayerData::setGameBoard(GameBoard* board) {
    board_ = board;
}

void GameLayerData::setTouchBoard(TouchBoard* tray) {
    tray_ = tray;
}

void GameLayerData::setGameLayer(GameLayer* screen) {
    screen_ = screen;
}

Node* GameLayerData::effectLayer() const {
    return screen_.get();
}

bool GameLayerData::hasGameSaveStatus() const {
    // A game counts as saved only if a square lies on its board; the score and the tray do not
    // matter.
    return std::ranges::any_of(boardBytes_, [](int cell) { return cell > 0; });
}

void GameLayerData::loadGameInfo() {
    isLoadedGameInfo_ = 0;
    const Bytes file = saves().read(savefile::classicGame);
    // Everything is read into locals first, so a file that fails a check leaves the fields as they
    // were and only the loaded mark at 0. The four bytes of a tray entry arrive in order because a
    // braced list is evaluated from left to right.
    ByteReader reader(file);
    BoardBytes board;
    reader.int8s(board);
    const int score = reader.int32();
    TrayEntries tray;
    for (TrayEntry& entry : tray)
        entry = {reader.int8(), reader.int8(), reader.int8(), reader.int8()};
    if (!reader.ok())
        return;
    if (score < 0 || !isSavedBoard(board) || !isSavedTray(tray)) {
        logError("%s holds no game that the game could have saved; it is not resumed", savefile::classicGame);
        return;
    }

    boardBytes_ = board;
    savedScore_ = std::max(score, 0);
    trayEntries_ = tray;
    historyTime_ = Clock::now();
    isLoadedGameInfo_ = 1;
}

void GameLayerData::saveGameInfo() {
    const eGameMode mode = GameData::getInstance()->getGameMode();
    if (!board_ || !tray_ || mode == eGameMode::Events)
        return;
    if (mode == eGameMode::Challenge)
        saveChallengeInfo();
    else
        saveClassicInfo();
}

// Copies the live game into the fields and then writes them, so both agree afterwards. The tag of
// a piece is its index in trayEntries_ and must stay within it.
void GameLayerData::saveClassicInfo() {
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Grid* grid = gridAt(*board_, cell);
        // A square with power 1 becomes 10 plus the plain type, the highest value that
        // isSavedBoard() accepts; a higher power would make the whole file unreadable as a game.
        boardBytes_[cell] = lowByte(grid ? grid->getPower() * 10 + gridtype::plain : 0);
    }
    // A piece as it has been paid for: a turn that the rotate power has yet to pay is not kept.
    for (const Cell* piece : tray_->getNextCellsVec())
        trayEntries_[piece->tag()] =
            piece->getType() == Cell::kEmpty
                ? kEmptySlot
                : TrayEntry{lowByte(piece->getType()), lowByte(piece->getCellColor()),
                            lowByte(piece->powerMask()), lowByte(piece->paidRotation())};
    savedScore_ = GameData::getInstance()->getCurScoreNum();

    ByteWriter writer;
    // Board, score, tray: loadGameInfo() reads in the same order.
    writer.int8s(boardBytes_);
    writer.int32(savedScore_);
    for (const TrayEntry& entry : trayEntries_)
        writer.int8s(std::array{entry.kind, entry.color, entry.powerMask, entry.rotation});
    saves().write(savefile::classicGame, writer.bytes());
}

void GameLayerData::saveChallengeInfo() {
    const auto* data = GameData::getInstance();
    auto* challenges = DailyChallengeMgr::getInstance();
    const std::string key = data->getChallengeKey();
    // A finished day has nothing to resume. This stands before the check for the board and the
    // tray, since removing the record needs neither.
    if (data->getIsGameOver())
        return challenges->setGameChallengeInfo(key, std::nullopt);
    if (!board_ || !tray_)
        return;

    ChallengeInfo record{.key = key, .score = data->getCurScoreNum()};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Grid* grid = gridAt(*board_, cell);
        // 0 is an empty cell, 1 a square without a lock, and a square with 2 locks left is stored
        // as 3. The 1 added keeps an unlocked square apart from an empty cell.
        record.board.push_back(grid ? std::max(grid->getLockTimes(), 0) + 1 : 0);
    }
    // The record has no place for a rotation, so a turned piece is kept as the kind that it has been paid as.
    for (const Cell* piece : tray_->getNextCellsVec())
        record.tray.push_back(piece->paidType());
    challenges->setGameChallengeInfo(key, std::move(record));
}

void GameLayerData::cleanGameInfo() {
    auto* data = GameData::getInstance();
    // Only a classic game may wipe the classic save; a challenge or an event level leaves it to be
    // resumed later.
    if (data->getGameMode() == eGameMode::Classic) {
        savedScore_ = 0;
        boardBytes_ = {};
        trayEntries_.fill(kEmptySlot);
        store().setString(kOldSaveKey, "");
        // With what the end of the game has paid, so that a lost game is never found and paid again.
        saves().remove(savefile::classicGame);
        data->setReviveBeforeScore(0);
        data->setReviveLaterAddScore(0);
        data->setUseReviveTimes(0);
        data->setHasLoadVedioAds(false);
    }
    historyTime_ = Clock::now();
    data->setChallengeFinish(false);
}

int GameLayerData::getOldGameInfoScore() const {
    // -1 means that there is no readable old save, which a real score of 0 does not.
    const std::vector<std::string> parts = oldSaveParts();
    return parts.empty() ? -1 : toInt(parts[0]);
}

bool GameLayerData::loadOldGameInfo() {
    const std::vector<std::string> parts = oldSaveParts();
    if (parts.empty())
        return false;
    savedScore_ = toInt(parts[0]);
    const std::vector<std::string> cells = split(parts[1], ",");
    // Cells missing from the text become -1, which hasGameSaveStatus() does not count as a square.
    for (std::size_t cell = 0; cell < boardBytes_.size(); ++cell)
        boardBytes_[cell] = lowByte(cell < cells.size() ? toInt(cells[cell]) : -1);
    const std::vector<std::string> pieces = split(parts[2], ",");
    // Surplus pieces are ignored, and slots without a piece in the text keep what they held.
    for (std::size_t slot = 0; slot < std::min(pieces.size(), trayEntries_.size()); ++slot)
        trayEntries_[slot] = readOldPiece(pieces[slot]);
    historyTime_ = Clock::now();
    return true;
}

void GameLayerData::initWithFile(const char* path) {
    if (files().exists(path))
        initWithData(files().readText(path));
}

// Adds to the bands already there, so loading a second table does not replace the first.
void GameLayerData::initWithData(const std::string& json) {
    for (const Json& band : Json::parse(json)["rewardcoin"].elements())
        rewardBands_.push_back(
            {band["Lowestscore"].asInt(), band["Highestscore"].asInt(), band["reward"].asInt()});
}

// Both ends of a band belong to it, and the first match wins. With bands 0 to 99 and 100 to 199, a
// score of 100 gets the reward of the second. A score outside them earns 0.
int GameLayerData::getRewardCoin(int score) const {
    for (const RewardBand& band : rewardBands_)
        if (score >= band.lowest && score <= band.highest)
            return band.reward;
    return 0;
}
