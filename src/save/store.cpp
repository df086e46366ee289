/*
 * Reads and replaces one save file while tracking whether its present content was ever taken in.
 * Reads first wait for pending writes, which run as background tasks. Both go by `content_` and by
 * a note file on disk, which carries the never-read state over to later runs. A write that finds
 * this state renames the old file first, and the state is cleared by a read that is taken, by
 * take() or by a finished write.
 */
#include "save/store.h"

#include <cstdio>
#include <system_error>

#include "runtime/files/background.h"
#include "runtime/files/files.h"

namespace save {
namespace {

namespace files = runtime::files;
namespace fs = std::filesystem;

/// Some forty times the largest save. A file that needs more is not one of ours.
constexpr std::size_t kLongestSave = 8 << 20;
constexpr const char* kWriteFailed = "Сбой сохранения ";

void keep(const fs::path& file, const char* suffix, const char* reason) {
    const fs::path kept = files::set_aside(file, suffix);
    std::fprintf(stderr, "Oreholm: %s %s and is kept as %s\n", file.c_str(), reason, kept.c_str());
}

files::Aftermath report_failure(std::string message, bool ask_for_permission) {
    return [message = std::move(message), ask_for_permission] {
        if (ask_for_permission) runtime::device().request_storage_permission();
        runtime::device().trace(kWriteFailed + message);
    };
}

}  // namespace

void Store::check_permission() const {
    const fs::path file = paths().file;
    if (!files::missing(file) && !files::accessible(file)) runtime::device().request_storage_permission();
}

bool Store::readable() const {
    return !files::unreadable(paths().file);
}

std::unique_ptr<const runtime::amf3::Document> Store::read() {
    return read_taking(true);
}

std::unique_ptr<const runtime::amf3::Document> Store::peek() {
    return read_taking(false);
}

void Store::take() {
    mark_seen(paths());
}

std::unique_ptr<const runtime::amf3::Document> Store::read_taking(bool take) {
    files::wait_for_writes();
    const Paths where = paths();
    try {
        auto record = read_or_set_aside(where.file);
        // Comes after the read, which may throw: the note must outlast a failed attempt. A
        // missing, too short or damaged file also counts as seen, so a later write may take its
        // place.
        if (take) mark_seen(where);
        return record;
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "Oreholm: a saved game cannot be loaded and will not be overwritten: %s\n", error.what());
        mark_unread(where);
        return nullptr;
    }
}

void Store::write(std::string record) {
    const Paths where = paths();
    // Captures `this`, so the store must outlive the task.
    files::write_in_background(where.file, [this, where, record = std::move(record)]() -> files::Aftermath {
        // Comes before the permission check, whose early return would otherwise leave no note for
        // later runs.
        if (content_ == Content::Unread || (content_ == Content::Unknown && files::unreadable(where.file))) {
            mark_unread(where);
        }
        if (description_.needs_permission && !files::accessible(where.file)) {
            return report_failure(where.file.string() + ": no storage permission", true);
        }
        try {
            write_now(where, record);
        } catch (const std::system_error& error) {
            return report_failure(error.what(), false);
        }
        return nullptr;
    });
}

Store::Paths Store::paths() const {
    runtime::Device& device = runtime::device();
    const std::string name = description_.name;
    return {(device.*description_.folder)() / name, device.data_folder() / (name + ".never-read")};
}

std::unique_ptr<const runtime::amf3::Document> Store::read_or_set_aside(const fs::path& file) const {
    auto bytes = files::read(file, kLongestSave);
    // With `shortest_save` at 0 even an empty file goes on to the decoder; at 10, a file of 9
    // bytes is left in place and ignored.
    if (!bytes || bytes->size() < description_.shortest_save) return nullptr;
    auto record = runtime::amf3::decode(std::move(*bytes));
    if (record && record->root.is_object()) return record;
    keep(file, ".damaged", "is damaged");
    return nullptr;
}

void Store::write_now(const Paths& paths, const std::string& record) {
    std::error_code no_note;
    // While the content is Unknown the note on disk decides, and a failed look at it counts as no
    // note. If replace() fails after the old file was set aside, the retry finds no file and skips
    // this step.
    if (content_ == Content::Unread || (content_ == Content::Unknown && fs::exists(paths.unread_note, no_note))) {
        if (!files::missing(paths.file)) keep(paths.file, ".unread", "was never loaded");
    }
    files::replace(paths.file, record);
    // Only once the new file stands: if replace() throws, the state and the note remain for the
    // next attempt.
    mark_seen(paths);
}

void Store::mark_seen(const Paths& paths) {
    content_ = Content::Seen;
    std::error_code no_note;
    fs::remove(paths.unread_note, no_note);
}

void Store::mark_unread(const Paths& paths) {
    content_ = Content::Unread;
    try {
        if (files::missing(paths.unread_note)) files::replace(paths.unread_note, "");
    } catch (const std::system_error&) {
        // Then the local store beside it cannot be written either. Every autosave tries again.
    }
}

}  // namespace save
