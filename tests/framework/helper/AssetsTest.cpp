/*
 * Checks how the asset, scene, resource and audio singletons find, keep and release what they
 * load, inside a started game. A test that needs its own list writes it before startBare, so that
 * it is there when the game starts. The managers are then driven by id or by path, and the effect
 * is read from the engine's caches, mixer, store or log. Frames have to pass in between, since
 * removals, delayed unloads and animations take effect as the game runs.
 */
#include "app/SceneManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Audio.h"
#include "framework/helper/CSBManager.h"
#include "framework/helper/ResManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr char kClick[] = "audio/click.mp3";
constexpr char kSheet[] = "textures/common.plist";
constexpr char kSheetTexture[] = "textures/common.png";

// A dot that moves a point a frame for half a second.
constexpr char kMovingDot[] = R"({"children": [{"name": "dot"}, {"name": "front", "z": 3}],
    "timeline": {"frames": 30, "animations": {"tail": [20, 30]}, "tracks": {"dot": {"x": [[0, 0], [30, 30]]}}}})";

class AssetsTest : public GameTest {
protected:
    // The splash is taken away before it loads anything more.
    void startBare() {
        start();
        SceneManager::getInstance()->removeCurrLayer();
        frames();
    }

    static AssetsMgr* assets() { return AssetsMgr::getInstance(); }
    static CSBManager* scenes() { return CSBManager::getInstance(); }
    static ResManager* resources() { return ResManager::getInstance(); }
};

// A number before a tab picks the category, and a line without one stays in the category above it:
// b.png, c.png and d.png become images 0, 1 and 2 although another category stands between them.
// The name before the first number and the one under 7 take no place, and the carriage return is
// not part of b.png.
TEST_F(AssetsTest, AnIdIsThePlaceOfALineInItsCategory) {
    data.write("db/AssetsList",
               "early.plist\n0\ta.plist\n1\tb.png\r\nc.png\n7\tskipped\n1\td.png\n2\tcut.mp");
    startBare();
    EXPECT_STREQ(assets()->getPlistFileName(Sheet{0}), "a.plist");
    EXPECT_STREQ(assets()->getImageFileName(Image{0}), "b.png");
    EXPECT_STREQ(assets()->getImageFileName(Image{1}), "c.png");
    EXPECT_STREQ(assets()->getImageFileName(Image{2}), "d.png");
    EXPECT_EQ(assets()->getImageFileName(Image{3}), nullptr);
    EXPECT_EQ(assets()->getImageFileName(Image{-1}), nullptr);
    EXPECT_EQ(assets()->playEffect(Sound{0}), AssetsMgr::kNotPlaying);
    // An id past the list still gives a sprite, one without a texture, whereas a scene file that
    // is not listed gives null.
    EXPECT_EQ(assets()->createSprite(Image{3})->texture(), nullptr);
    EXPECT_EQ(assets()->createNode(SceneFile{0}), nullptr);
}

TEST_F(AssetsTest, UnloadingSparesWhatIsShownAndWhatEveryScreenNeeds) {
    const std::string picture = files().readText("img/background.png");
    std::string list;
    // Nine copies under different names give each image id a texture of its own in the cache, so
    // that each can be looked up separately afterwards.
    for (int id = 0; id <= 8; ++id) {
        data.write(format("%d.png", id), picture);
        list += format("1\t%d.png\n", id);
    }
    list += "0\ttextures/loading.plist\n";
    // The nine fillers take sheets 1 to 9, which puts the common sheet at place 10, the one that
    // Sheet::Common has to name.
    for (int id = 1; id < 10; ++id)
        list += "0\tnone.plist\n";
    data.write("db/AssetsList", list + "0\t" + kSheet + "\n");
    startBare();

    stage().scene()->addChild(assets()->createSprite(Image{1}));
    // This sprite gets no parent, so nothing holds it once the frames below have run, and its
    // texture counts as not shown.
    assets()->createSprite(Image{2});
    assets()->toloadImage(Image{3});
    assets()->toloadImage(Image::Background);
    assets()->toloadPlist(Sheet{0});
    assets()->toloadPlist(Sheet::Common);
    frames();
    assets()->unloadTextures();

    // 1.png stays because a sprite in the scene shows it. 8.png is the ninth image, the one behind
    // Image::Background, and stays like the common sheet although nothing shows either.
    for (const char* kept : {"1.png", "8.png", kSheetTexture})
        EXPECT_NE(textures().find(kept), nullptr) << kept;
    for (const char* dropped : {"2.png", "3.png", "textures/loading.png"})
        EXPECT_EQ(textures().find(dropped), nullptr) << dropped;
    // The namespace is needed here, as plain frames() is the fixture's own method that lets frames
    // pass.
    EXPECT_TRUE(engine::frames().hasSheet(kSheet));
    EXPECT_FALSE(engine::frames().hasSheet("textures/loading.plist"));
}

