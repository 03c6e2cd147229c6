#include "platform/base/Trace.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/base/OutputFile.h"
#include "platform/base/Time.h"

namespace dm {
namespace {
std::unique_ptr<LineFile> g_out;
int g_logToken = 0;
}  // namespace

bool Trace::Open(const std::string& file) {
    Close();
    auto out = std::make_unique<LineFile>();
    if (!out->Open(file)) return false;
    g_out = std::move(out);
    g_logToken = Log::AddListener([](const LogLine& l) {
        const char* level = l.level == LogLevel::Info ? "info" : l.level == LogLevel::Warning ? "warning" : "error";
        Write("log", {{"level", level}, {"text", l.text}});
    });
    return true;
}

std::string Trace::Close() {
    if (g_logToken) Log::RemoveListener(g_logToken);
    g_logToken = 0;
    if (!g_out) return "";
    g_out->Close();
    std::string error = g_out->Error();
    g_out.reset();
    return error;
}

bool Trace::Enabled() { return g_out != nullptr; }

void Trace::Write(const std::string& kind, const nlohmann::json& data) {
    if (!g_out) return;
    nlohmann::json line = {{"frame", Time::FrameCount()}, {"time", Time::GameTime()}, {"event", kind}};
    for (auto& [k, v] : data.items()) line[k] = v;
    // Log lines carry file names as the system gives them, which need not be UTF-8: bytes that
    // are not become U+FFFD instead of stopping the game.
    g_out->Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace dm
