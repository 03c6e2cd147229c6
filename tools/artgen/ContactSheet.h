#pragma once

#include <vector>

#include "Canvas.h"
#include "Picture.h"

// Every picture side by side on a checkerboard, plus a few assembled cards and a fight board,
// to judge them together.
Canvas contactSheet(const std::vector<Picture>& pictures);
