#include "jigsaw/Cutter.h"

#include "jigsaw/JigsawInfo.h"

#include <algorithm>
#include <set>

namespace jigsaw {

namespace {

constexpr int kAttempts = 200;
// A block puzzle can take another figure; a picture has only its mask.
constexpr int kMostAttempts = 5000;
// Five squares are what the tray's height shows, and thirty are well within a shape mask.
constexpr int kWidest = 6;
constexpr int kTallest = 5;
// In whole squares.
constexpr double kLightestBlock = 3;
constexpr double kLightestPicture = 1.5;
// In sides of a cell.
constexpr double kThread = 0.4;
// In whole squares: less than this is a shaving off the picture's edge.
constexpr double kShaving = 0.5;

struct Piece {
    std::vector<int> cells;
    double weight = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool canTake(const Piece& other) const {
        return std::max(right, other.right) - std::min(left, other.left) < kWidest &&
               std::max(bottom, other.bottom) - std::min(top, other.top) < kTallest;
    }
    void take(const Piece& other) {
        cells.insert(cells.end(), other.cells.begin(), other.cells.end());
        weight += other.weight;
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Every cell begins as a piece, and the lightest piece joins a neighbour until few enough are left.
class Cut {
public:
    Cut(const Ground& ground, Dice& dice) : ground_(ground), dice_(dice), owners_(ground.weights.size()) {
        for (int cell = 0; cell < std::ssize(ground.weights); ++cell) {
            const int x = cell % ground.side;
            const int y = cell / ground.side;
            if (ground.weights[cell] > 0)
                pieces_.push_back({{cell}, ground.weights[cell], x, y, x, y});
        }
        dice.shuffle(pieces_);
    }

    // Empty when a piece is left that can join no other.
    std::vector<Piece> mergeDownTo(int count) {
        while (std::ssize(pieces_) > count) {
            const auto lightest = std::ranges::min_element(pieces_, {}, &Piece::weight);
            const std::vector<Taker> takers = takersOf(*lightest);
            if (takers.empty())
                return {};
            choose(takers, *lightest)->take(*lightest);
            pieces_.erase(lightest);
        }
        return pieces_;
    }

private:
    struct Taker {
        Piece* piece;
        // The length of the common border, in cells.
        double contact;
    };

    Piece* choose(const std::vector<Taker>& takers, const Piece& taken) {
        // Joined by its narrow end, a shaving would stick out of its piece like a whisker.
        if (taken.weight < kShaving)
            return std::ranges::max(takers, {}, &Taker::contact).piece;
        // The lighter of two evens the sizes out, and leaves the shapes to chance.
        Piece* first = dice_.pick(takers).piece;
        Piece* second = dice_.pick(takers).piece;
        return second->weight < first->weight ? second : first;
    }

    std::vector<Taker> takersOf(const Piece& piece) {
        for (Piece& owner : pieces_)
            for (const int cell : owner.cells)
                owners_[cell] = &owner;
        std::vector<Taker> takers;
        for (const auto& [a, b, width] : ground_.joints) {
            if ((owners_[a] == &piece) == (owners_[b] == &piece))
                continue;
            Piece* neighbour = owners_[a] == &piece ? owners_[b] : owners_[a];
            if (const auto known = std::ranges::find(takers, neighbour, &Taker::piece); known != takers.end())
                known->contact += width;
            else if (neighbour->canTake(piece))
                takers.push_back({neighbour, width});
        }
        // A piece that holds together by a thread looks like two.
        if (std::ranges::any_of(takers, [](const Taker& taker) { return taker.contact >= kThread; }))
            std::erase_if(takers, [](const Taker& taker) { return taker.contact < kThread; });
        return takers;
    }

    const Ground& ground_;
    Dice& dice_;
    std::vector<Piece> pieces_;
    std::vector<Piece*> owners_;
};

std::vector<std::int8_t> numberCells(const std::vector<Piece>& pieces, const Ground& ground) {
    std::vector<std::int8_t> cells;
    for (const bool fixed : ground.fixed)
        cells.push_back(fixed ? JigsawInfo::kFixedCell : JigsawInfo::kNoCell);
    std::int8_t id = 0;
    for (const Piece& piece : pieces) {
        ++id;
        for (const int cell : piece.cells)
            cells[cell] = id;
    }
    return cells;
}

// Lower is better: a twin counts as much as the heaviest piece outweighing the lightest once more. None for a
// cut with a piece that is too light, or that would be seen in two parts.
std::optional<double> faultsOf(const std::vector<Piece>& pieces, const Ground& ground) {
    if (pieces.empty())
        return std::nullopt;
    const auto [lightest, heaviest] = std::ranges::minmax_element(pieces, {}, &Piece::weight);
    if (lightest->weight < (ground.isPicture ? kLightestPicture : kLightestBlock))
        return std::nullopt;
    if (ground.countParts(numberCells(pieces, ground)) > std::ssize(pieces))
        return std::nullopt;
    std::set<std::set<int>> shapes;
    for (const Piece& piece : pieces) {
        std::set<int> shape;
        for (const int cell : piece.cells)
            shape.insert(cell - piece.left - piece.top * ground.side);
        shapes.insert(shape);
    }
    return static_cast<double>(pieces.size() - shapes.size()) + heaviest->weight / lightest->weight;
}

} // namespace

std::optional<std::vector<std::int8_t>> cutIntoPieces(const Ground& ground, int count, Dice& dice) {
    std::vector<Piece> best;
    double fewestFaults = 0;
    for (int attempt = 0; attempt < (best.empty() && ground.isPicture ? kMostAttempts : kAttempts);
         ++attempt) {
        std::vector<Piece> pieces = Cut(ground, dice).mergeDownTo(count);
        const std::optional<double> faults = faultsOf(pieces, ground);
        if (faults && (best.empty() || *faults < fewestFaults)) {
            best = std::move(pieces);
            fewestFaults = *faults;
        }
    }
    if (best.empty())
        return std::nullopt;
    dice.shuffle(best);
    return numberCells(best, ground);
}

} // namespace jigsaw
