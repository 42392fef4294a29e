// Music and sound effects by file name, under the player's two switches; the click of every wired button
// comes from here. The sound switch is the one of AssetsMgr, so the two can never disagree.
#pragma once

#include <string>

class Audio {
public:
    static Audio* getInstance();
    static void purgeInstance();

    Audio() { init(); }
    // Reads the switches again and forgets the two files.
    void init();

    void setClickSound(std::string file) { clickSound_ = std::move(file); }
    // What switching the music on starts when none has been played yet.
    void setBackMusic(std::string file) { backMusic_ = std::move(file); }

    bool getMusicCanPlay() const { return musicOn_; }
    void setMusicCanPlay(bool on);
    bool getSoundCanPlay() const;
    void setSoundCanPlay(bool on);

    void playMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    // The play id, or AssetsMgr::kNotPlaying.
    unsigned playEffect(const std::string& file, bool loop = false);
    void playClickEffect();
    // Works whatever the switch says.
    void stopEffect(unsigned playId);
    void stopAllEffects();
    void preloadEffect(const std::string& file);

private:
    bool musicOn_ = true;
    bool musicStarted_ = false;
    std::string clickSound_;
    std::string backMusic_;
};
