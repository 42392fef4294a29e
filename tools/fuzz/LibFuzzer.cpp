// libFuzzer's entry points. The variable PLANKOR_FUZZ_TARGET names the target.
#include "Rig.h"
#include "Target.h"
#include "engine/storage/ProgramFolder.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

fuzz::Target target;

// clang-format off
constexpr const char* kAwkwardNumbers[] = {
    "0", "-1", "127", "256", "4097", "65536", "100000", "2147483647", "-2147483648", "4294967296",
    "0.0001", "1e-38", "1e9", "3e38", "-3e38", "1e300", "nan", "inf",
};
// clang-format on

// False when the text has no number from that place on.
bool replaceNumber(std::string& text, std::size_t from, const char* replacement) {
    constexpr char kNumberCharacters[] = "0123456789.";
    const std::size_t digit = text.find_first_of("0123456789", from);
    if (digit == text.npos)
        return false;
    const std::size_t start = text.find_last_not_of(kNumberCharacters, digit) + 1;
    text.replace(start, text.find_first_not_of(kNumberCharacters, digit) - start, replacement);
    return true;
}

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

// Weak, since the plain program is linked without libFuzzer.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size,
                                                      std::size_t room);

// Changing bytes at random mostly breaks a text's syntax, so every other mutation changes a whole number.
extern "C" [[gnu::visibility("default")]] std::size_t
LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    std::mt19937 chance(seed);
    std::string text(bytes, bytes + size);
    const char* number = kAwkwardNumbers[chance() % std::size(kAwkwardNumbers)];
    if (chance() % 2 == 0 || !replaceNumber(text, chance() % (size + 1), number) || text.size() > room)
        return LLVMFuzzerMutate(bytes, size, room);
    std::ranges::copy(text, bytes);
    return text.size();
}
