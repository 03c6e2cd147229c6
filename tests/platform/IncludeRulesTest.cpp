// Which folder may include which (docs/architecture.md, "The engine's folders"), checked over the
// source tree, so a layer broken by a new include fails the suite instead of waiting for review.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dm::test {
namespace {

namespace fs = std::filesystem;
using Folders = std::set<std::string>;

Folders Join(std::initializer_list<Folders> parts) {
    Folders out;
    for (const Folders& p : parts) out.insert(p.begin(), p.end());
    return out;
}

// The engine's folders ("" is src/platform itself: Engine, Backend, PlatformTypes) and those
// each may include. The core is layered; the components the game sets see the core and each
// other; the renderer sees what it draws; a backend sees everything but the other backends.
const Folders kCore = {"base", "object", "scene", "assets"};
const Folders kComponents = {"input", "render", "ui", "audio"};
const Folders kBackends = {"sdl", "headless", "web"};

const std::map<std::string, Folders>& EngineRules() {
    static const std::map<std::string, Folders> rules = [] {
        const Folders components = Join({kCore, kComponents});
        return std::map<std::string, Folders>{
            {"base", {"base"}},
            {"object", {"base", "object"}},
            {"scene", {"base", "object", "scene"}},
            {"assets", kCore},
            {"input", components},
            {"render", components},
            {"ui", components},
            {"audio", components},
            {"gl", Join({kCore, {"render", "ui", "gl"}})},
            {"", Join({components, {""}})},
            {"headless", Join({components, {"", "headless"}})},
            {"sdl", Join({components, {"", "gl", "sdl"}})},
            {"web", Join({components, {"", "gl", "web"}})},
        };
    }();
    return rules;
}

// The few files that reach down a layer on purpose: a curve describes its fields to the
// registry, the reference readers find nodes and assets, and World::Instantiate builds
// templates with the scene builder.
const std::set<std::pair<std::string, std::string>> kAllowedDownward = {
    {"base/AnimationCurve.h", "object"},
    {"object/detail/ReferenceReaders.cpp", "assets"},
    {"object/detail/ReferenceReaders.cpp", "scene"},
    {"scene/World.cpp", "assets"},
};

// System headers that belong to one place: SDL to the window, emscripten to the browser's
// backend and start.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSystemHeaderHomes = {
    {"SDL", {"platform/sdl/"}},
    {"emscripten/", {"platform/web/", "app/web/"}},
};

// "platform/ui/Text.h" -> "ui"; "platform/Engine.h" -> "".
std::string EngineFolder(const std::string& underPlatform) {
    auto slash = underPlatform.find('/');
    return slash == std::string::npos ? "" : underPlatform.substr(0, slash);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// What is wrong with one include of `file` (a path under src/), or "" when it is allowed.
std::string Fault(const std::string& file, const std::string& header, bool system) {
    if (system) {
        for (const auto& [prefix, homes] : kSystemHeaderHomes) {
            if (!StartsWith(header, prefix)) continue;
            for (const std::string& home : homes)
                if (StartsWith(file, home)) return "";
            return "<" + header + "> belongs to " + homes.front() + " alone";
        }
        return "";
    }
    const bool inEngine = StartsWith(file, "platform/");
    const bool ofEngine = StartsWith(header, "platform/");
    if (!inEngine) {
        if (!ofEngine) return "";
        if (header.find("/detail/") != std::string::npos) return "the game may not include the engine's detail headers";
        const std::string to = EngineFolder(header.substr(9));
        const bool starter = StartsWith(file, "app/");
        if (!starter && (to == "gl" || kBackends.count(to))) return "only app/ picks the renderer and the backend";
        return "";
    }
    if (!ofEngine) return "the engine may not include game code";
    const std::string local = file.substr(9);
    const std::string from = EngineFolder(local);
    const std::string to = EngineFolder(header.substr(9));
    auto rule = EngineRules().find(from);
    if (rule == EngineRules().end()) return "platform/" + from + "/ has no include rule";
    if (rule->second.count(to) || kAllowedDownward.count({local, to})) return "";
    auto name = [](const std::string& f) { return f.empty() ? std::string("the platform root") : f + "/"; };
    return name(from) + " may not include " + name(to);
}

// Every fault of the tree under `src`, as "file:line: include: reason".
std::vector<std::string> IncludeFaults(const fs::path& src) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            std::string why = Fault(file, m[2], m[1] == "<");
            if (!why.empty()) faults.push_back(file + ":" + std::to_string(number) + ": " + m[2].str() + ": " + why);
        }
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(IncludeRulesTest, TheSourceTreeKeepsItsLayers) {
    const fs::path src = fs::path(DECKMARCH_SOURCE_ASSETS).parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(src / "platform")) << src;
    const auto faults = IncludeFaults(src);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// src/deckmarch.h is the index of what the game may include (tests include it to reach every
