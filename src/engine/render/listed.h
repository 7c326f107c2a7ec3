#pragma once

#include "engine/scene/object.h"
#include "engine/scene/per_game.h"

namespace engine {

/// A component that the renderer can find, without a search, for as long as it is on.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& All() { return PerGame<List>().items; }

protected:
    void OnSwitchOn() override {
        auto& items = PerGame<List>().items;
        slot = items.size();
        items.push_back(static_cast<T*>(this));
    }
    void OnSwitchOff() override {
        auto& items = PerGame<List>().items;
        items[slot] = items.back();
        static_cast<Listed*>(items[slot])->slot = slot;
        items.pop_back();
    }

private:
    struct List {
        std::vector<T*> items;
    };
    size_t slot = 0;
};

}  // namespace engine
