#pragma once
// A second kind of plain event, authored apart; it plays exactly like Audio2D.
#include "audio/Audio2D.h"

namespace dm {

class Audio3D : public Audio2D {};

}  // namespace dm