// type): it names each header but those of detail/, the backends and the start.
TEST(IncludeRulesTest, TheIndexHeaderNamesEveryHeaderTheGameMayInclude) {
    const fs::path src = fs::path(DECKMARCH_SOURCE_ASSETS).parent_path() / "src";
    std::ifstream index(src / "deckmarch.h");
    ASSERT_TRUE(index) << src / "deckmarch.h";
    std::set<std::string> listed;
    const std::regex include(R"re(^#include "([^"]+)")re");
    for (std::string line; std::getline(index, line);)
        if (std::smatch m; std::regex_search(line, m, include)) listed.insert(m[1]);
    const std::regex left_out(R"((^|/)detail/|^platform/(gl|headless|sdl|web)/|^app/|^deckmarch\.h$)");
    std::vector<std::string> missing;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string header = fs::relative(e.path(), src).generic_string();
        if (e.path().extension() == ".h" && !std::regex_search(header, left_out) && !listed.count(header))
            missing.push_back(header);
    }
    EXPECT_TRUE(missing.empty()) << "not in src/deckmarch.h:\n" << Lines(missing);
}

// The checker on one-file trees, so a rule that stopped biting would show here.
TEST(IncludeRulesTest, EachRuleCatchesItsFault) {
    struct Case {
        std::string file, include, fault;  // fault: what the message says, "" for none
    };
    const Case cases[] = {
        {"platform/scene/World.cpp", "\"platform/base/Log.h\"", ""},
        {"platform/base/Math.cpp", "\"platform/scene/World.h\"", "base/ may not include scene/"},
        {"platform/gl/GlRenderer.cpp", "<SDL.h>", "belongs to platform/sdl/"},
        {"platform/gl/GlRenderer.cpp", "\"platform/sdl/SdlWindow.h\"", "gl/ may not include sdl/"},
        {"platform/sdl/SdlBackend.h", "\"platform/headless/HeadlessBackend.h\"", "sdl/ may not include headless/"},
        {"platform/render/Camera.cpp", "\"fight/Card.h\"", "the engine may not include game code"},
        {"platform/Engine.cpp", "\"platform/gl/GlRenderer.h\"", "the platform root may not include gl/"},
        {"platform/newfolder/Thing.cpp", "\"platform/base/Log.h\"", "platform/newfolder/ has no include rule"},
        {"platform/scene/World.cpp", "\"platform/assets/SceneFile.h\"", ""},
        {"platform/scene/Scene.cpp", "\"platform/assets/SceneFile.h\"", "scene/ may not include assets/"},
        {"fight/Card.cpp", "\"platform/scene/detail/RoutineScheduler.h\"", "detail headers"},
        {"fight/Card.cpp", "\"platform/headless/HeadlessBackend.h\"", "only app/"},
        {"fight/Card.cpp", "\"platform/ui/Text.h\"", ""},
        {"app/Game.cpp", "\"platform/sdl/SdlBackend.h\"", ""},
        {"app/web/main.cpp", "<emscripten/emscripten.h>", ""},
    };
    int tree = 0;
    for (const Case& c : cases) {
        const fs::path src = fs::temp_directory_path() /
                             ("deckmarch-includes-" + std::to_string(::getpid()) + "-" + std::to_string(tree++));
        fs::remove_all(src);
        fs::create_directories((src / c.file).parent_path());
        std::ofstream(src / c.file) << "#pragma once\n#include " << c.include << "\n";
        const auto faults = IncludeFaults(src);
        fs::remove_all(src);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.file << " including " << c.include << ":\n" << Lines(faults);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.file << " including " << c.include << ":\n" << Lines(faults);
            EXPECT_NE(faults[0].find(c.file + ":2: "), std::string::npos) << faults[0];
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}

}  // namespace
}  // namespace dm::test
