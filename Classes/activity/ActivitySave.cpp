/*
 * Turns an event level in play into bytes and back. Both directions walk the same fields in the
 * same order, with no names or lengths between them, so a change to one has to be made in the
 * other. What is read is handed out only after a check of its values.
 */
#include "activity/ActivitySave.h"

#include "framework/helper/ByteReader.h"
#include "framework/helper/ByteWriter.h"
#include "game/pieces/CellInfo.h"

#include <algorithm>

namespace {

constexpr std::size_t kReservedTail = 3;

// The kind is cast from a raw byte and may be neither of the two, so it is tested here too.
bool isPossible(const ActivitySave& save) {
    using std::ranges::all_of;
    // The board is repaired on a copy and compared. A save with one cell out of range is refused,
    // not mended.
    ActivityLayers repaired = save.layers;
    repaired.repair();
    return (save.kind == ActivityKind::Score || save.kind == ActivityKind::Collect) && save.score >= 0 &&
           save.nextFixedPiece >= 0 && repaired == save.layers &&
           all_of(save.collected, [](int count) { return count >= 0; }) &&
           all_of(save.trayKinds,
                  [](int kind) { return kind == ActivitySave::kEmptySlot || CellInfo::isKind(kind); }) &&
           all_of(save.trayItems, [](int item) { return item <= 0 || ActivityLayers::isRidingItem(item); });
}

} // namespace

std::optional<ActivitySave> ActivitySave::parse(engine::ByteView file) {
    ByteReader reader(file);
    ActivitySave save;
    save.activityId = reader.int8();
    save.level = reader.int8();
    save.kind = static_cast<ActivityKind>(reader.int8());
    // Three single bytes and this filler put the score at offset 4.
    reader.skip(1);
    save.score = reader.int32();
    reader.int8s(save.goalCodes);
    reader.int8s(save.collected);
    reader.int8s(save.layers.blocks);
    reader.int8s(save.layers.locks);
    reader.int8s(save.layers.under);
    save.nextFixedPiece = reader.int8();
    reader.int8s(save.trayKinds);
    reader.int8s(save.trayItems);
    reader.skip(kReservedTail);
    // The reader is asked once, after the last field, so a short file is noticed here and its
    // half-filled save is dropped.
    return reader.ok() && isPossible(save) ? std::optional(save) : std::nullopt;
}

engine::Bytes ActivitySave::bytes() const {
    ByteWriter writer;
    writer.int8(activityId);
    writer.int8(level);
    writer.int8(static_cast<int>(kind));
    writer.zeros(1);
    writer.int32(score);
    writer.int8s(goalCodes);
    writer.int8s(collected);
    writer.int8s(layers.blocks);
    writer.int8s(layers.locks);
    writer.int8s(layers.under);
    writer.int8(nextFixedPiece);
    writer.int8s(trayKinds);
    writer.int8s(trayItems);
    writer.zeros(kReservedTail);
    return writer.bytes();
}
