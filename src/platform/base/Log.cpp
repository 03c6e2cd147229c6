/*
 * Sends each log line to the console, when that is on, and then to the registered listeners.
 * Everything goes through Log::Write and one shared LogState; LogCapture is itself a listener that
 * stores lines from its construction to its destruction.
 */
#include "platform/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>

namespace dm {
namespace {
struct LogState {
    std::shared_ptr<spdlog::logger> console;
    bool consoleOn = false;
    std::map<int, Log::Listener> listeners;
    int nextToken = 1;
};
// Built at first use, so a line logged during static initialisation already finds it.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    auto& s = State();
    if (s.consoleOn) {
        // Created once, at the first line the console shows: spdlog refuses a second logger of the
        // same name.
        if (!s.console) {
            s.console = spdlog::stderr_color_mt("deckmarch");
            s.console->set_pattern("%^[%l]%$ %v");
        }
        switch (level) {
            case LogLevel::Info: s.console->info(text); break;
            case LogLevel::Warning: s.console->warn(text); break;
            case LogLevel::Error: s.console->error(text); break;
        }
    }
    // Copy so a listener may remove itself while being called.
    auto listeners = s.listeners;
    LogLine line{level, text};
    // Called in the order they were added, as tokens rise. One removed during this loop still gets
    // the current line.
    for (auto& [token, listener] : listeners) listener(line);
}

void Log::SetConsole(bool enabled) { State().consoleOn = enabled; }

int Log::AddListener(Listener listener) {
    auto& s = State();
    // Tokens are not reused, so removing an old one twice cannot drop a newer listener.
    int token = s.nextToken++;
    s.listeners.emplace(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) { State().listeners.erase(token); }

LogCapture::LogCapture() {
    // The listener holds this object's address, so the destructor must remove it.
    token_ = Log::AddListener([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() { Log::RemoveListener(token_); }

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines_) n += l.text == text;
    return n;
}
int LogCapture::Count(LogLevel level, const std::string& text) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level && l.text == text;
    return n;
}
std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

}  // namespace dm
