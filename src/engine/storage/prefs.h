// The preference store. A read of another type gives the default.
//
// A change is on disk when its write returns, as far as a killed process goes: outside a frame at once, inside one
// before the frame is drawn. A change that cannot be written now (another writer, a full disk, a folder that cannot
// be written) is kept and tried again, less and less often, until it is written; reads always come from memory.
// What is read at start is the newest that the file holds, or nothing at all, and a value read stale is never
// written over a newer one.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
std::optional<Value> Get(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool Has(const std::string& key);
void Delete(const std::string& key);
/// Empties the store, and writes that at once even inside a frame.
void DeleteAll();
/// Names a key that only a run's own writes change, and the value this run gives it: what an earlier run left
/// unwritten for the next start counts for it only where it names the same value. Such as the version, whose
/// change wipes the store. Call it before the store's first use.
void KeepOwnRun(const std::string& key, Value current);

enum class Saving {
    Off,   ///< there is no data folder: nothing is meant to be stored
    On,    ///< every change that the player could see is in the file
    Held,  ///< some changes wait in memory for the file to take them; the player should know
    /// every change of this run is in the file, but what an earlier run could not write waits in a file of its own
    /// that cannot be read yet; it stays on disk until it is read
    Waiting,
};
Saving SavingState();
/// Counts the changes of `SavingState()`, so that a watcher sees each one even when it polls.
int SavingChanges();
/// What became of an earlier run's progress that waited to be read, once it waits no longer.
enum class EarlierRun {
    None,      ///< none has waited in this run
    Taken,     ///< what it held is saved, below what this run saved while it waited
    SetAside,  ///< it was damaged, or another program's, and is kept beside the store without being read
    Cleared,   ///< the store was emptied, as a new version does, before it could be read
    Empty,     ///< it held nothing of the game's
};
EarlierRun WhatBecameOfTheEarlierRun();
/// Looks whether the file is still there, and writes it again with all the store holds when it is gone: for a
/// screen that is about to say that progress is saved.
void CheckSaved();

}  // namespace engine::prefs
