// Screenshots at half size and in rows, each above its caption. A sheet holds as many as can be read at once.
#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <vector>

namespace tour {

class ContactSheet {
public:
    // All screenshots are of one size.
    void add(const engine::Bitmap& screenshot, const std::string& caption);
    bool isEmpty() const { return prints_.empty(); }
    bool isFull() const { return prints_.size() == kColumns * kRows; }

    engine::Bitmap compose() const;

private:
    static constexpr std::size_t kColumns = 5;
    static constexpr std::size_t kRows = 2;

    struct Print {
        engine::Bitmap picture;
        engine::Bitmap caption;
    };
    std::vector<Print> prints_;
};

} // namespace tour
