// The packaged files by id, as db/AssetsList numbers them: pictures to load and unload, sounds to play under
// the sound switch, and scene files to build from memory. An id without a file does nothing, quietly.
#pragma once

#include "engine/core/Bytes.h"
#include "framework/helper/AssetIds.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Timeline;
} // namespace engine

class AssetsMgr {
public:
    // The play id of a sound that was not started.
    static constexpr unsigned kNotPlaying = ~0u;

    static AssetsMgr* getInstance();

    void initialize();

    // Null for an id outside the list.
    const char* getPlistFileName(Sheet id) const;
    const char* getImageFileName(Image id) const;
    const char* getAudioFileName(Sound id) const;
    const char* getCSBFileName(SceneFile id) const;

    void toloadPlist(Sheet id);
    void unloadPlist(Sheet id);
    void toloadImage(Image id);
    void unloadImage(Image id);
    // An empty sprite for an id without a file.
    engine::Sprite* createSprite(Image id);
    // Between two screens: drops the sheets' frames and all textures that nothing shows, except for the
    // common sheet and the loading view's own pictures.
    void unloadTextures();

    // Only once the list has been read: when it cannot be, the switch stays on.
    void readSoundSetting();
    bool getSoundCanPlay() const { return soundOn_; }
    void setSoundCanPlay(bool on);
    void preloadAudio(Sound id);
    // The play id, or kNotPlaying.
    unsigned playEffect(Sound id, bool loop = false);
    void playClickEffect() { playEffect(Sound::Click); }
    // Works whatever the switch says.
    void stopEffect(unsigned playId);

    void reloadCSBFiles();
    void reloadCSBAnim();
    // Empty until `reloadCSBFiles`.
    const engine::Bytes& getCSBData(SceneFile id) const;
    // Null without bytes.
    engine::Node* createNode(SceneFile id);
    // Adds the file's top-level nodes to `parent`, without their root.
    bool createNodes(SceneFile id, engine::Node* parent);
    engine::Timeline* createAnim(SceneFile id);

private:
    using FileList = std::vector<const char*>;

    void readList();

    bool soundOn_ = true;
    // The text of the list, cut up in place. The file names point into it.
    std::string listText_;
    FileList sheets_;
    FileList images_;
    FileList sounds_;
    FileList sceneFiles_;
    std::vector<engine::Bytes> sceneBytes_;
};
