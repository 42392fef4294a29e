/*
 * Hands one list entry to the loader its kind calls for, turning the stored number back into that
 * kind's enum.
 */
#include "app/ResInfo.h"

#include "framework/helper/AssetsMgr.h"

void ResInfo::load() const {
    AssetsMgr* assets = AssetsMgr::getInstance();
    switch (kind) {
    case Kind::Image: assets->toloadImage(Image{id}); break;
    case Kind::Sheet: assets->toloadPlist(Sheet{id}); break;
    case Kind::Sound: assets->preloadAudio(Sound{id}); break;
    case Kind::Step: do_load_manager(LoadStep{id}); break;
    }
}
