/*
 * Offers one Store per game through free functions. The reads, writes and state queries go through
 * TheStore, which makes the store on first use. KeepOwnRun and the two frame stages work on Holder
 * instead and never make it. Changes to single keys made during a hold stay in memory until
 * SavePreferences flushes them together.
 */
#include "engine/storage/prefs.h"

#include "engine/core.h"
#include "engine/stages.h"
#include "engine/storage/store.h"

namespace engine::prefs {
namespace {

/// Made with the game, the store itself on first use.
struct Holder {
    std::unique_ptr<Store> store;
    bool holding = false;
    std::map<std::string, Value> ownKeys;
};

Store& TheStore() {
    auto& holder = PerGame<Holder>();
    if (!holder.store) {
        holder.store = std::make_unique<Store>(holder.ownKeys);
        // A store first used in the middle of a frame takes over the hold that was set before it
        // existed.
        holder.store->holding = holder.holding;
    }
    return *holder.store;
}

template <class T>
T GetAs(const std::string& key, T fallback) {
    auto value = Get(key);
    // Nothing is converted: after SetInt with 3, GetFloat with a fallback of 1.5 gives 1.5.
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::optional<Value> Get(const std::string& key) {
    auto& values = TheStore().values;
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int GetInt(const std::string& key, int fallback) { return GetAs(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return GetAs(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return GetAs(key, fallback); }
void SetInt(const std::string& key, int value) { TheStore().Set(key, value); }
void SetFloat(const std::string& key, float value) { TheStore().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { TheStore().Set(key, value); }
// True for a value of whatever type, even where GetInt would give its fallback.
bool Has(const std::string& key) { return Get(key).has_value(); }
void Delete(const std::string& key) { TheStore().Delete(key); }
void DeleteAll() { TheStore().DeleteAll(); }
void KeepOwnRun(const std::string& key, Value current) {
    // The store gets its own copy when it is made, so a later call does not reach it.
    PerGame<Holder>().ownKeys.insert_or_assign(key, std::move(current));
}
Saving SavingState() { return TheStore().state; }
int SavingChanges() { return TheStore().changes; }
EarlierRun WhatBecameOfTheEarlierRun() { return TheStore().earlier; }
void CheckSaved() { TheStore().Check(); }

}  // namespace engine::prefs

namespace engine::stages {

void HoldPreferences(bool hold) {
    auto& holder = PerGame<prefs::Holder>();
    holder.holding = hold;
    if (holder.store) holder.store->holding = hold;
}

void SavePreferences() {
    // Without a store no preference has been changed, so none is made just to be flushed.
    if (auto& store = PerGame<prefs::Holder>().store) store->Flush();
}

}  // namespace engine::stages
