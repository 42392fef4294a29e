// An empty scene of a phone's size, with the packaged pictures, scene files, texts and sounds at hand.
#pragma once

#include "app/LoadSteps.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Audio.h"
#include "support/EngineTest.h"

class KitTest : public EngineTest {
public:
    KitTest() : EngineTest(720, 1440) {
        AssetsMgr::getInstance()->initialize();
        Audio::getInstance()->setClickSound("audio/click.mp3");
        for (const LoadStep step : {LoadStep::Language, LoadStep::SceneFiles, LoadStep::Timelines})
            do_load_manager(step);
    }

    // Counts the touches that get past everything in front of it.
    void addBackdrop() {
        show(engine::Node::create(), {0, 0}, -1)->addTouchListener()->began = [this](engine::Touch&) {
            ++touchesBehind;
            return true;
        };
    }

    int touchesBehind = 0;
};
