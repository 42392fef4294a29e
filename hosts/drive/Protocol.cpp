/*
 * Turns lines of text into driver calls and their results into lines of JSON. For each line
 * execute builds a Command, which takes its arguments from Words, calls the Driver and collects
 * the results in an Answer. A Refusal thrown on the way drops that Answer and yields one with the
 * error instead. The loops at the end keep the exchange in step: one line in, one line out.
 */
#include "drive/Protocol.h"

#include "drive/Driver.h"
#include "drive/Words.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace drive {

using namespace engine;

namespace {

// In seconds, as is the next: a day here, and 100 years of 366 days, or 3,162,240,000 s, there.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLongestSkip = 100 * 366 * kLongestWait;
constexpr int kLastFinger = 99;

// JSON is UTF-8, and a damaged save or a mistyped command need not be.
std::string asUtf8(const std::string& text) {
    // A malformed sequence costs one byte, and decoding resumes at the next: the bytes 61 FF 62
    // become "a", U+FFFD, "b". A character cut off by the end of the text counts as malformed too.
    std::string valid;
    for (std::size_t at = 0; at < text.size();) {
        rapidjson::MemoryStream rest(text.data() + at, text.size() - at);
        unsigned character = 0;
        const bool whole = rapidjson::UTF8<>::Decode(rest, &character);
        valid += whole ? text.substr(at, rest.Tell()) : "\uFFFD";
        at += whole ? rest.Tell() : 1;
    }
    return valid;
}

// One JSON object, written member by member.
class Answer {
public:
    // The object is opened here and closed by finish, so finish comes last and is called once. The
    // writer escapes line breaks and zero characters inside strings, which keeps the answer on one
    // line and lets finish read it as a C string.
    explicit Answer(bool ok) {
        writer_.StartObject();
        add("ok", ok);
    }

    // Adds to whichever object is open. That is why the write for a node can use it for the
    // members of its nested object.
    template <class T>
    void add(const char* name, const T& value) {
        writer_.Key(name);
        write(value);
    }

    std::string finish() {
        writer_.EndObject();
        return text_.GetString();
    }

private:
    void write(std::monostate) { writer_.Null(); }
    void write(bool value) { writer_.Bool(value); }
    // bool is integral as well, but the plain overload above is preferred for it.
    void write(std::integral auto value) { writer_.Int64(value); }
    void write(const std::string& value) { writer_.String(asUtf8(value)); }
    void write(const Rect& box) { write(std::vector{box.x, box.y, box.width, box.height}); }

    void write(float value) {
        // Seven digits give back 0.1 for a float 0.1, where widening to double would print
        // 0.10000000149011612. JSON has no infinity and no NaN, so these become null.
        const std::string digits = std::isfinite(value) ? format("%.7g", value) : "null";
        writer_.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    }

    void write(const JavaCall& call) {
        // One flat array: class path, method, then the arguments, so a call with two arguments has
        // four elements.
        std::vector<JavaValue> parts{call.classPath, call.method};
        parts.insert(parts.end(), call.arguments.begin(), call.arguments.end());
        write(parts);
    }

    void write(const NodeInfo& node) {
        writer_.StartObject();
        add("class", node.className);
        add("name", node.name);
        add("tag", node.tag);
        add("picture", node.picture);
        add("text", node.text);
        add("depth", node.depth);
        add("opacity", node.opacity);
        add("box", node.box);
        writer_.EndObject();
    }

    template <class... Kinds>
    void write(const std::variant<Kinds...>& value) {
        // Picks the overload for the kind that is held; an empty value arrives as monostate and is
        // written as null.
        std::visit([this](const auto& held) { write(held); }, value);
    }

    template <class T>
    void write(const std::optional<T>& value) {
        value ? write(*value) : write(std::monostate());
    }

    template <class T>
    void write(const std::vector<T>& values) {
        writer_.StartArray();
        for (const T& value : values)
            write(value);
        writer_.EndArray();
    }

    rapidjson::StringBuffer text_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{text_};
};

// Each command reads all its arguments before it acts.
class Command {
public:
    // The words are views into `line`, which must outlive the command.
    Command(Driver& driver, std::string_view line) : driver_(driver), words_(line) {}

    std::string run() {
        const std::string_view name = words_.word("the command");
        // The second table is searched only when the first does not have the name; a name in
        // neither is refused.
        if (!runBare(name) && !runWithArguments(name))
            throw Refusal("unknown command " + std::string(name));
        // Looked up after the command has run, so the answer to the very command that ended the
        // application carries the flag.
        if (driver_.hasQuit())
            answer_.add("quit", true);
        return answer_.finish();
    }

private:
    using Table = std::map<std::string_view, std::function<void()>>;

    bool runBare(std::string_view name) {
        const Table commands{
            {"start", [&] { start(); }},
            {"back", [&] { driver_.back(); }},
            {"enter", [&] { driver_.press(Key::Enter); }},
            {"backspace", [&] { driver_.press(Key::Backspace); }},
            {"background", [&] { driver_.background(); }},
            {"foreground", [&] { driver_.foreground(); }},
            {"lose-context", [&] { driver_.loseContext(); }},
            {"tree", [&] { answer_.add("nodes", driver_.tree()); }},
            {"calls", [&] { answer_.add("calls", driver_.takeCalls()); }},
            {"sounds", [&] { answer_.add("sounds", driver_.takeSounds()); }},
            {"stats", [&] { stats(); }},
        };
        // Surplus words are refused before the command runs. The test for the name is needed
        // because "tap 10 20" also passes through here, and its arguments are for the second
        // table.
        if (commands.contains(name))
            words_.end();
        return runFrom(commands, name);
    }

