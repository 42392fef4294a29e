// Making db/jigsaw.data, and proving the packaged one by playing it.
#include "Command.h"
#include "Workers.h"
#include "bot/Games.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "jigsaw/Bot.h"
#include "jigsaw/Generator.h"
#include "jigsaw/JigsawGameData.h"

#include <cstdio>
#include <fstream>

namespace {

int generate(const CommandLine& options) {
    const std::string path = options.value("--out").value_or("assets/db/jigsaw.data");
    // Made before the file is opened, which empties it: a level that cannot be made throws while
    // the old table still stands.
    const engine::Bytes table =
        jigsaw::generateLevels(options.assetsFolder(), numberOption(options, "--seed", 1));
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that a full disk is noticed here and not lost when the stream
    // closes.
    if (!file.write(reinterpret_cast<const char*>(table.data()), std::ssize(table)).flush())
        throw std::runtime_error("cannot write " + path);
    std::printf("wrote %d levels to %s\n", jigsaw::kLevelCount, path.c_str());
    return 0;
}

struct Proof {
    int side;
    int pieces;
    bool isPicture;
    bool solved;
};

// Tasks count from 0 and levels from 1. The level is set in the game's data before the bot opens
// it, and its size is read once it is open.
Proof play(drive::Driver& driver, int task) {
    const int level = task + 1;
    bot::launch(driver);
    JigsawGameData* data = JigsawGameData::getInstance();
    data->changePlayLevel(level);
    // A tutorial would dictate the moves.
    data->setToturialFinish();

    jigsaw::Bot player(driver);
    player.open(level);
    Proof proof{data->getRowNum(), static_cast<int>(player.pieces().size()), data->getHasImg()};
    player.solve();
    // Bringing the pieces home is not enough: a missing asset on record fails the level too.
    proof.solved = player.isSolved() && engine::missingAssets().empty();
    return proof;
}

int prove(const CommandLine& options) {
    int level = 0;
    int solved = 0;
    // A proof does not carry its level; the number is counted here, so the proofs have to arrive
    // in the order of the tasks.
    for (const Proof& proof : collectFromWorkers(options, jigsaw::kLevelCount, play)) {
        std::printf("level %3d  %-7s  %2d x %-2d  %2d pieces  %s\n", ++level,
                    proof.isPicture ? "picture" : "blocks", proof.side, proof.side, proof.pieces,
                    proof.solved ? "solved" : "FAILED");
        solved += proof.solved;
    }
    std::printf("%d of %d levels solved\n", solved, level);
    // One failed level is enough for exit status 1.
    return solved == level ? 0 : 1;
}

const Command kGenerate{
    "jigsaw-generate", "makes the jigsaw levels from the masks", {"--seed", "--out"}, generate};
const Command kProve{"jigsaw-prove", "solves every jigsaw level by touches", {}, prove};

} // namespace
