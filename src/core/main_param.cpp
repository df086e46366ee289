/*
 * Resets money, pickaxe and the dig clock for a run.
 */
#include "core/main_param.h"

#include "core/shell.h"

void main_param::init() {
    total_many = 0;
    now_time = Main::now_date_time;
    my_kirka = 1;
}
