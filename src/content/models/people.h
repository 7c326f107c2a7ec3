// The city's people, on the biped rig.
#pragma once

#include "content/models/biped.h"

namespace content {

/// A person stands about 1.7 m tall.
inline constexpr float kPersonLegLength = 0.88f;

enum class Person { Man, Woman, Agent, WomanAgent, Gangster, Seller, Scientist, Worker };

/// Returns the rig. Any `variant` is good: it picks among the clothes, hair and skin tones of that kind.
Object& AddPerson(Object& object, Person kind, int variant = 0);
/// A phone to put in a Grip.
Object& AddPhone(Object& grip);

}  // namespace content
