/*
 * Holds at most one picture between the renderer that stores it and the caller that takes it,
 * which leaves the slot empty.
 */
#include "platform/render/KeptFrame.h"

#include "platform/base/Time.h"

namespace dm {

std::unique_ptr<Texture> KeptFrame::Take() { return std::move(picture_); }

Texture* KeptFrame::Store(int width, int height, std::vector<std::uint8_t> rgba) {
    requested_ = false;
    // Pixels may be absent, else they must be four bytes each: 2 by 2 needs 16. A refused call
    // leaves an earlier picture in place.
    if (width <= 0 || height <= 0 || (!rgba.empty() && rgba.size() != static_cast<std::size_t>(width) * height * 4))
        return nullptr;
    picture_ = std::make_unique<Texture>();
    picture_->SetName("kept frame");
    picture_->width = width;
    picture_->height = height;
    picture_->pixels = std::move(rgba);
    storedFrame_ = Time::FrameCount();
    return picture_.get();
}

void KeptFrame::EndFrame() {
    // A request no backend answered (nothing is drawn) ends with its frame.
    requested_ = false;
    // A picture stored at frame 10 outlives the end of frame 10 and goes at the end of 11.
    if (picture_ && Time::FrameCount() > storedFrame_) picture_.reset();
}

void KeptFrame::Reset() {
    requested_ = false;
    picture_.reset();
    storedFrame_ = 0;
}

}  // namespace dm
