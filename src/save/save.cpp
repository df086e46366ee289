/*
 * Records in `main_param::loads_now` whether a game was loaded; autosave() checks it before
 * writing the local store and, on desk 0, the backup.
 */
#include "save/save.h"

#include "core/main_param.h"
#include "core/shell.h"
#include "save/load_save.h"
#include "save/load_save_air.h"

namespace save {

void start_up() {
    load_save_air::check_permission();
    main_param::loads_now = load_save::load() ? 1 : 0;
}

void autosave() {
    if (main_param::loads_now != 1) return;
    load_save::save();
    if (Main::desk == 0) load_save_air::saveState();
}

}  // namespace save