TEST_F(AssetsTest, OneStoredSwitchSilencesEffectsAndTheClickAtOnce) {
    startBare();
    // Plays the click once through each manager. Taking the sounds also empties the record, so
    // each call counts its own clicks: 2 when both are heard, 0 when the switch is off.
    const auto soundsPlayed = [this] {
        assets()->playClickEffect();
        Audio::getInstance()->playClickEffect();
        return takeSounds().size();
    };
    EXPECT_EQ(soundsPlayed(), 2u);
    assets()->setSoundCanPlay(false);
    EXPECT_EQ(soundsPlayed(), 0u);

    // A second start shows that the switch was stored, and switching it on through Audio then has
    // to reach AssetsMgr too.
    stop();
    startBare();
    EXPECT_EQ(soundsPlayed(), 0u);
    Audio::getInstance()->setSoundCanPlay(true);
    EXPECT_EQ(soundsPlayed(), 2u);
}

// The switch is the one of the click too, so that is what the player hears.
TEST_F(AssetsTest, WithoutItsListTheSoundSettingIsNotRead) {
    put("sound", false);
    data.write("db/AssetsList", "");
    startBare();
    EXPECT_TRUE(assets()->getSoundCanPlay());
    Audio::getInstance()->playClickEffect();
    EXPECT_EQ(takeSounds(), Texts{kClick});
    // The fallback is true, so false can come from nothing but the stored value.
    EXPECT_FALSE(store().getBool("sound", true)) << "the setting is kept";
}

TEST_F(AssetsTest, ALoopCanBeStoppedAfterTheSoundWasSwitchedOff) {
    startBare();
    const unsigned byId = assets()->playEffect(Sound::Click, true);
    const unsigned byName = Audio::getInstance()->playEffect(kClick, true);
    // The switch keeps new effects from starting but leaves running loops alone. Both handles must
    // therefore go on working while sound is off, or a loop could no longer be ended.
    assets()->setSoundCanPlay(false);
    ASSERT_EQ(mixer().loopsPlaying(), 2);

    assets()->stopEffect(byId);
    EXPECT_EQ(mixer().loopsPlaying(), 1);
    Audio::getInstance()->stopEffect(byName);
    EXPECT_EQ(mixer().loopsPlaying(), 0);
}

TEST_F(AssetsTest, SwitchingMusicOnStartsItOnceAndResumesItAfterwards) {
    put("music", false);
    startBare();
    Audio* audio = Audio::getInstance();
    audio->setBackMusic(kClick);
    audio->playMusic(kClick, true);
    EXPECT_EQ(countSounds(kClick), 0);

    // The first true starts the music that was asked for while it was off, the second changes
    // nothing, false silences it and the last true resumes it. That makes one start in all.
    for (const bool on : {true, true, false, true})
        audio->setMusicCanPlay(on);
    EXPECT_EQ(countSounds(kClick), 1);
    EXPECT_TRUE(store().getBool("music"));
}

TEST_F(AssetsTest, ScenesByIdAreBuiltFromMemory) {
    data.write("db/AssetsList", "3\tdot.csb\n");
    data.write("dot.csb", kMovingDot);
    startBare();
    // Reads the listed scenes into memory, so removing the file right afterwards proves that the
    // nodes below are not built from disk.
    assets()->reloadCSBFiles();
    data.remove("dot.csb");

    Node* parent = Node::create();
    EXPECT_FALSE(assets()->createNodes(SceneFile{0}, nullptr));
    ASSERT_TRUE(assets()->createNodes(SceneFile{0}, parent));
    // The two children of the scene hang directly under the parent, with no node in between, and
    // keep their own z order.
    ASSERT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(parent->find("front")->zOrder(), 3);
    EXPECT_NE(assets()->createAnim(SceneFile{0}), nullptr);
}

