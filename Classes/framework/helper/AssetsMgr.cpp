/*
 * Turns asset ids into file names and passes those on to the engine's frame, texture, sound and
 * timeline caches. initialize cuts db/AssetsList into four tables; before that the lookups return
 * null. Scene files take a further step: reloadCSBFiles reads their bytes into memory, and
 * reloadCSBAnim, createNode and createAnim work from those bytes.
 */
#include "framework/helper/AssetsMgr.h"

#include "app/StoreKeys.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/TextUtils.h"

#include <array>

using namespace engine;

// playEffect returns either the player's id or kNotPlaying, so the two values for a sound that did
// not start have to agree.
static_assert(AssetsMgr::kNotPlaying == kNoSound);

namespace {

constexpr char kListFile[] = "db/AssetsList";

constexpr int kLastUnloadedSheet = 34;
// The scene files whose timelines are parsed ahead of their first use.
constexpr int kFirstAnimation = 44;
constexpr int kLastAnimation = 59;

template <typename Id>
const char* __GetFileName(const std::vector<const char*>& list, Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < list.size() ? list[index] : nullptr;
}

void dropTextureIfUnused(std::string_view path) {
    const Texture* texture = textures().find(path);
    // A count of one is the cache's own reference; a texture that something else still holds
    // stays.
    if (texture && texture->referenceCount() == 1)
        textures().remove(path);
}

} // namespace

AssetsMgr* AssetsMgr::getInstance() {
    return instance<AssetsMgr>();
}

void AssetsMgr::initialize() {
    // The list comes first, since readSoundSetting does nothing while its text is empty.
    readList();
    readSoundSetting();
}

// A line without a tab continues the category of the line before, and one without a line feed is cut short
// and so left out.
void AssetsMgr::readList() {
    // The category number in the list is the index here: 0 for sheets, 1 for images, 2 for sounds,
    // 3 for scene files.
    const std::array lists{&sheets_, &images_, &sounds_, &sceneFiles_};
    for (FileList* list : lists)
        list->clear();
    listText_ = files().readText(kListFile);
    if (listText_.empty())
        reportMissing(kListFile);

    int category = -1;
    const char* token = listText_.data();
    // Take a line of 1, a tab and a.png, then a line with b.png alone: the tab sets category 1,
    // the first line feed adds a.png to the images, and the second adds b.png, whose id is one
    // higher.
    for (char& character : listText_) {
        const char separator = character;
        if (separator != '\r' && separator != '\t' && separator != '\n')
            continue;
        // Ending the name inside the text makes it a C string without a copy, so the text must not
        // change while the tables are in use.
        character = '\0';
        if (separator == '\t')
            category = toInt(token);
        else if (separator == '\n' && category >= 0 && category < std::ssize(lists))
            lists[category]->push_back(token);
        // A carriage return ends the name but keeps its start, because the line feed that follows
        // still has to add it.
        if (separator != '\r')
            token = &character + 1;
    }
}

const char* AssetsMgr::getPlistFileName(Sheet id) const {
    return __GetFileName(sheets_, id);
}

const char* AssetsMgr::getImageFileName(Image id) const {
    return __GetFileName(images_, id);
}

const char* AssetsMgr::getAudioFileName(Sound id) const {
    return __GetFileName(sounds_, id);
}

const char* AssetsMgr::getCSBFileName(SceneFile id) const {
    return __GetFileName(sceneFiles_, id);
}

void AssetsMgr::toloadPlist(Sheet id) {
    if (const char* file = getPlistFileName(id))
        frames().addSheet(file);
}

void AssetsMgr::unloadPlist(Sheet id) {
    if (const char* file = getPlistFileName(id))
        frames().removeSheet(file);
}

void AssetsMgr::toloadImage(Image id) {
    if (const char* file = getImageFileName(id))
        textures().load(file);
}

void AssetsMgr::unloadImage(Image id) {
    if (const char* file = getImageFileName(id))
        dropTextureIfUnused(file);
}

Sprite* AssetsMgr::createSprite(Image id) {
    const char* file = getImageFileName(id);
    return file ? Sprite::create(file) : Sprite::create();
}

void AssetsMgr::unloadTextures() {
    for (int index = 0; index <= kLastUnloadedSheet; ++index) {
        const Sheet sheet{index};
        if (sheet != Sheet::Common && sheet != Sheet::Loading)
            unloadPlist(sheet);
    }
    // Not the listed images alone: scene files bring in large pictures that have no id.
    const char* background = getImageFileName(Image::Background);
    // This extra reference makes the background count as used while removeUnused runs, even when
    // nothing shows it; it ends with the function.
    const Ref<Texture> kept = background ? textures().find(background) : nullptr;
    textures().removeUnused();
}

// Without the list the setting is not read, and the switch stays as it was.
void AssetsMgr::readSoundSetting() {
    if (!listText_.empty())
        soundOn_ = store().getBool(storekey::sound, true);
}

void AssetsMgr::setSoundCanPlay(bool on) {
    soundOn_ = on;
    store().setBool(storekey::sound, on);
}

void AssetsMgr::preloadAudio(Sound id) {
    if (const char* file = getAudioFileName(id))
        soundPlayer().preload(file);
}

unsigned AssetsMgr::playEffect(Sound id, bool loop) {
    const char* file = getAudioFileName(id);
    // The switch counts only at the start: turning it off does not stop a looped sound, which
    // needs stopEffect.
    return soundOn_ && file ? soundPlayer().play(file, loop) : kNotPlaying;
}

void AssetsMgr::stopEffect(unsigned playId) {
    if (playId != 0)
        soundPlayer().stop(playId);
}

void AssetsMgr::reloadCSBFiles() {
    sceneBytes_.clear();
    // One entry per listed file, in list order, because getCSBData uses the id as the index.
    for (const char* file : sceneFiles_)
        sceneBytes_.push_back(files().readBytes(file));
}

void AssetsMgr::reloadCSBAnim() {
    for (int index = kFirstAnimation; index <= kLastAnimation; ++index) {
        const char* file = getCSBFileName(SceneFile{index});
        const Bytes& bytes = getCSBData(SceneFile{index});
        // Nothing is added before reloadCSBFiles has run, because the bytes are still empty.
        if (file && !bytes.empty())
            timelines().add(file, bytes);
    }
}

const Bytes& AssetsMgr::getCSBData(SceneFile id) const {
    static const Bytes none;
    const auto index = static_cast<std::size_t>(id);
    return index < sceneBytes_.size() ? sceneBytes_[index] : none;
}

Node* AssetsMgr::createNode(SceneFile id) {
    const Bytes& bytes = getCSBData(id);
    if (!bytes.empty())
        return buildScene(bytes);
    // Reported only for a listed file; an id outside the list returns null quietly.
    if (const char* file = getCSBFileName(id))
        reportMissing(file);
    return nullptr;
}

bool AssetsMgr::createNodes(SceneFile id, Node* parent) {
    // Without a parent nothing is built, as there would be no node to take the children.
    const Node* root = parent ? createNode(id) : nullptr;
    if (!root)
        return false;
    for (Node* child : root->children())
        parent->addChild(child);
    return true;
}

Timeline* AssetsMgr::createAnim(SceneFile id) {
    const char* file = getCSBFileName(id);
    const Bytes& bytes = getCSBData(id);
    return file && !bytes.empty() ? timelines().create(file, bytes) : nullptr;
}
