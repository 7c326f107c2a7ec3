// How the preference store touches the files in its folder, which anyone may have put there: it never blocks on
// one, never writes through a link or a second name, and never reads more than a file says it holds.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace engine::prefs {

/// A key or text longer than this was not stored by the game, and is not taken.
inline constexpr int kLongestText = 1 << 20;
/// No file larger than this is copied to be read.
inline constexpr off_t kLargestCopy = off_t(256) << 20;

enum class Kind { Absent, Plain, Other };
/// What stands at a path, links followed: a FIFO or device would block an open for good, so only a regular file
/// is plain.
Kind KindOf(const std::string& path);
/// Whether the store may let SQLite write at a path: nothing is there, or a regular file of its own, not a link and
/// with one name. Through a link or a second name SQLite would write over some other file.
bool StandsAlone(const std::string& path);
/// The same of every file that SQLite keeps beside `database`: its WAL, shared memory and journal.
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
/// temporary folder, or where that cannot take it, the user's runtime folder or the data folder. False when no
/// copy could be made or `read` said so.
bool ReadPrivateCopy(const std::string& source, const char* journal,
                     const std::function<bool(const std::string&)>& read);
/// Removes the scratch folders that an earlier run, killed while reading, left behind.
void RemoveLeftoverCopies();

}  // namespace engine::prefs
