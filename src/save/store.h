#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/amf3/reader.h"
#include "runtime/device.h"

namespace save {

/// A file that holds the player's game. Whatever goes wrong with it, the game plays on and the file's content
/// survives: one that is damaged or could not be read is given another name before anything takes its place.
class Store {
public:
    struct Description {
        std::filesystem::path (runtime::Device::*folder)();
        const char* name;
        /// A shorter file counts as holding no save, and not as damaged.
        std::size_t shortest_save = 0;
        /// Whether the file is left alone for as long as storage permission is missing.
        bool needs_permission = false;
    };

    constexpr explicit Store(const Description& description) : description_(description) {}

    /// Asks for storage permission if the file exists and the permission is missing.
    void check_permission() const;

    /// Whether read() would get at the file, or find it missing, without a permission that is not there.
    bool readable() const;

    /// The record, or null if the file holds none or cannot be read.
    std::unique_ptr<const runtime::amf3::Document> read();
    /// read() for a look before choosing: a file that an earlier run could not read stays kept from being overwritten,
    /// until take() or read().
    std::unique_ptr<const runtime::amf3::Document> peek();
    /// After peek(): what the file holds has become this run's game, as after read().
    void take();

    /// Returns at once. A failure goes to the trace output and leaves the file as it was.
    void write(std::string record);

private:
    struct Paths {
        std::filesystem::path file;
        /// An empty file in the game's own folder, by which later runs know that `file` was never read.
        std::filesystem::path unread_note;
    };

    /// What this run knows of the file's content. Seen is content that it has read or written itself.
    enum class Content { Unknown, Seen, Unread };

    Paths paths() const;
    std::unique_ptr<const runtime::amf3::Document> read_taking(bool take);
    std::unique_ptr<const runtime::amf3::Document> read_or_set_aside(const std::filesystem::path& file) const;
    void write_now(const Paths& paths, const std::string& record);
    void mark_seen(const Paths& paths);
    void mark_unread(const Paths& paths);

    Description description_;
    /// Writes use this on their own thread, which is why read() waits for them.
    Content content_ = Content::Unknown;
};

}  // namespace save
