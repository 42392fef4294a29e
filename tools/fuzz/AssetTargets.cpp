/*
 * Feeds inputs to the readers of pictures, sprite sheets, fonts, particles, scenes and event
 * packs, then puts the result on screen so that it is used as well as read. Each target pairs a
 * function that makes seed inputs with one that handles a single input. Apart from the bare
 * decoders and the scene builder, the readers get the input as a file in the writable folder and
 * load it by name. Because a running game outlives an input, they either remove what was cached
 * under a fixed name or take a name not used before in that run.
 */
#include "Play.h"
#include "Rig.h"
#include "Target.h"
#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityEnterDialog.h"
#include "app/SceneManager.h"
#include "bot/Games.h"
#include "engine/render/Codecs.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/BitmapLabel.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using namespace engine;

namespace fuzz {

namespace {

Inputs packagedFiles(Rig& rig, std::initializer_list<const char*> names) {
    Inputs seeds;
    for (const char* name : names)
        seeds.push_back(rig.packaged(name));
    return seeds;
}

void show(drive::Driver& driver, Node* node, int frames = 1) {
    // A null node means that the reader refused the input, which is a proper outcome.
    if (!node)
        return;
    stage().scene()->add(node, driver.screenSize().middle());
    // Frames come before the drawing so that a node that moves or emits has had time to do so. The
    // node stays in the scene until runningGame clears it for the next input.
    driver.frames(frames);
    driver.draw();
}

// --- Pictures

Inputs pictureSeeds(Rig&) {
    constexpr int kSide = 8;
    std::array<std::uint8_t, kSide * kSide * 4> pixels{};
    // The bytes wrap at 256, which gives varied pixels without a picture file.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7);
    // stb may deliver a picture in several pieces, hence append and not assign.
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    };
    Inputs seeds;
    // One PNG for each channel count. Fewer channels use only the front of the array: one channel
    // takes 64 of the 256 bytes. A stride of 0 means rows without gaps.
    for (const int channels : {1, 2, 3, 4})
        stbi_write_png_to_func(append, &seeds.emplace_back(), kSide, kSide, channels, pixels.data(), 0);
    stbi_write_jpg_to_func(append, &seeds.emplace_back(), kSide, kSide, 3, pixels.data(), 80);
    return seeds;
}

// Without the game around them, the decoders get through many more inputs.
void decodePicture(Rig&, const std::string& input) {
    // Both decoders get the input whatever its format, each from its own copy of exactly the
    // input's size.
    codecs::decodePng(bytesOf(input));
    codecs::decodeJpeg(bytesOf(input));
}

void readPicture(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    files().write("input.png", input);
    show(driver, Sprite::create("input.png"));
    // The next input uses the same name and must not be shown this one's texture.
    textures().remove("input.png");
}

// --- Files that name a picture beside them

void readSheet(Rig& rig, const std::string& input) {
    constexpr char kSheet[] = "activity/input.plist";
    drive::Driver& driver = rig.runningGame();
    files().write(kSheet, input);
    if (!frames().addSheet(kSheet))
        return;
    // Loaded a second time for the names of its frames. The dereference below rests on addSheet
    // having accepted the same file.
    const std::optional<PropertyList> sheet = PropertyList::load(kSheet);
    for (const PropertyList& frame : (*sheet)["frames"].items())
        stage().scene()->addChild(Sprite::create(frame.key()));
    driver.draw();
    // The name is fixed, so the sheet has to go before the next input arrives under it.
    frames().removeSheet(kSheet);
}

void readFont(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    // Fonts have no removal here, so each input gets its own name.
    const std::string name = "atlas/" + rig.unusedName(".fnt");
    files().write(name, input);
    // The text mixes a letter, digits, a sign and a line break, so that both glyphs and line
    // layout come from the input.
    BitmapLabel* label = BitmapLabel::create(name, "x0123456789\n+11");
    if (label)
        label->setMaxWidth(100);
    show(driver, label);
}

void readParticles(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    const std::string name = rig.unusedName(".plist");
    files().write(name, input);
    // Ten frames let the system run for a while, where a still picture needs only one.
    show(driver, ParticleSystem::create(name), 10);
}

// --- Scene files

Inputs sceneSeeds(Rig& rig) {
    return packagedFiles(rig, {"anim/bomb_03.csb", "anim/btn_shop.csb", "csb/common/ConsentReward.csb",
                               "csb/events/EventGuide.csb", "csb/events/EventCollection.csb", "TestGM.csb"});
}

// Reads the same bytes twice, once for the nodes and once for the timeline that animates them.
void readScene(Rig& rig, const std::string& input) {
    drive::Driver& driver = rig.runningGame();
    const Bytes file = bytesOf(input);
    Node* root = buildScene(file);
    if (!root)
        return;
    // The size comes before the layout, which works from it.
    root->setSize(driver.screenSize());
    applyLayout(root);
    // A cache of its own for each input, so that the name "input" cannot bring back an earlier
    // timeline.
    if (Timeline* timeline = TimelineCache().create("input", file)) {
        root->run(timeline);
        timeline->play(true);
        // Takes the animation further within the ten frames shown below.
        timeline->setSpeed(8);
    }
    show(driver, root, 10);
    // The root was placed at this point, so the tap goes to whatever the input put there.
    driver.tap(driver.screenSize().middle());
}

// --- A pack on the screens that show it

constexpr const char* kPackFiles[] = {
    "activity/badge_1.plist",      "activity/picture_1.plist", "activity/lang_title_1.plist",
    "activity/lang_badge_1.plist", "activity/home_img_1.png",  "activity/pop_img1.png",
    "activity/badge_1.png",        "activity/event_1.bin",
};

// The first byte of a seed is the file's index, the rest its content: the fifth entry, a PNG,
// gives byte 4 and then the small test picture. Reordering kPackFiles changes what existing inputs
// mean. Other files are cut to 4000 bytes to keep the seeds short.
Inputs packSeeds(Rig& rig) {
    const std::string picture = pictureSeeds(rig).front();
    Inputs seeds;
    for (const std::string_view name : kPackFiles)
        seeds.push_back(static_cast<char>(seeds.size()) +
                        (name.ends_with(".png") ? picture : rig.packaged(name).substr(0, 4000)));
    return seeds;
}

void readPackFile(Rig& rig, const std::string& input) {
    const auto [name, content] = chosen(kPackFiles, input);
    // A new run and not the running game, because the file and the two stored values must be in
    // place before launch.
    drive::Driver& driver = rig.newRun();
    files().write(name, content);
    driver.put("activity_curr_info", std::string("1-1-1-1"));
    driver.put("activity_level_id", 13);
    bot::launch(driver);
    create<ActivityEnterDialog>()->show();
    // Set before the visit, so that the event map opens with it.
    GameData::getInstance()->setEventsWinning(true);
    visit(driver, eSceneType::EventMap);
    driver.wait(3);
    SceneManager::getInstance()->showFullLayer(eSceneType::EventCollection);
    driver.frames();
}

} // namespace

// The table that ties each name to its seeds and its reader. The name is what a caller selects a
// target by, so renaming one also changes how it is called.
std::vector<Target> assetTargets() {
    return {
        {"decoder", pictureSeeds, decodePicture},
        {"picture", pictureSeeds, readPicture},
        {"sheet", [](Rig& rig) { return packagedFiles(rig, {"activity/badge_1.plist"}); }, readSheet},
        {"font", [](Rig& rig) { return packagedFiles(rig, {"atlas/reward.fnt"}); }, readFont},
        {"particles",
         [](Rig& rig) {
             return packagedFiles(rig, {"particle/fuse.plist", "particle/levelup.plist"});
         },
         readParticles},
        {"scene", sceneSeeds, readScene},
        {"pack", packSeeds, readPackFile},
    };
}

} // namespace fuzz
