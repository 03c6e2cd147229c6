#pragma once
// Groups of sound sources that can be faded out, paused or resumed together.
namespace dm {

enum class AudioLayers { gameSound = 0, gameMusic = 1, pauseMusic = 2 };

}  // namespace dm
