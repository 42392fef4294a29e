/*
 * Reads the options, then either bakes everything or writes a preview, and tells by the exit
 * status whether there were problems. Those met during the work are gathered in the bakery and
 * printed at the end. Errors from outside that attempt, such as an unknown option, end in main and
 * are printed with the usage.
 */
#include "Bake.h"
#include "Bakery.h"
#include "art/Preview.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace bake;

namespace {

constexpr const char* usage =
    "usage: plankor-bake [--source FOLDER] [--out FOLDER] [--strict]\n"
    "       plankor-bake [--source FOLDER] --preview PATTERNS FILE [--language NAMES]\n";

struct Options {
    std::string source;
    std::string out;
    std::string cache;
    std::string previewPatterns;
    std::string previewFile;
    std::string languages = "english";
    bool strict = false;
};

// The defaults suit a baker that lies in the repository's build folder.
Options parseOptions(int count, char** arguments) {
    // On Linux this link leads to the running program, so the defaults do not depend on the
    // current folder: /repo/build/plankor-bake reads /repo/assets and writes /repo/build/assets.
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path();
    // A variable that is set but empty counts as not set.
    const char* cache = std::getenv("PLANKOR_BAKE_CACHE");
    Options options{.source = build.parent_path() / "assets",
                    .out = build / "assets",
                    .cache = cache && *cache ? cache : build / "bake-cache"};
    for (int i = 1; i < count; ++i) {
        const std::string option = arguments[i];
        // Moves i on to the value, so the loop goes on with the option after it.
        const auto value = [&] {
            return ++i < count ? arguments[i] : throw Error(option + " needs a value");
        };
        if (option == "--source") {
            options.source = value();
        } else if (option == "--out") {
            options.out = value();
        } else if (option == "--language") {
            options.languages = value();
        } else if (option == "--strict") {
            options.strict = true;
        } else if (option == "--preview") {
            // The patterns must be read before the file, as each call takes the next argument.
            options.previewPatterns = value();
            options.previewFile = value();
        } else {
            throw Error("unknown option " + option);
        }
    }
    return options;
}

bool run(const Options& options) {
    Bakery bakery{options.source, Cache(options.cache), Package(options.out)};
    bakery.problems.attempt("plankor-bake", [&] {
        if (options.previewFile.empty())
            return bakeAll(bakery, options.strict);
        // A preview does not go through bakeAll, so the texts are loaded here before it is drawn.
        bakery.strings.load(bakery.source, bakery.problems);
        writePreview(bakery, options.previewPatterns, options.languages, options.previewFile);
    });
    bakery.problems.print();
    return !bakery.problems.any();
}

} // namespace

int main(int count, char** arguments) {
    try {
        return run(parseOptions(count, arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plankor-bake: %s\n%s", error.what(), usage);
        return EXIT_FAILURE;
    }
}
