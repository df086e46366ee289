/*
 * Writes and reads the backup through one store that all the functions share. loadState and load
 * read it outright, while newer_than first compares it with the local record.
 */
#include "save/load_save_air.h"

#include "core/main_param.h"
#include "save/record.h"
#include "save/store.h"

namespace load_save_air {
namespace {

save::Store backup({
    .folder = &runtime::Device::documents_folder,
    .name = main_param::file_save_air,
    .shortest_save = 101,
    .needs_permission = true,
});

}  // namespace

void check_permission() {
    backup.check_permission();
}

void saveState() {
    backup.write(save::encode_game());
}

std::unique_ptr<const runtime::amf3::Document> loadState() {
    check_permission();
    // Set before the read, so it is 1 even when no record comes back.
    main_param::loads_now = 1;
    return backup.read();
}

std::unique_ptr<const runtime::amf3::Document> newer_than(runtime::amf3::Value local) {
    if (!backup.readable()) return nullptr;
    auto record = backup.peek();
    if (!record || !save::saved_later(record->root, local)) return nullptr;
    // Reached only with a later record; the returns above leave the backup untaken.
    backup.take();
    return record;
}

void load() {
    const auto record = loadState();
    runtime::device().trace(record ? "Game save found:" : "Game was not saved!");
    if (record) save::restore_game(record->root);
}

}  // namespace load_save_air
