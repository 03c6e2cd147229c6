#pragma once
// The frame loop. One Tick runs, in order:
//   1 time   2 input   3 scene switch asked for last frame   4 completion of an asynchronous load
//   5 first-frame steps   6 pointer events on colliders, then widget events   7 every-frame steps
//   8 delayed calls, then timed routines   9 late updates   10 render and GUI pass
//   11 deferred destructions
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Backend.h"

namespace dm {

class Engine {
public:
    static Engine& Get() {
        static Engine e;
        return e;
    }

    void SetBackend(std::unique_ptr<Backend> backend);
    Backend* GetBackend() const { return backend_.get(); }

    void Tick();
    // Runs frames until the backend or the game asks to quit, or `frames` have run (0: no limit).
    void Run(long frames = 0);

    // For runs that draw nothing (headless): a Tick in which nothing would happen but what only
    // shows moves the clocks on and stops. Such a frame has no input, nor had the one before; no
    // sound ends in it; no scene switch or load, first frame or destruction is due; no delayed
    // call or routine is due, none waits for the next frame, no condition waited for holds and
    // no animation ends (an Animate, or an Until's meanwhile, does not count); no behaviour
    // processes every frame (NodeBehaviour::SetProcessing); none that processes on a pointer hit
    // has a collider under the pointer, and no collider or widget box changes what the pointer
    // meets; and the frame before it was skipped, or ran only to give the behaviours that
    // process with the frames their next one. What is known of the frame after a skipped one is
    // kept by counts and ordered queues, so the check costs the same in any scene; conditions
    // only events make true (UntilEvent) are asked only after a frame that ran. Each frame that
    // runs then starts as it would have had every frame run: the same log on the same frames,
    // the same end. The first frame to run after skipped ones, when it has no input, no scene
    // work, no change made from outside the frame and no animation to show, runs from its
    // delayed calls and routines on: the steps before them would find what the skipped frames
    // found, nothing to do but catch up what only shows, which the next frame that runs them
    // does. Off by default.
    void SetSkipSettledFrames(bool skip) { skipSettled_ = skip; }
    // For runs that draw nothing: pictures are read only for their size, sounds decoded when
    // their samples are first asked for (a WAV's length is read from its headers), and
    // particle systems emit nothing (Assets::SetDecodeOnLoad,
    // ParticleSystem::SetSimulated). On by default; a reset leaves it as it is.
    static void SetDrawing(bool drawing);
    // Frames skipped so, since the last reset.
    long SkippedFrames() const { return skippedFrames_; }

    // Sees each frame's input as the game gets it (frame 0 is the first), to record a game.
    using InputObserver = std::function<void(long frame, const std::vector<PointerEvent>&, const std::vector<std::string>&)>;
    void SetInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const;

    // Puts every global back as the program started (tests start from here): runs the reset
    // hooks in the order they were added, the world's first, then forgets the loaded assets.
    void Reset();
    // The same, but keeps the loaded assets: for runs one after another that change none (the
    // balance report's fights), which then start as the first did without reading files again.
    void ResetKeepingAssets();
    // Each global with state that outlives a scene adds one hook that resets it. The engine's
    // own are added when the engine is made; the game's from its Register...Types().
    void AddResetHook(std::function<void()> hook);

private:
    Engine();

    // Whether this frame, its clocks moved, its input polled and its sounds played on, has
    // nothing to do.
    bool NothingToDo(bool input, bool clipEnded);
    // The steps of a frame before its delayed calls and routines: first frames, pointer and
    // widget events, every-frame steps.
    void RunInputAndSteps();

    std::unique_ptr<Backend> backend_;
    bool quit_ = false;
    bool skipSettled_ = false;
    bool inputLastFrame_ = false;
    bool skippedLast_ = false;
    // NothingToDo made this frame's widget layout, and nothing has run since.
    bool laidOut_ = false;
    // The world as the check that began a skip left it: a change from outside the frame ends
    // the skip.
    struct SkipStamps {
        long worldVersion = 0, processingVersion = 0;
        std::uint64_t stampClock = 0;
        float timeScale = 1;
        bool paused = false;
        bool operator==(const SkipStamps&) const = default;
    };
    static SkipStamps Stamps();
    SkipStamps skipStamps_;
    // The frame before ran for what it had to do, not only for what processes with the frames.
    bool followUpDue_ = false;
    bool changedSinceSkip_ = false;
    long skippedFrames_ = 0;
    InputObserver inputObserver_;
    std::vector<std::function<void()>> resetHooks_;
};

// Asks the game to end after this frame.
class Application {
public:
    static void Quit() { Engine::Get().RequestQuit(); }
};

}  // namespace dm
