#pragma once
// A fresh headless engine for each test, stepped frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm::test {

// Where the shown button with this label is (ShownButtons, from a layout made now), as a person
// reads it; none when no such button shows.
std::optional<Vec2> ShownButtonLabelled(const std::string& label);

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;
    // Frames that see a change of scene through the shipped loading screen: it stays up 0.6 s.
    static constexpr int kLoadingFrames = 40;

    void SetUp() override {
        Engine::Get().Reset();
        Time::SetVirtualWallClock(true);
        Time::SetTimeScale(1.0f);
        SceneManager::SetDeterministic(true);
        auto backend = std::make_unique<HeadlessBackend>(kDt);
        // Taken before the move, which leaves `backend` empty; the engine owns the backend and
        // this pointer just queues input on it.
        backend_ = backend.get();
        Engine::Get().SetBackend(std::move(backend));
    }
    void TearDown() override {
        Engine::Get().Reset();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Get().Tick();
    }
    // Pointer input delivered on the next frame.
    void Pointer(PointerEvent::Action action, Vec2 pos, int button = 0) {
        ScriptedInput s;
        s.frame = backend_->NextFrame();
        s.pointer = {action, pos, button};
        backend_->Queue(s);
    }
    // A tap at a point of the window: the pointer there, down, a frame, up, a frame.
    void Tap(Vec2 at) {
        Pointer(PointerEvent::Action::Move, at);
        Pointer(PointerEvent::Action::Down, at);
        Tick();
        Pointer(PointerEvent::Action::Up, at);
        Tick();
    }
    // Taps the shown button with this label.
    void TapButtonLabelled(const std::string& label) {
        if (auto at = ShownButtonLabelled(label)) Tap(*at);
        else ADD_FAILURE() << "no button " << label;
    }
    void Key(const std::string& key) {
        ScriptedInput s;
        s.frame = backend_->NextFrame();
        s.isKey = true;
        s.key = key;
        backend_->Queue(s);
    }

    HeadlessBackend* backend_ = nullptr;
    LogCapture log_;
};

}  // namespace dm::test
