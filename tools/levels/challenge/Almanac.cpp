#include "challenge/Almanac.h"

#include "Dice.h"
#include "challenge/DailyChallengeMgr.h"
#include "challenge/Designs.h"
#include "challenge/Drawings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace levels::challenge {

namespace {

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

constexpr int kSundayTarget = 1500;
constexpr int kDailyRise = 500;
constexpr int kTargetStep = 100;

constexpr int kFewestBlocks = 18;
constexpr int kMostBlocks = 46;
constexpr int kMostIceLayers = 26;
// Ice and a ragged outline are what loses games; their sum is held to this.
constexpr int kMostStrain = 88;
constexpr int kMostPinholes = 4;
constexpr int kFullestLine = 8;

// After this many variations a board may share its outline with an earlier one, in other materials.
constexpr int kTriesForNewOutline = 300;
constexpr int kMostTries = 2000;
// A drawing whose variations are used up gives way to the next.
constexpr int kMostSubjects = 20;

struct Holiday {
    int month;
    int day;
    std::string_view picture;
};

constexpr Holiday kHolidays[] = {
    {1, 1, "bell"},   {2, 14, "heart"}, {3, 17, "clover"},   {3, 20, "flower"},
    {4, 1, "smile"},  {6, 21, "sun"},   {10, 31, "pumpkin"}, {12, 21, "snowflake"},
    {12, 24, "gift"}, {12, 25, "tree"}, {12, 31, "star"},
};

bool isFitToPlay(const Figure& figure) {
    const int blocks = figure.blockCount();
    const int ice = figure.iceLayers();
    return blocks >= kFewestBlocks && blocks <= kMostBlocks && ice > 0 && ice <= kMostIceLayers &&
           ice + figure.outlineLength() <= kMostStrain && figure.fullestLine() <= kFullestLine &&
           figure.pinholeCount() <= kMostPinholes;
}

// Shows every drawing once before any comes again.
class Deck {
public:
    explicit Deck(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {}

    const Drawing& draw(Dice& dice) {
        if (drawn_ % drawings_.size() == 0)
            dice.shuffle(drawings_);
        return drawings_[drawn_++ % drawings_.size()];
    }
    const Drawing& named(std::string_view name) const {
        return *std::ranges::find(drawings_, name, &Drawing::name);
    }

private:
    std::vector<Drawing> drawings_;
    std::size_t drawn_ = 0;
};

class Composer {
public:
    explicit Composer(std::uint32_t seed) : dice_(seed) {}

    ChallengeInfo compose(ChallengeDate date) {
        return {.key = DailyChallengeMgr::date_to_key(date.year, date.month, date.day),
                .score = kSundayTarget + date.weekday() * kDailyRise + dice_.between(0, 3) * kTargetStep,
                .board = figureFor(date).cells()};
    }

private:
    Figure figureFor(ChallengeDate date) {
        std::optional<Figure> figure = holidayFigure(date);
        for (int subjects = 0; !figure && subjects < kMostSubjects; ++subjects)
            figure = weekdayFigure(date.weekday());
        if (!figure)
            throw std::runtime_error("the designs have run out of variations");
        return *figure;
    }

    std::optional<Figure> holidayFigure(ChallengeDate date) {
        for (const Holiday& holiday : kHolidays)
            if (holiday.month == date.month && holiday.day == date.day)
                return unused(designPicture, pictures_.named(holiday.picture));
        return std::nullopt;
    }

    std::optional<Figure> weekdayFigure(int weekday) {
        switch (weekday) {
        case Sunday: return unused(designLetter, letters_.draw(dice_));
        case Monday:
        case Thursday: return unused(designPicture, pictures_.draw(dice_));
        case Tuesday: return unused(designFrame);
        case Wednesday: return unused(designOrnament, dice_.oneIn(4) ? Symmetry::Mirror : Symmetry::Cross);
        case Friday: return unused(designOrnament, Symmetry::Diagonals);
        default: return unused(designOrnament, Symmetry::Kaleidoscope);
        }
    }

    // A variation of the design that is fit to play, and that no earlier day has.
    std::optional<Figure> unused(auto design, const auto&... subject) {
        for (int tries = 0; tries < kMostTries; ++tries) {
            const Figure figure = design(subject..., dice_);
            const bool looksFamiliar = tries < kTriesForNewOutline && used_.contains(figure.silhouette());
            if (looksFamiliar || !isFitToPlay(figure) || !used_.insert(figure).second)
                continue;
            used_.insert(figure.silhouette());
            return figure;
        }
        return std::nullopt;
    }

    Dice dice_;
    Deck pictures_{pictures()};
    Deck letters_{letters()};
    // Boards and their silhouettes, which having no ice are never boards themselves.
    std::set<Figure> used_;
};

} // namespace

std::vector<ChallengeDate> allDates() {
    std::vector<ChallengeDate> dates;
    for (int year = ChallengeDate::kFirstYear; year <= ChallengeDate::kLastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= ChallengeDate::daysInMonth(year, month); ++day)
                dates.push_back({year, month, day});
    return dates;
}

std::vector<ChallengeInfo> composeDays(std::uint32_t seed) {
    Composer composer(seed);
    std::vector<ChallengeInfo> days;
    for (ChallengeDate date : allDates())
        days.push_back(composer.compose(date));
    return days;
}

// A line a day. The break ends a record, where it follows a number; before a key it would become part of it.
std::string tableOf(const std::vector<ChallengeInfo>& days) {
    std::string table;
    for (const ChallengeInfo& day : days) {
        table += (table.empty() ? "" : ";") + day.key;
        for (char separator = '|'; int cell : day.board)
            table += std::exchange(separator, ',') + std::to_string(cell);
        table += '|' + std::to_string(day.score) + '\n';
    }
    return table;
}

} // namespace levels::challenge
