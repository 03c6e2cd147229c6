#pragma once
// A job that runs beside the frame loop: on a worker thread where the platform has threads, and
// at once on the calling thread in the browser build, which has none (its result is then ready
// when Start returns).
#include <functional>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define DM_HAS_THREADS 1
#include <thread>
#endif

namespace dm {

class BackgroundJob {
public:
    BackgroundJob() = default;
    ~BackgroundJob() { Wait(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void Start(std::function<void()> job) {
        Wait();
#ifdef DM_HAS_THREADS
        thread_ = std::thread(std::move(job));
#else
        job();
#endif
    }
    // Returns once the job has finished.
    void Wait() {
#ifdef DM_HAS_THREADS
        if (thread_.joinable()) thread_.join();
#endif
    }

private:
#ifdef DM_HAS_THREADS
    std::thread thread_;
#endif
};

}  // namespace dm
