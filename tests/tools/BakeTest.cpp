// The baker is run as a program on small sources, and the engine reads what it makes.
#include "engine/audio/Clip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/BitmapLabel.h"

#include "support/EngineTest.h"
#include "support/Shell.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class BakeTest : public EngineTest {
protected:
    // Each language of the program gets a table with the one key hello: german.xml in db/language
    // gives strings/german.txt. A test then overwrites just the table it is about.
    BakeTest() {
        for (const auto& file : std::filesystem::directory_iterator(assetsOfProgram() + "db/language"))
            source.write("strings/" + file.path().stem().string() + ".txt", "# common\nhello = Hi\n");
    }
    ~BakeTest() override {
        // The manifest lies beside the data folder, not in it, so TempFolder does not remove it:
        // /tmp/x/ gives /tmp/x.manifest.
        std::filesystem::remove(data.path().substr(0, data.path().size() - 1) + ".manifest");
    }

    // The cache folder belongs to the test, so several bakes in one test share it and nothing
    // comes from another test. The output goes to the folder the engine searches first.
    ShellResult tryBake(const std::string& options = "") const {
        return runShell("PLANKOR_BAKE_CACHE='" + cache.path() + "' '" + assetsOfProgram() +
                        "../plankor-bake' --source '" + source.path() + "' --out '" + data.path() + "' " +
                        options);
    }
    void bake() const {
        const ShellResult result = tryBake();
        if (result.exitCode != 0)
            throw std::runtime_error(result.errors);
    }
    void writeArt(const std::string& content) const {
        source.write("art/a.svg", "<art>" + content + "</art>");
    }
    // x, y, width and height.
    std::vector<float> frameIn(const std::string& sheet, const char* name) const {
        return PropertyList::parse(data.read(sheet)).value()["frames"][name].asFloats();
    }

    TempFolder source;
    TempFolder cache;
};

TEST_F(BakeTest, FramesFromSeveralSourcesShareASheetAndKeepTheirEdgesWhenStretched) {
    source.write("art/shared/s.svg", R"(<art><component name="tile" fill="#f00" side="{W}">
        <rect x="{-side/2}" y="{-side/2}" width="{side}" height="{side}" fill="{fill}"/><slot tint="#00f"/>
        </component></art>)");
    writeArt(R"(<sheet file="s.plist"><for each="name colour" in="red #f00; blue #00f">
        <picture name="{name}.png" width="2"><tile fill="{colour}"/></picture></for></sheet>)");
    source.write("art/b.svg",
                 R"(<art><let side="10"/><sheet file="s.plist"><picture name="both.png" width="40">
        <tile><tile x="10" y="-10" side="{side}" fill="{tint}"/></tile></picture></sheet></art>)");
    bake();

    show(Sprite::create("red.png"), {100, 300})->setScale(50);
    show(Sprite::create("both.png"), {100, 100});
    const Screenshot shot = screenshot();
    // A picture 2 wide at scale 50 covers 100 points, here 50 to 150 across and 250 to 350 up. The
    // box stays one point inside, and a share of 1 leaves no room for a neighbouring frame's
    // colour at the edges.
    EXPECT_EQ(shot.share({{51, 251}, {98, 98}}, kRed), 1);
    // The inner tile is centred at 110, 110. With the caller's side of 10 it spans 105 to 115, so
    // 102 is still red; with the component's own side of 40 it would begin at 90 and make that
    // point blue.
    EXPECT_TRUE(shot.shows({110, 110}, kBlue));
    EXPECT_TRUE(shot.shows({102, 110}, kRed)) << "the slot's content saw the component's own `side`";
}

TEST_F(BakeTest, LetteringIsBakedPerLanguageAndStaysInItsBox) {
    // The text holds characters that XML must escape, and a backslash with an n, which has to
    // arrive as the line break &#10;.
    source.write("strings/german.txt", "hello = Einen wunderschönen <guten> \"Tag\"\\n& so");
    writeArt(R"(<lettered><picture name="lan_hi.png" width="300" height="60" crop="true">
        <outline text="{text('hello')}" size="40" w="120" h="50"><path/></outline></picture></lettered>
        <font file="f.fnt" height="20" chars="18" spacing="0">
        <rect width="{char}" height="8" fill="#f00"/></font>)");
    bake();

    const auto width = [&](const std::string& language) {
        return frameIn("textures/language/" + language + ".plist", "lan_hi.png").at(2);
    };
    // The picture is 300 wide but cropped, so the frame is as wide as its lettering: the short Hi
    // stays small, and the long German text is held to the box of 120.
    EXPECT_LT(width("english"), 60);
    EXPECT_NEAR(width("german"), 120, 2);
    EXPECT_EQ(data.read("textures/language/dutch.png"), data.read("textures/language/english.png"));
    // Each language has its own lan_hi.png, so there is no single sheet that the index could name
    // for it.
    EXPECT_EQ(data.read("textures/index.txt"), "");
    EXPECT_THAT(data.read("db/language/german.xml"), HasSubstr("&lt;guten&gt; &quot;Tag&quot;&#10;&amp; so"));
    // The 1 is drawn 1 wide and the 8 is drawn 8 wide, so equal labels show that digits share one
    // advance.
    EXPECT_EQ(BitmapLabel::create("f.fnt", "1118")->width(), BitmapLabel::create("f.fnt", "8888")->width());
}

