#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and replaced so that no failure, kill or power cut leaves half of one.
/// What fails throws std::system_error, whose text names the file.
namespace runtime::files {

/// The file's first `limit` bytes, or nothing if there is no such file.
std::optional<std::string> read(const std::filesystem::path& file, std::size_t limit);

/// Writes beside `file`, syncs, and renames over it, making its folder if need be.
void replace(const std::filesystem::path& file, std::string_view bytes);

/// Renames `file` to the first free name of "<file><suffix>", "<file>.2<suffix>" and so on, and returns that name.
std::filesystem::path set_aside(const std::filesystem::path& file, std::string_view suffix);

/// True only if the file is known not to exist: one in a folder that cannot be entered may well be there.
bool missing(const std::filesystem::path& file);

/// Whether a file is there, or may be, that this user is not allowed to read.
bool unreadable(const std::filesystem::path& file);

/// Whether the file and its folder, as far as they exist, can be read and written.
bool accessible(const std::filesystem::path& file);

}  // namespace runtime::files
