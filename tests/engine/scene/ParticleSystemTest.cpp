/*
 * Plays effect files on a test screen and checks the emitters by screenshot, particle count and
 * log. Each test gives showEmitter just the settings it cares about; showEmitter writes them to a
 * file, creates the emitter from it and shows it at (200, 200). The expected places and counts
 * follow from how much time frames and wait let pass.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Random.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() { writePicture("dot.png", 4, 4, kWhite); }

    ParticleSystem* showEmitter(const std::string& entries) {
        data.write("effect.plist", particleFile(entries));
        return show(ParticleSystem::create("effect.plist"), {200, 200});
    }
};

TEST_F(ParticleSystemTest, AParticleFliesFallsAndChanges) {
    showEmitter(real("burst", 1) + real("angle", 180) + real("speed", 200) + real("gravityY", -400) +
                real("endSize", 30) + entry("startColor", "#ff0000ff") + entry("endColor", "#0000ffff"));
    frames(31);

    // Half a second of flight gives x = 200 - 200 * 0.5 = 100 and y = 200 - 400 * 0.5 * 0.5 / 2 =
    // 150. Colour and size are halfway too: red and blue meet at 128, and 20 lies between 10 and
    // 30.
    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows({100, 150}, {128, 0, 128}, 12));
    EXPECT_NEAR(frame.inkBox().width, 20, 1);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimitThenLeaves) {
    // Seeding twice makes firstDraw the value that is due next, so the last check fails if the
    // emitter draws from the shared Random.
    Random::seed(7);
    const float firstDraw = Random::fraction();
    Random::seed(7);
    const Weak<ParticleSystem> emitter = showEmitter(real("rate", 30) + real("duration", 1));
    emitter->setRemovesWhenDone(true);

    wait(0.5);
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    wait(0.4);
    // After 0.9 seconds a rate of 30 would have given 27, so 20 is the limit at work.
    EXPECT_EQ(emitter->particleCount(), 20);
    EXPECT_EQ(draw(), 1);
    wait(0.3);
    EXPECT_FALSE(emitter->isEmitting());
    wait(1);
    EXPECT_EQ(emitter.get(), nullptr);
    EXPECT_EQ(Random::fraction(), firstDraw);
}

TEST_F(ParticleSystemTest, ParticlesStayBehindUnlessAttached) {
    ParticleSystem* emitter = showEmitter(real("burst", 1));
    frames(3);
    emitter->setPosition(100, 100);

    EXPECT_EQ(screenshot().inkBox(), Rect(195, 195, 10, 10));
    // Attaching carries along a particle that is already out: its box moves from around 200 to
    // around 100.
    emitter->setAttached(true);
    EXPECT_EQ(screenshot().inkBox(), Rect(95, 95, 10, 10));
}

TEST_F(ParticleSystemTest, WorksAgainAfterARemoval) {
    // The Ref keeps the emitter alive while it has no parent.
    const Ref<ParticleSystem> emitter = showEmitter(real("burst", 5) + real("duration", 0));
    frames(3);
    emitter->removeFromParent();
    frames();

    emitter->restart();
    EXPECT_EQ(emitter->particleCount(), 0);
    show(emitter.get());
    frames(3);
    EXPECT_EQ(emitter->particleCount(), 5);
}

TEST_F(ParticleSystemTest, AMalformedFileIsLoggedAndGivesNoEmitter) {
    const std::pair<std::string, std::string> files[] = {
        {"cut.plist", particleFile("").substr(0, 70)},
        {"empty.plist", plist("")},
        {"countless.plist", particleFile(real("maxParticles", 2'000'000'000))},
        {"lifeless.plist", particleFile(real("life", -1))},
        {"colourless.plist", particleFile(entry("endColor", "mauve"))},
        {"unseen", particleFile(entry("picture", "unseen.png"))},
    };
    for (const auto& [name, content] : files) {
        data.write(name, content);
        EXPECT_EQ(ParticleSystem::create(name), nullptr) << name;
        EXPECT_TRUE(log.has(name)) << name;
    }
}

} // namespace
