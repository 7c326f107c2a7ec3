// State that is global while a game runs and gone when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// Runs when the game is destroyed, after its objects; the latest request runs first.
void AtGameEnd(std::function<void()> cleanUp);

/// The game's one T, made on first use.
template <class T>
T& PerGame() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtGameEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// A class-wide value that starts afresh in every game: `static inline Static<int> Coins;`, then `*Coins += 20`.
template <class T>
class Static {
public:
    explicit Static(T first = {}) : first(first), value(first) {}
    T& operator*() {
        if (!used) {
            used = true;
            AtGameEnd([this] { used = false, value = first; });
        }
        return value;
    }
    T* operator->() { return &**this; }

private:
    T first, value;
    bool used = false;
};

/// The game's one asset of this type and name, made by `make` on first use.
template <class Make>
auto Cached(const std::string& name, Make make) {
    auto& assets = PerGame<std::unordered_map<std::string, decltype(make())>>();
    if (auto found = assets.find(name); found != assets.end()) return found->second;
    auto made = make();
    assets.emplace(name, made);
    return made;
}

}  // namespace engine
