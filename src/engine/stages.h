// What each engine service does in a frame. Only the game loop calls these.
#pragma once

namespace engine::stages {

void RunTweens();

}  // namespace engine::stages
