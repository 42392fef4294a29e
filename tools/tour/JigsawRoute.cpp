#include "tour/Routes.h"

#include "jigsaw/Bot.h"
#include "tour/Visitor.h"

namespace tour {

// clang-format off
Route jigsawRoute() {
    return {"jigsaw", {
        {"lesson-1", "JigsawGameLayer", 1.5, [](Visitor& v) { jigsaw::Bot(v.driver).open(1); }},
        {"lesson-2", "JigsawGameLayer", 3,   [](Visitor& v) { jigsaw::Bot(v.driver).open(2); }},
        {"picture",  "JigsawGameLayer", 0.5, [](Visitor& v) { jigsaw::Bot(v.driver).open(144); }},
    }};
}
// clang-format on

} // namespace tour
