// How the preference store touches the files in its folder, which anyone may have put there: it never blocks on
// one, follows a link to the store as SQLite does, never reads more than a file says it holds, and changes or
// removes only files that it made itself.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::prefs {

/// A key or text longer than this was not stored by the game, and is not taken.
inline constexpr int kLongestText = 1 << 20;
/// No file larger than this is copied to be read.
inline constexpr off_t kLargestCopy = off_t(256) << 20;

enum class Kind { Absent, Plain, Other };
/// What stands at a path, links followed: a FIFO or device would block an open for good, so only a regular file
/// is plain.
Kind KindOf(const std::string& path);
/// Whether nothing stands at a path, or a regular file that is no link and has one name: one that the store may
/// write without writing some other file too.
bool AbsentOrLoneFile(const std::string& path);
/// Where SQLite keeps the database at `path`: a link to it is followed to the file it names, present or not, and
/// the WAL, shared memory and journal lie beside that file.
std::string WhereSqliteKeeps(const std::string& path);
/// Whether SQLite may open the files that it keeps beside `database` (a path from WhereSqliteKeeps): nothing that
/// would block or that it would refuse (a FIFO, a device, a folder or a link), and no second name of a file of
/// somebody else's, which the game never made.
bool SideFilesFit(const std::string& database);
/// An SQLite address naming the path, so that no folder, whatever its first letters, is taken for an address.
std::string UriOf(const std::string& file, const char* query = "");
/// SQLite makes the WAL and shared-memory files with the database's mode. Made while the database was only
/// readable, they would keep it so after it can be written again: they get its write bits back, when they are
/// this user's own files with one name.
void LetSideFilesBeWritten(const std::string& database);
/// Removes a file and the journal beside it.
void RemoveWithJournal(const std::string& file);
/// Renames a damaged file, with its side files, to the first free `.damaged`, `.damaged2`... name; that name, or
/// empty when it could not be moved.
std::string SetAside(const std::string& file);
/// Calls `read` with a private copy of `source` and, unless `journal` is null, of the file of that suffix beside
/// it that holds its latest or unfinished changes. The copy lies in a scratch folder of this process: in the
/// temporary folder, or where that cannot take it, the user's runtime folder or the data folder. A folder named
/// by a relative path in the environment is not taken, as it would lie wherever the game was started from. False when
/// no copy could be made or `read` said so.
bool ReadPrivateCopy(const std::string& source, const char* journal,
                     const std::function<bool(const std::string&)>& read);
/// The file that marks a scratch folder as the game's own, and what it says.
inline constexpr const char* kScratchMarkName = "made-by-alloy-city";
inline constexpr std::string_view kScratchMark =
    "A scratch folder of Alloy City, removed when the game that made it is gone.\n";
/// Removes the scratch folders that an earlier run, killed while reading, left behind: only those that carry the
/// mark that the game writes into each of its own, that no running game holds, and that hold nothing but this
/// user's files of the names that the game gives them.
void RemoveLeftoverCopies();

}  // namespace engine::prefs
