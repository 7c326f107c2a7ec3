#pragma once

#include <map>

#include "core/prelude.h"
#include "core/utility/pool.h"

namespace game::Ostrel {

/// The named pools of the robot's shots and thrown balls. It outlives scenes.
class ObjectPooler {
public:
    /// Adds a pool, unless it has one of that id. It can be used after the next Init.
    void Define(std::string id, Template fill, int budget = 5);
    /// Forgets the objects of earlier scenes.
    void Init();
    /// An object that is switched off, for the caller to place and switch on; empty for an unknown id.
    Ref<Object> GetObject(const std::string& id);

private:
    std::map<std::string, Pool> pools, poolDict;
    Ref<Object> parentObject;
};

struct ObjectPoolerHandler {
    static ObjectPooler& objectPooler() { return PerGame<ObjectPooler>(); }
};

}  // namespace game::Ostrel