TEST_F(BakeTest, SceneTemplatesLoopsAndExpressionsExpand) {
    source.write("scenes/shared/t.json", R"({"templates": {"dot": {"params": {"at": [0, 0], "n": 1},
        "name": "dot{pad(n, 2)}", "pos": "{at}", "z": 1, "children": [{"name": "own"}]}}})");
    // The division by zero and the name `nothing` stand where evaluation must not reach: to the
    // right of a true `or`, and in the branch not taken.
    source.write("scenes/s.json", R"({ // A comment.
        "let": {"gap": 10},
        "children": [
          {"for i in 1..3": {"if i != 2": {"use": "dot", "with": {"n": "{i}", "at": ["{2 + i * gap}", "{-7 % 3}"]},
             "z": "{i > 1 and not false ? 5 : unset or 0}", "let": {"unset": ""},
             "if i == 3": {"children": [{"name": "more", "animate": {"x": [[0, 0], ["{i * 4}", 1]]}}]}}}},
          {"type": "text", "text": "{gap / 4}", "color": "{mix(#000, #fff, 0.2)}", "visible": "{1 or 1 / 0 ? true : nothing}"},
        ]})");
    bake();

    // The loop leaves i = 1 and 3, so x is 2 + 10 = 12 and 2 + 30 = 32, and -7 % 3 is 2, not -1.
    // For i = 1 the empty `unset` falls through to 0, which still replaces the template's z. The
    // last key, at 3 * 4 = 12, sets the number of frames. A fifth of the way from black to white
    // is 51, or 33 in hex.
    EXPECT_EQ(data.read("s.csb"),
              R"({"children":[{"name":"dot01","pos":[12,2],"z":0,"children":[{"name":"own"}]},)"
              R"({"name":"dot03","pos":[32,2],"z":5,"children":[{"name":"own"},{"name":"more"}]},)"
              R"({"type":"text","text":"2.5","color":"#333333","visible":true}],)"
              R"("timeline":{"tracks":{"dot03/more":{"x":[[0,0],[12,1]]}},"frames":12}})"
              "\n");
}

TEST_F(BakeTest, ParticlesGetTheirDefaultsAndVariances) {
    writeArt(R"(<picture name="p.png" width="2"/>)");
    source.write("particles/p.json",
                 R"({"picture": "p.png", "rate": 10, "life": [2, 0.5], "startColor": "#f80"})");
    bake();

    const PropertyList emitter = PropertyList::parse(data.read("p.plist")).value();
    // The 25 is the rate of 10 times the longest life, 2 + 0.5. The end colour defaults to the
    // start colour with an alpha of 0.
    EXPECT_EQ(emitter["lifeVariance"].asFloat(), 0.5f);
    EXPECT_EQ(emitter["maxParticles"].asInt(), 25);
    EXPECT_EQ(emitter["duration"].asFloat(), -1);
    EXPECT_EQ(emitter["endColor"].asString(), "#ff880000");
}

TEST_F(BakeTest, SoundsAreInTuneEvenlyLoudAndUnclipped) {
    // The same tone with gains 5000 times apart must come out equally loud, and the shout must
    // peak below full scale in spite of its level.
    source.write("sounds/s.json", R"({"files": {
        "for gain in 0.01 50": {"{gain}.mp3": {"room": 0, "notes": ["0 tone p-1 len=1 hold=1 gain={gain}"]}},
        "shout.mp3": {"level": 40, "notes": ["0 knock 300,500 step=0.1", "0 noise 400>9000 q=3"]}}})");
    bake();
    // SDL looks for the driver's name when the audio is opened, so this comes first; the dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(mixer().open());

    struct Heard {
        double peak = 0;
        int cycles = 0;
    };
    const auto listen = [&](const char* file) {
        const std::string bytes = data.read(file);
        const auto clip = Clip::decode(Bytes(bytes.begin(), bytes.end()));
        const auto* samples = reinterpret_cast<const int16_t*>(clip->chunk()->abuf);
        Heard heard;
        // The channels alternate, so a step of kChannels stays in the first one, and starting at
        // the second frame gives each sample a predecessor. A cycle is a climb past 1000 rather
        // than 0, so that faint noise around silence is not counted.
        for (size_t i = Clip::kChannels; i < clip->chunk()->alen / sizeof *samples; i += Clip::kChannels) {
            heard.peak = std::max(heard.peak, std::abs(samples[i] / 32768.0));
            heard.cycles += samples[i - Clip::kChannels] < 1000 && samples[i] >= 1000;
        }
        return heard;
    };
    EXPECT_NEAR(listen("50.mp3").cycles, 440, 4);
    EXPECT_NEAR(listen("0.01.mp3").peak, listen("50.mp3").peak, 0.01);
    EXPECT_NEAR(listen("shout.mp3").peak, 0.8, 0.15);
}