TEST_F(AssetsTest, ASceneByPathIsReadOnceAndAMissingOneIsTriedAgain) {
    startBare();
    EXPECT_EQ(scenes()->addOnceAnim("dot.csb", stage().scene(), {}, 0), nullptr);
    Texts lines = log.lines();
    std::erase_if(lines,
                  [](const std::string& line) { return line.find("CSBManager") == std::string::npos; });
    ASSERT_GE(lines.size(), 3u);
    // The lines around the failure message name the function and the place, so they are matched up
    // to the line number, which may change.
    for (const std::size_t check : {0u, 2u})
        EXPECT_NE(lines[check].find("Classes/framework/helper/CSBManager function:getData line:"),
                  std::string::npos);
    EXPECT_NE(lines[1].find("CSBManager::getData - failed read file: dot.csb"), std::string::npos);

    data.write("dot.csb", kMovingDot);
    // The failed attempt above was not remembered, or this would be null. The second node comes
    // from the kept data and is a new one, not the first handed out again.
    const Node* first = scenes()->createNode("dot.csb");
    data.remove("dot.csb");
    const Node* second = scenes()->createNode("dot.csb");
    EXPECT_TRUE(first && second && first != second);
}

TEST_F(AssetsTest, ASinglePlayRemovesItsNodeAndALoopStays) {
    data.write("dot.csb", kMovingDot);
    startBare();
    Node* scene = stage().scene();
    int ends = 0;
    // Weak references are held because finished nodes remove themselves, and a plain pointer would
    // dangle.
    const Weak<Node> once = scenes()->addOnceAnim("dot.csb", scene, {}, 0, [&] { ++ends; });
    const Weak<Node> delayed = scenes()->addOnceAnimDelay("dot.csb", scene, {}, 0, 1);
    const Weak<Node> looped = scenes()->addLoopAnim("dot.csb", scene, {}, 0);

    // After 0.8 seconds the single play of 0.5 is over and the delayed one has not begun. The loop
    // is 0.3 seconds into its second round, about 18 frames and so near x 17.
    wait(0.8);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once);
    ASSERT_TRUE(delayed && looped);
    EXPECT_EQ(delayed->find("dot")->x(), 0);
    EXPECT_NEAR(looped->find("dot")->x(), 17, 3);
    // At 1.7 seconds the delayed play, which ran from 1.0 to 1.5, has gone as well.
    wait(0.9);
    EXPECT_FALSE(delayed);
    EXPECT_TRUE(looped);
}

TEST_F(AssetsTest, ATextureByPathGoesOnlyWhenNothingShowsIt) {
    startBare();
    resources()->toloadPlist(kSheet);
    Node* shown = stage().scene()->add(Sprite::create("img/common/well.png"), {});
    resources()->unloadPlist(kSheet);
    // More than one reference means that the sprite on screen is not the only holder, so the
    // unload has left the texture in place.
    EXPECT_GT(resources()->getTextureReferenceCount(kSheetTexture), 1);

    shown->removeFromParent();
    frames();
    resources()->toloadPlist(kSheet);
    // Asking three times in one frame must unload once. A repeated unload would find no texture
    // and log it, which the last check rules out.
    for (int i = 0; i < 3; ++i)
        resources()->unloadPlistDelay(kSheet);
    EXPECT_TRUE(engine::frames().hasSheet(kSheet));
    frames(2);
    EXPECT_FALSE(engine::frames().hasSheet(kSheet));
    EXPECT_EQ(resources()->getTextureReferenceCount(kSheetTexture), 0);
    EXPECT_FALSE(log.has("texture is null"));
}

TEST_F(AssetsTest, ABackgroundLoadCallsBackWithTheFramesInPlace) {
    startBare();
    // Empty until the callback runs, which tells a callback that never came from one that came
    // before the frames were there.
    std::optional<bool> hadSheet;
    resources()->toloadPlistAsync(kSheet, [&] { hadSheet = engine::frames().hasSheet(kSheet); });
    waitForThread([&] { return hadSheet.has_value(); });
    EXPECT_TRUE(*hadSheet);
}

} // namespace
