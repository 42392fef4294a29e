/*
 * Reads sound recipes, plays their notes into one mix, masters the mix and hands the MP3 bytes to
 * the package through the cache. Each line of a recipe becomes one or more notes, whose voices are
 * added up at their start times. Mastering then runs in a fixed order, and the encoding happens
 * only when the cache has no entry for the recipe's content.
 */
#include "sound/Sounds.h"

#include "Bakery.h"
#include "data/JsonSources.h"
#include "sound/Mastering.h"
#include "support/Text.h"

#include <cmath>

namespace bake {

namespace {

constexpr double longestSound = 60;
constexpr double defaultRoom = 0.15;

// Hertz ("440"), a note ("C5", "F#4", "Bb3"), or a degree of the game's pentatonic scale ("p0" is C5).
double frequencyOf(const std::string& pitch) {
    // Plain numbers come first. Zero and negative ones fall through and are refused below, since a
    // frequency must be positive.
    if (const auto hertz = parseNumber(pitch); hertz && *hertz > 0)
        return *hertz;
    double aboveC0 = 0;
    if (pitch.starts_with('p')) {
        constexpr int scale[] = {0, 2, 4, 7, 9};
        // Rounding down makes negative degrees work: p-1 is octave -1 and step 4, hence 12 * 4 + 9
        // = 57, which is 440 Hz. p7 is octave 1 and step 2, hence 76.
        const double degree = toNumber(pitch.substr(1)), octave = std::floor(degree / 5);
        aboveC0 = 12 * (5 + octave) + scale[static_cast<int>(degree - 5 * octave)];
    } else {
        // The position of the letter is its distance from C in semitones; the gaps stand for the
        // black keys.
        const size_t letter = std::string_view("C D EF G A B").find(pitch[0]);
        if (letter == pitch.npos || pitch.size() < 2)
            throw Error("no pitch " + pitch);
        const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
        // Bb3 gives 12 * 3 + 11 - 1 = 46, about 233 Hz.
        aboveC0 = 12 * toNumber(pitch.substr(accidental ? 2 : 1)) + letter + accidental;
    }
    // 57 is A4, four octaves and nine semitones above C0.
    return 440 * std::exp2((aboveC0 - 57) / 12);
}

// Voices may overlap and come in any order, as the mix grows when needed. The time must not be
// negative, which playLine checks.
void mixIn(Samples& mix, const Samples& voice, double time, double gain) {
    const auto start = static_cast<size_t>(time * sampleRate);
    mix.resize(std::max(mix.size(), start + voice.size()));
    for (size_t i = 0; i < voice.size(); ++i)
        mix[start + i] += static_cast<float>(voice[i] * gain);
}

// A line reads "time instrument pitches option=value...".
void playLine(const std::string& line, Samples& mix, unsigned& notesPlayed) {
    const auto parts = words(line);
    if (parts.size() < 3)
        throw Error("\"" + line + "\" should read \"time instrument pitches\"");
    Note note{.instrument = parts[1]};
    double time = toNumber(parts[0]), gain = 1, step = 0, fade = 1, times = 1;
    // The options write straight into the note and the locals, so a repeated option overrides the
    // earlier one.
    const std::map<std::string, double*> options = {
        {"len", &note.length},  {"attack", &note.attack}, {"hold", &note.hold}, {"vibrato", &note.vibrato},
        {"q", &note.resonance}, {"gain", &gain},          {"step", &step},      {"fade", &fade},
        {"times", &times}};
    for (size_t i = 3; i < parts.size(); ++i) {
        const auto option = split(parts[i], "=");
        if (option.size() != 2 || !options.contains(option[0]))
            throw Error("unknown option " + parts[i]);
        *options.at(option[0]) = toNumber(option[1]);
    }
    // Time and gain run on through the rounds. "0 bell p0,p2 step=0.1 fade=0.5 times=2" starts
    // notes at 0, 0.1, 0.2 and 0.3 s with gains 1, 0.5, 0.25 and 0.125. Without a step the pitches
    // form a chord.
    for (int round = 0; round < times; ++round) {
        for (const std::string& pitch : split(parts[2], ",")) {
            const auto glide = split(pitch, ">");
            // Checked for each note, because the step moves the time. The filter divides by the
            // resonance.
            if (glide.empty() || time < 0 || time + note.length > longestSound || note.resonance <= 0)
                throw Error("\"" + line + "\" is out of range");
            note.frequency = frequencyOf(glide.front());
            note.endFrequency = frequencyOf(glide.back());
            // The count runs through the whole recipe, so similar notes get different noise while
            // the recipe still sounds the same each time.
            note.seed = ++notesPlayed * 7919;
            mixIn(mix, play(note), time, gain);
            time += step;
            gain *= fade;
        }
    }
}

} // namespace

// Drive comes before the room, so the echoes themselves are not distorted. The loop is wrapped
// after the room, so that its tail lands on the start. A loop is not trimmed, since that would
// change its period.
Samples synthesise(const Json& recipe) {
    for (const auto& [name, value] : recipe.members())
        if (name != "notes" && name != "room" && name != "level" && name != "loop" && name != "drive")
            throw Error("unknown member " + name);
    Samples mix;
    unsigned notesPlayed = 0;
    if (const Json* notes = recipe.find("notes"))
        for (const Json& line : notes->items())
            playLine(line.text(), mix, notesPlayed);
    if (const double drive = recipe.get("drive", 0.0).number(); drive > 0)
        saturate(mix, drive);
    addRoom(mix, recipe.get("room", defaultRoom).number());
    const double loop = recipe.get("loop", 0.0).number();
    if (loop > 0)
        wrapIntoLoop(mix, std::min(loop, longestSound));
    normalise(mix, recipe.get("level", 0.0).number());
    if (loop <= 0)
        trimSilentEnd(mix);
    return mix;
}

// One after another: LAME fills shared tables whenever an encoder starts.
void bakeSounds(Bakery& bakery) {
    for (const JsonSource& source : readJsonSources(bakery, "sounds", ".mp3")) {
        bakery.problems.attempt(source.place, [&] {
            // The key depends on the content, not on the path, so equal recipes share one entry.
            const std::string key = Cache::keyOf("sound" + source.content.dump());
            const auto make = [&] { return encodeMp3(synthesise(source.content)); };
            bakery.package.add(source.path, key, [&] { return bakery.cache.fetch(key, make); });
        });
    }
}

} // namespace bake