    bool runWithArguments(std::string_view name) {
        // Arguments are evaluated before the driver is called, so "wait 1 2" is refused without
        // waiting. "tap 10 20" is a point, while "tap 10 20 x" is looked up as a name. What is
        // read with rest may contain blanks.
        const Table commands{
            {"wait", [&] { driver_.wait(last(words_.number("SECONDS", 0, kLongestWait))); }},
            {"skip", [&] { driver_.skip(last(words_.number("SECONDS", -kLongestSkip, kLongestSkip))); }},
            {"down", [&] { touch(TouchPhase::Began); }},
            {"move", [&] { touch(TouchPhase::Moved); }},
            {"up", [&] { touch(TouchPhase::Ended); }},
            {"cancel", [&] { touch(TouchPhase::Cancelled); }},
            {"tap",
             [&] { words_.isPoint() ? driver_.tap(words_.point()) : driver_.tap(words_.rest("NAME")); }},
            {"drag", [&] { drag(); }},
            {"type", [&] { driver_.type(words_.rest("TEXT")); }},
            {"shot", [&] { driver_.shot(words_.rest("FILE")); }},
            {"get", [&] { answer_.add("value", driver_.get(last(words_.word("KEY")))); }},
            {"put", [&] { put(); }},
            {"answer", [&] { answer(); }},
            {"report", [&] { report(); }},
        };
        return runFrom(commands, name);
    }

    static bool runFrom(const Table& commands, std::string_view name) {
        const auto found = commands.find(name);
        if (found != commands.end())
            found->second();
        return found != commands.end();
    }

    // Passes the argument through once nothing is left after it.
    template <class T>
    T last(T argument) const {
        words_.end();
        return argument;
    }

    void start() {
        driver_.start();
        answer_.add("width", driver_.screenSize().width);
        answer_.add("height", driver_.screenSize().height);
    }

    void stats() {
        // The frame is drawn first, so the figures below are those after drawing.
        answer_.add("drawCalls", driver_.draw());
        answer_.add("liveObjects", Object::liveCount());
        answer_.add("textureBytes", Texture::totalBytes());
        answer_.add("missing", missingAssets());
        answer_.add("loopingSounds", mixer().loopsPlaying());
    }

    void touch(TouchPhase phase) {
        const Vec2 point = words_.point();
        // Without a number it is finger 0. A fraction is cut off below: 1.7 means finger 1.
        const double finger = words_.isEmpty() ? 0 : last(words_.number("FINGER", 0, kLastFinger));
        driver_.touch(phase, point, static_cast<int>(finger));
    }

    void drag() {
        // Read in separate statements, because C++ does not fix the order in which the arguments
        // of one call are evaluated, and the points could be swapped.
        const Vec2 from = words_.point();
        const Vec2 to = words_.point();
        if (words_.isEmpty())
            driver_.drag(from, to);
        else
            driver_.drag(from, to, last(words_.number("SECONDS", 0, kLongestWait)));
    }

    void put() {
        const std::string_view key = words_.word("KEY");
        // The value is parsed before anything is stored. null removes the key. Words::json gives a
        // float for 1.0 and also for 3000000000, which is beyond 32 bits, so both are refused
        // here.
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::same_as<T, std::monostate>)
                    store().remove(key);
                else if constexpr (std::same_as<T, float>)
                    throw Refusal("the store holds booleans, 32-bit integers and strings");
                else
                    driver_.put(key, value);
            },
            words_.json());
    }

    void answer() {
        const std::string method(words_.word("METHOD"));
        driver_.answer(method, words_.json());
    }

    void report() {
        const std::string_view callback = words_.word("CALLBACK");
        // Leaving the argument out is the same as giving null.
        driver_.report(callback, words_.isEmpty() ? JavaValue() : words_.json());
    }

    Driver& driver_;
    Words words_;
    Answer answer_{true};
};

// Starts a fresh answer, so nothing a failed command had already added gets out.
std::string refusal(std::string_view error) {
    Answer answer(false);
    answer.add("error", std::string(error));
    return answer.finish();
}

} // namespace

// Only a Refusal becomes an answer; any other exception goes on to the caller and ends the
// serving.
std::string execute(Driver& driver, std::string_view line) {
    try {
        return Command(driver, line).run();
    } catch (const Refusal& refused) {
        return refusal(refused.what());
    }
}

// Quitting is checked before reading, so no line is taken that would go unanswered. endl flushes,
// as a client may wait for the answer before it sends more. An empty line is answered too, with a
// refusal.
void serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; !driver.hasQuit() && std::getline(commands, line);)
        answers << execute(driver, line) << std::endl;
}

// Reads on, so that a client that sends a command and waits still gets its answer.
void refuseAll(std::string_view error, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);)
        answers << refusal(error) << std::endl;
}

} // namespace drive
