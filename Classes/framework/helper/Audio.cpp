#include "framework/helper/Audio.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Instance.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/AssetsMgr.h"

#include <utility>

using namespace engine;

namespace {

constexpr char kMusicKey[] = "music";

} // namespace

Audio* Audio::getInstance() {
    return instance<Audio>();
}

void Audio::purgeInstance() {
    destroyInstance<Audio>();
}

void Audio::init() {
    musicOn_ = store().getBool(kMusicKey, true);
    AssetsMgr::getInstance()->readSoundSetting();
    musicStarted_ = false;
    clickSound_.clear();
    backMusic_.clear();
}

void Audio::setMusicCanPlay(bool on) {
    if (on == musicOn_)
        return;
    musicOn_ = on;
    if (!on)
        pauseBackgroundMusic();
    else if (std::exchange(musicStarted_, true))
        resumeBackgroundMusic();
    else if (!backMusic_.empty())
        playMusic(backMusic_, true);
    store().setBool(kMusicKey, on);
}

bool Audio::getSoundCanPlay() const {
    return AssetsMgr::getInstance()->getSoundCanPlay();
}

void Audio::setSoundCanPlay(bool on) {
    if (on != getSoundCanPlay())
        AssetsMgr::getInstance()->setSoundCanPlay(on);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (!musicOn_)
        return;
    musicStarted_ = true;
    musicPlayer().playMusic(file, loop);
}

void Audio::pauseBackgroundMusic() {
    musicPlayer().pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    if (musicOn_)
        musicPlayer().resumeMusic();
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    return getSoundCanPlay() ? musicPlayer().playEffect(file, loop) : AssetsMgr::kNotPlaying;
}

void Audio::playClickEffect() {
    if (!clickSound_.empty())
        playEffect(clickSound_);
}

void Audio::stopEffect(unsigned playId) {
    if (playId != 0)
        musicPlayer().stopEffect(playId);
}

void Audio::stopAllEffects() {
    musicPlayer().stopAllEffects();
}

void Audio::preloadEffect(const std::string& file) {
    if (getSoundCanPlay())
        musicPlayer().preload(file);
}
