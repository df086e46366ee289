/*
 * Moves runes between the stock in L_essenc and the pickaxes' slots. insert() takes a rune off the
 * stock as it fills the slot, and finish_remov() empties the slot as it gives the rune back, so it
 * is not counted twice. A start time above 0 marks a running take-out.
 */
#include "model/runes/rune_slots.h"

#include <utility>

#include "core/shell.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"

namespace rune_slots {

using Kirka::es_kirk_array;
using Kirka::es_kirk_time_array;

Insertion insert(int pickaxe, int kind) {
    if (es_kirk_array[pickaxe] != 0) return Insertion::SlotTaken;
    double& stock = L_essenc::essenc_array[kind].count;
    if (stock <= 0) return Insertion::NoRune;

    stock -= 1;
    es_kirk_array[pickaxe] = kind;
    return Insertion::Inserted;
}

bool is_taking_out(int pickaxe) {
    return pickaxe >= 1 && es_kirk_time_array[pickaxe] > 0;
}

double time_left_ms(int pickaxe) {
    return L_essenc::wait_left_ms(es_kirk_time_array[pickaxe]);
}

bool start_take_out(int pickaxe) {
    if (es_kirk_array[pickaxe] <= 0 || is_taking_out(pickaxe)) return false;
    es_kirk_time_array[pickaxe] = Main::now_date_time;
    return true;
}

bool finish_remov(int pickaxe) {
    if (!is_taking_out(pickaxe)) return false;
    es_kirk_time_array[pickaxe] = 0;
    if (const int kind = std::exchange(es_kirk_array[pickaxe], 0); kind > 0) L_essenc::gain(kind, 1);
    return true;
}

bool finish_if_due(int pickaxe) {
    // Without a running take-out the start time is 0, and finish_remov() refuses whatever the time
    // left comes to.
    return time_left_ms(pickaxe) <= 0 && finish_remov(pickaxe);
}

}  // namespace rune_slots
