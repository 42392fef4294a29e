// The pictures of the loaded sprite sheets, by name. "textures/index.txt" says which packaged sheet holds
// a picture, so one whose sheet was not loaded ahead of time costs a load, never a hole in the screen.
#pragma once

#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

class FrameCache {
public:
    // Loads the sheet's texture too. False, and reported, when the sheet is missing or malformed.
    bool addSheet(std::string_view path);
    // Frames in use live on with their users.
    void removeSheet(std::string_view path);
    bool hasSheet(std::string_view path) const;

    // A picture of a sheet, or null. Asking is no fault, so nothing is reported.
    SpriteFrame* find(std::string_view name);
    // A picture of a sheet, or else the image file of that name. Null, and reported, when there is neither;
    // an empty name is null and not reported.
    SpriteFrame* picture(std::string_view name);

private:
    struct Sheet {
        std::string path;
        std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
    };
    using Index = std::map<std::string, std::string, std::less<>>;

    static std::optional<Sheet> readSheet(std::string_view path);
    SpriteFrame* findLoaded(std::string_view name) const;
    const Index& index();

    std::vector<Sheet> sheets_;
    std::optional<Index> index_;
};

FrameCache& frames();

} // namespace engine
