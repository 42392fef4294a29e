/*
 * Keeps the motifs as text that can be edited by eye and turns that text into Drawing records. One
 * parser reads both sheets, so pictures and letters share a layout and its rules. It walks a sheet
 * line by line: the first line of a band creates the drawings, and the lines under it add a row to
 * those that still have one. Between lines it carries only the list so far and the index at which
 * the current band starts. Nothing is cached, so a call to pictures() or letters() parses its
 * sheet again.
 */
#include "challenge/Drawings.h"

#include "framework/helper/TextUtils.h"

namespace levels::challenge {

namespace {

// A sheet is bands of drawings side by side, each under its name, with an empty line after every band.
constexpr std::size_t kColumnWidth = 12;

// The pictures are 8 cells wide and at most 8 tall, on a board with a side of 10. They hang from
// their names, so a shorter one leaves its column blank at the bottom: heart ends after 6 rows
// while tree goes on to 8. An empty cell has to be a dot, because a space ends the text, and an
// empty row inside a picture is written as a full row of dots, as in smile.
constexpr char kPictures[] = R"(
heart       tree        pumpkin     star        flower      house       crown       cup
.##..##.    ...oo...    ...oo...    ...oo...    ..oooo..    ...oo...    o..oo..o    #oooooo#
#oo##oo#    ...##...    .######.    ...oo...    .oo##oo.    ..oooo..    #..##..#    #.oooo.#
#oooooo#    ..####..    #.o##o.#    ..#oo#..    .oo##oo.    .oooooo.    ##.##.##    #.oooo.#
.#oooo#.    .o####o.    ########    ###oo###    ..oooo..    oooooooo    ########    .#oooo#.
..#oo#..    ..####..    #o####o#    .##oo##.    #..##..#    .######.    #o#oo#o#    ...oo...
...##...    .##oo##.    #.oooo.#    ..####..    .#.##.#.    .#.##.#.    ########    ...##...
            o######o    .######.    .##..##.    ..####..    .##..##.                ...##...
            ...##...                .#....#.    ...##...    .##..##.                ..####..

gem         smile       anchor      rocket      mushroom    bell        butterfly   ghost
..####..    .oo..oo.    ...oo...    ...##...    ..####..    ...oo...    ##....##    ..####..
.#oooo#.    .oo..oo.    ...oo...    ..####..    .#o##o#.    ..####..    #o#..#o#    .######.
#oooooo#    ........    .######.    ..#oo#..    #o####o#    .######.    .##oo##.    .#o##o#.
.#oooo#.    ........    ...##...    ..#oo#..    ###oo###    .######.    ...oo...    .######.
..#oo#..    #......#    ...##...    ..####..    ...oo...    .######.    .##oo##.    .##oo##.
...##...    ##....##    o..##..o    .######.    ...oo...    ########    #o#oo#o#    .######.
            .######.    ##.##.##    ##.oo.##    ..oooo..    ........    ##....##    .#....#.
            ..####..    .######.    #..oo..#                ...oo...

cat         owl         crab        frog        castle      hourglass   shield      sun
#......#    #......#    #.#..#.#    .oo..oo.    #......#    ########    ########    o..oo..o
##....##    ########    ###..###    .o####o.    #..oo..#    .o....o.    #..oo..#    ........
########    #oo##oo#    .#.oo.#.    ########    #.####.#    ..oooo..    #oooooo#    ..####..
#o####o#    #oo##oo#    ..####..    #......#    ########    ...oo...    #oooooo#    o.####.o
########    .######.    .######.    .######.    #o####o#    ...oo...    #..oo..#    o.####.o
.##oo##.    .##oo##.    #.####.#    .######.    ###..###    ..o..o..    .#.oo.#.    ..####..
..####..    ..####..    .#....#.    ##....##    ###..###    .oooooo.    ..#..#..    ........
            .#....#.                                        ########    ...##...    o..oo..o

snowflake   snowman     gift        candle      balloon     bulb        padlock     sword
o..oo..o    ...##...    .oo..oo.    ...oo...    ..oooo..    ..oooo..    ..oooo..    ...oo...
.o.oo.o.    ..####..    ...oo...    ...oo...    .oooooo.    .o....o.    .o....o.    ...oo...
..#..#..    ...oo...    ###oo###    ........    .oooooo.    .o....o.    .o....o.    ...oo...
oo.##.oo    #..oo..#    ........    ...##...    ..oooo..    .o.##.o.    .######.    ...oo...
oo.##.oo    .#oooo#.    ###oo###    ...##...    ..#..#..    ..o##o..    .######.    ...oo...
..#..#..    .oooooo.    ###oo###    ...##...    ..#..#..    ..####..    .##oo##.    .######.
.o.oo.o.    .oooooo.    ###oo###    o..##..o    ..####..    ..####..    .##oo##.    ...##...
o..oo..o    ..oooo..                .######.    ..####..    ...##...    .######.    ...##...

plane       robot       icecream    cake        glasses     bow         turtle      rabbit
...oo...    ...oo...    ...oo...    .o.oo.o.    #......#    #......#    ...##...    .##..##.
...##...    .######.    ..oooo..    .#.##.#.    #......#    ##....##    .#.##.#.    .o#..#o.
..####..    .#o##o#.    .oooooo.    ........    ########    ###oo###    ..oooo..    .o#..#o.
########    .######.    .oooooo.    oooooooo    ooo..ooo    ###oo###    .oooooo.    .######.
o..##..o    ...##...    .######.    ########    ooo..ooo    ##....##    .oooooo.    .#o##o#.
...##...    o######o    ..####..    .oooooo.                #.o..o.#    ..oooo..    .######.
..o##o..    o.####.o    ...##...    ########                .o....o.    .#....#.    ..#oo#..
            ..#..#..    ...##...

tent        lighthouse  clover      dumbbell    boat        fish        duck        whale
...oo...    ...##...    ...oo...    .#....#.    ...#....    ...##...    .###....    .o.o....
...##...    o..oo..o    ..o##o..    ##....##    ...#o...    #.####..    o#o#....    ..o.....
..####..    ...##...    .o.##.o.    ##oooo##    ..o#oo..    ##o###o.    .###...#    .###..##
..####..    ...oo...    o######o    ##oooo##    .oo#ooo.    ##o#####    ..######    #####.#.
.##oo##.    ..####..    .o.#..o.    ##....##    ...#....    #.####..    .##ooo##    #o#####.
.#oooo#.    ..oooo..    ...#....    .#....#.    ########    ...##...    .###oo#.    ######..
##oooo##    ..####..    ....#...                .######.                ..####..    .oooo...
            .######.

key         note        umbrella    moon        bolt        flag        mug         cherries
.oo.....    ..######    ...oo...    ..###...    ....###.    #ooo....    .o..o...    .....###
o..o....    ..######    .oooooo.    .##...o.    ...###..    #ooooooo    o..o....    ...##.#.
o..o####    ..#....#    oooooooo    ##...ooo    ..###...    #ooooooo    ........    ..#...#.
.oo..#.#    ..#....#    o..#...o    ##....o.    .###ooo.    #...oooo    ########    .#....#.
.....#.#    ..#....#    ...#....    ##......    ....oo..    #.......    #ooo#..#    ooo...#.
            ooo..ooo    ...#....    ###....#    ...oo...    #.......    #ooo#..#    ooo..ooo
            ooo..ooo    ...#.#..    .######.    ..oo....    #.......    #######.    ooo..ooo
                        ...###..    ..####..    ..o.....    ###.....    .###....    .....ooo

apple       car         cactus      snail       dog         cloud       arrow       hammer
....oo..    ..####..    ...##...    o.o.....    .##.....    ...##...    ....o...    .oooooo.
...o....    .#oo#o#.    ...##..#    o.o.###.    o#o#...o    .######.    ....oo..    .ooooooo
.##o.##.    ########    #..##..#    ooo#...#    ####...#    ########    ####ooo.    ...##..o
########    ########    #..#####    .o.#.#.#    ..######    .######.    ####oooo    ...##...
#o######    .oo..oo.    #####...    .o.#.##.    ..######    ........    ####ooo.    ...##...
#o#####.    .oo..oo.    ...##...    .ooooooo    ..#.#..#    .o..o..o    ....oo..    ...##...
.######.                ..oooo..                ..o.o..o    o..o..o.    ....o...    ...##...
..#..#..                ..oooo..                                                    ...##...
)";

// Letters are 6 cells wide and 8 tall and use the body material only. Their order is part of the
// result: the bands hold 9, 9 and 8 letters, so J opens the second band at index 9 and S the third
// at index 18, which is also their distance from A. Moving or inserting a letter shifts those
// behind it.
constexpr char kLetters[] = R"(
A           B           C           D           E           F           G           H           I
..##..      #####.      .####.      ####..      ######      ######      .####.      ##..##      ######
.####.      ##..##      ##..##      ##.##.      ##....      ##....      ##..##      ##..##      ..##..
##..##      ##..##      ##....      ##..##      ##....      ##....      ##....      ##..##      ..##..
##..##      #####.      ##....      ##..##      #####.      #####.      ##....      ######      ..##..
######      ##..##      ##....      ##..##      ##....      ##....      ##.###      ######      ..##..
##..##      ##..##      ##....      ##..##      ##....      ##....      ##..##      ##..##      ..##..
##..##      ##..##      ##..##      ##.##.      ##....      ##....      ##..##      ##..##      ..##..
##..##      #####.      .####.      ####..      ######      ##....      .####.      ##..##      ######

J           K           L           M           N           O           P           Q           R
..####      ##..##      ##....      #....#      #....#      .####.      #####.      .####.      #####.
....##      ##.##.      ##....      ##..##      ##...#      ##..##      ##..##      ##..##      ##..##
....##      ####..      ##....      ######      ###..#      ##..##      ##..##      ##..##      ##..##
....##      ###...      ##....      #.##.#      #.##.#      ##..##      ##..##      ##..##      ##..##
....##      ###...      ##....      #.##.#      #.##.#      ##..##      #####.      ##..##      #####.
##..##      ####..      ##....      #....#      #..###      ##..##      ##....      ##.###      ####..
##..##      ##.##.      ######      #....#      #...##      ##..##      ##....      .####.      ##.##.
.####.      ##..##      ######      #....#      #....#      .####.      ##....      ....##      ##..##

S           T           U           V           W           X           Y           Z
.####.      ######      ##..##      ##..##      #....#      ##..##      ##..##      ######
##..##      ######      ##..##      ##..##      #....#      ##..##      ##..##      ....##
##....      ..##..      ##..##      ##..##      #....#      .####.      ##..##      ...##.
.###..      ..##..      ##..##      ##..##      #.##.#      ..##..      .####.      ..###.
..###.      ..##..      ##..##      ##..##      #.##.#      ..##..      ..##..      .###..
....##      ..##..      ##..##      .####.      ######      .####.      ..##..      .##...
##..##      ..##..      ##..##      .####.      ##..##      ##..##      ..##..      ##....
.####.      ..##..      .####.      ..##..      #....#      ##..##      ..##..      ######
)";