TEST_F(BakeTest, OnlyWhatChangedIsWrittenAndOnlyItsOwnStaleFilesAreRemoved) {
    const auto defineColours = [&](const std::string& used, const std::string& unused) {
        source.write("art/shared/s.svg", "<art><defs><rect id='used' width='2' height='2' fill='" + used +
                                             "'/><rect id='unused' fill='" + unused + "'/></defs></art>");
    };
    const auto written = [&] { return std::filesystem::last_write_time(data.path("p.png")); };
    defineColours("red", "red");
    writeArt(R"(<picture name="p.png" width="2"><use href="#used"/></picture>)");
    source.write("levels/old/1.txt", "level");
    data.write("foreign.txt", "kept");
    bake();
    const auto first = written();
    const std::string red = data.read("p.png");

    // The shared file changes, but not the part p.png uses, so the picture's time must stay. The
    // level is packaged without its levels/ prefix and goes with its source; foreign.txt did not
    // come from the baker and stays.
    defineColours("red", "blue");
    source.remove("levels/old/1.txt");
    bake();
    EXPECT_TRUE(written() == first);
    EXPECT_FALSE(data.has("old/1.txt"));
    EXPECT_TRUE(data.has("foreign.txt"));

    // The sources are as they were, so comparing them alone would skip this bake; the missing
    // output has to be noticed too.
    data.remove("p.png");
    bake();
    EXPECT_EQ(data.read("p.png"), red);

    defineColours("blue", "blue");
    bake();
    EXPECT_NE(data.read("p.png"), red);
}

TEST_F(BakeTest, EveryFaultIsReportedWithItsFileUntilItIsMended) {
    struct Fault {
        const char *file, *content, *reason;
    };
    // Each fault has a file of its own, so a single bake must get past the first one and report
    // them all.
    const Fault faults[] = {
        {"strings/farsi.txt", "", "lacks the key hello"},
        {"strings/french.txt", "hello = %s", "the placeholders of hello"},
        {"strings/korean.txt", "hello = a\nhello = b", "the key hello is there twice"},
        {"art/1.svg", "<art>\n<picture name='1.png' width='2'><buton/></picture></art>",
         "line 2: no component"},
        {"art/2.svg", "<art><picture name='2.png' width='{2 * w}'/></art>", "no variable w"},
        {"art/3.svg", "<art><picture name='3.png' width='2'><g fill='url(#x)'/></picture></art>", "the id x"},
        {"art/4.svg", "<art><picture name='4.png' width='2'><outline icon='x' size='2'/></picture></art>",
         "no icon x"},
        {"art/5.svg",
         "<art><component name='c'><c/></component><picture name='5.png' width='2'><c/></picture></art>",
         "without end"},
        {"art/6.svg", "<art><picture name='../6.png' width='2'/></art>", "no path inside"},
        {"scenes/1.json", R"({"type": "sprite", "picture": "x.png"})", "no picture x.png"},
        {"scenes/2.json", R"({"type": "bitmapText", "font": "x.fnt"})", "no font x.fnt"},
        {"scenes/3.json", R"({"type": "particles", "file": "x.plist"})", "no particle file x.plist"},
        {"scenes/4.json", R"({"type": "scene", "file": "x.csb"})", "no scene x.csb"},
        {"scenes/5.json", R"({"children": [{"type": "text", "key": "x"}]})", "no text key x"},
        {"scenes/6.json", R"({"timeline": {"tracks": {"x": {}}}})", "no such node"},
        {"scenes/7.json", R"({"fontSize": 3})", "unknown member fontSize"},
        {"scenes/8.json", R"({"animate": {"x": [[0, 0, "backout"]]}})", "no easing backout"},
        {"scenes/9.json", R"({"type": "text", "key": "hello"})", "needs a name"},
        {"particles/1.json", R"({"picture": "x.png", "burst": 1})", "no picture"},
        {"sounds/1.json", R"({"notes": ["0 kazoo C5"]})", "no instrument kazoo"},
        {"db/AssetsList", "1\timg/x.png\n", "no file: img/x.png"},
    };
    for (const Fault& fault : faults)
        source.write(fault.file, fault.content);

    // A failed bake must not count as done: the second run has the same sources and must report
    // the same again. The expression keeps file and reason on one line.
    for (int run = 0; run < 2; ++run) {
        const ShellResult result = tryBake("--strict");
        EXPECT_EQ(result.exitCode, 1);
        for (const Fault& fault : faults)
            EXPECT_THAT(result.errors,
                        testing::ContainsRegex(std::string(fault.file) + ":[^\n]*" + fault.reason));
    }
}

} // namespace
