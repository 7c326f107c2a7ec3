#pragma once

#include "core/prelude.h"

namespace game::Ostrel {

/// Makes copies of a template up to a budget, and from then on hands them out in turn, in use or not.
class Pool {
public:
    Pool(std::string id, Template original, int budget = 5)
        : poolId(std::move(id)), original(std::move(original)), budget(budget) {}

    std::string poolId;
    Template original;
    int budget;

    Object& GetObject() {
        if (std::ssize(createdObjects) < std::max(budget, 1))
            return *createdObjects.emplace_back(Instantiate(original));
        index = index + 1 < createdObjects.size() ? index + 1 : 0;
        return *createdObjects[index];
    }
    /// Forgets the copies without destroying them.
    void Clear() { createdObjects.clear(); }

private:
    ObjectList createdObjects;
    size_t index = 0;
};

}  // namespace game::Ostrel