// Gives the text of one column, or an empty view where the column is blank or the line ends before
// it. The view points into the line, so it must be copied before the line goes away. For the first
// line of names, index 1 takes the 12 characters from offset 12 and returns "tree".
std::string_view columnOf(std::string_view line, std::size_t index) {
    // substr throws when its start lies past the end, hence the clamp. The length needs no such
    // care, as substr stops at the end by itself: cup has only 3 characters left to take.
    const std::string_view column = line.substr(std::min(index * kColumnWidth, line.size()), kColumnWidth);
    // With no space in the column, find gives npos and the whole column is kept, as happens for
    // the last one in a line. A name of two words would lose the second, and a text longer than 12
    // characters would run into the next column.
    return column.substr(0, column.find(' '));
}

// The drawings come out in reading order, band after band and left to right. A row must not stand
// to the right of the band's last name, because the index into the list is not checked. A gap in
// the middle of a drawing leaves no empty row; the rows below it move up.
std::vector<Drawing> readSheet(std::string_view sheet) {
    std::vector<Drawing> drawings;
    // Equal to the size of the list only until the names of a band are read, and that is how a
    // line of names is told from a line of rows. Both start at 0, so the first line with text is
    // taken for names.
    std::size_t bandStart = 0;
    // Empty lines have to come through the split, since they are what parts the bands. The one
    // before the first names, from the line break that opens the raw string, changes nothing: the
    // start stays 0.
    for (const std::string& line : split(sheet, "\n")) {
        // Settled once for the whole line, because the pushes below change the size. At the names
        // of the second band both numbers are 8; after gem the size is 9, and a test inside the
        // loop would take smile for a row.
        const bool namesBand = bandStart == drawings.size();
        // A line of spaces does not count as empty. It would leave the band open, and the next
        // names would be added as rows to the drawings above.
        if (line.empty())
            bandStart = drawings.size();
        // The length of the line decides how many columns are looked at, so blanks at its end need
        // not be typed. The first line of names has 87 characters: column 7 starts at 84 and is
        // read, column 8 would start at 96.
        for (std::size_t i = 0; i * kColumnWidth < line.size(); ++i) {
            const std::string_view text = columnOf(line, i);
            // Both branches copy the text, which would otherwise dangle once the split lines are
            // gone. A blank column adds nothing: in the last two lines of the first band heart
            // stays at 6 rows while tree gets its seventh and eighth.
            if (namesBand)
                drawings.push_back({.name = std::string(text)});
            else if (!text.empty())
                drawings[bandStart + i].rows.emplace_back(text);
        }
    }
    return drawings;
}

} // namespace

// Builds a new list on each call, so a caller that picks often does better to keep it.
std::vector<Drawing> pictures() {
    return readSheet(kPictures);
}

// The drawing of a capital letter is at its distance from 'A', so Z is at 25.
std::vector<Drawing> letters() {
    return readSheet(kLetters);
}

} // namespace levels::challenge
