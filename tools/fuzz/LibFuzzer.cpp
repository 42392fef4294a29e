// libFuzzer's entry points. The variable PLANKOR_FUZZ_TARGET names the target.
#include "Rig.h"
#include "Target.h"
#include "engine/storage/ProgramFolder.h"

#include <cstdlib>

namespace {

fuzz::Target target;

} // namespace

// Fontconfig links its tables by offsets, which the leak checker cannot follow. The engine says so too, but
// too weakly for Clang's runtime.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" [[gnu::visibility("default")]] int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("PLANKOR_FUZZ_TARGET");
    target = fuzz::targetCalled(name ? name : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static fuzz::Rig rig(engine::assetsOfProgram());
    target.run(rig, std::string(bytes, bytes + size));
    return 0;
}
