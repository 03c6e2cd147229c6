/*
 * Writes one JSON object per event to the open file. Open also registers a log listener that
 * passes log lines to Write. Close undoes both, and Write does nothing while no file is open.
 */
#include "platform/base/Trace.h"

#include <fstream>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace dm {
namespace {
std::unique_ptr<std::ofstream> g_out;
int g_logToken = 0;
}  // namespace

bool Trace::Open(const std::string& file) {
    // A failed open thus still ends the previous trace.
    Close();
    auto out = std::make_unique<std::ofstream>(file);
    if (!*out) return false;
    g_out = std::move(out);
    g_logToken = Log::AddListener([](const LogLine& l) {
        const char* level = l.level == LogLevel::Info ? "info" : l.level == LogLevel::Warning ? "warning" : "error";
        Write("log", {{"level", level}, {"text", l.text}});
    });
    return true;
}

void Trace::Close() {
    if (g_logToken) Log::RemoveListener(g_logToken);
    g_logToken = 0;
    g_out.reset();
}

bool Trace::Enabled() { return g_out != nullptr; }

void Trace::Write(const std::string& kind, const nlohmann::json& data) {
    if (!g_out) return;
    nlohmann::json line = {{"frame", Time::FrameCount()}, {"time", Time::GameTime()}, {"event", kind}};
    // Keys in data replace the standard three when the names match.
    for (auto& [k, v] : data.items()) line[k] = v;
    *g_out << line.dump() << '\n';
    // Flushed per line so that a crash of the program loses no finished line.
    g_out->flush();
}

}  // namespace dm
