/*
 * Plays a batch of fights against the chosen enemies and prints how they went. RunBalance finds
 * the enemies, loads the fight once in the parent process, then takes the enemies one after
 * another: PlayAgainst forks workers, each worker plays its share and writes outcomes as JSON
 * lines into its own pipe, and GatherOutcomes reads the pipes together into one EnemyBalance.
 * Loading has to come before the fork so that the workers inherit it, and the pipes have to be
 * drained before the workers are waited for. A failure on the way ends the run with code 2 and no
 * report.
 */
#include "app/Balance.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/BalanceReport.h"
#include "app/CoreFight.h"
#include "fight/AiPatternsModel.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"

namespace dm {
namespace fs = std::filesystem;

namespace {
// The cores this process may run on (a `taskset` or a container can give it fewer than the
// machine has): one worker each.
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Without a readable affinity mask the run falls back to a single worker rather than failing.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

// `name` is the file name without .json and the key FindEnemies sorts by; `file` is relative to
// the assets folder; `model` is only borrowed here, nothing in this code frees it.
struct Enemy {
    std::string name;
    std::string file;
    AiPatternsModel* model;
};

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The enemy definitions under data/enemies, by file name; only the one named `wanted` (its
// file name or its displayed name) when given.
bool FindEnemies(const std::string& wanted, std::vector<Enemy>& out) {
    std::vector<Enemy> all;
    std::error_code ec;
    // With `ec` given, a missing folder yields an empty loop instead of an exception, and so ends
    // in the "no enemy definition" message below.
    for (auto& entry : fs::directory_iterator(Assets::Root() / "data" / "enemies", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string file = "data/enemies/" + entry.path().filename().string();
        if (auto* model = Assets::Load<AiPatternsModel>(file)) all.push_back({entry.path().stem().string(), file, model});
    }
    // Directory order is unspecified; sorting keeps the report's order the same from run to run
    // and makes the first match by name well defined.
    std::sort(all.begin(), all.end(), [](const Enemy& a, const Enemy& b) { return a.name < b.name; });
    if (all.empty()) {
        std::cerr << "deckmarch: no enemy definition in " << (Assets::Root() / "data" / "enemies").string() << "\n";
        return false;
    }
    if (wanted.empty()) {
        out = std::move(all);
        return true;
    }
    for (auto& e : all)
        if (Lower(e.name) == Lower(wanted) || Lower(e.model->displayName) == Lower(wanted)) {
            out.push_back(e);
            return true;
        }
    std::string names;
    for (auto& e : all) names += (names.empty() ? "" : ", ") + e.name;
    std::cerr << "deckmarch: no enemy \"" << wanted << "\" in assets/data/enemies (there are " << names << ")\n";
    return false;
}

// The keys here and in FromJson must stay in step: this is the format a worker sends its outcomes
// to the parent in.
nlohmann::json ToJson(const FightOutcome& o) {
    return {{"finished", o.finished}, {"won", o.won},           {"turns", o.turns},   {"life", o.lifeLeft},
            {"enemyLife", o.enemyLifeLeft}, {"frames", o.frames}, {"played", o.played}};
}

FightOutcome FromJson(const nlohmann::json& j) {
    // `at` throws on a missing key and the conversions throw on a wrong type; GatherOutcomes
    // catches both as a bad line.
    FightOutcome o;
    o.finished = j.at("finished");
    o.won = j.at("won");
    o.turns = j.at("turns");
    o.lifeLeft = j.at("life");
    o.enemyLifeLeft = j.at("enemyLife");
    o.frames = j.at("frames");
    o.played = j.at("played").get<std::map<std::string, int>>();
    return o;
}

// How the fights are played: on the rules alone, or (with `core` null) through the fight scene.
struct Player {
    CoreFight* core = nullptr;
    // Kept between fights so that one Result is handed to the core again and again.
    CoreFight::Result result;
    bool Play(std::uint32_t seed, AiPatternsModel* enemy, FightOutcome& outcome) {
        if (!core) return HeadlessFight::Play(seed, enemy, outcome);
        core->Play(seed, enemy, result);
        outcome = core->Outcome(result);
        return true;
    }
};

// A worker process: plays the fights worker, worker + workers, ... and writes one JSON line
// each to `fd`; the exit code says whether every fight could be played.
[[noreturn]] void Work(Player& player, const Enemy& enemy, std::uint32_t firstSeed, long fights, int worker,
                       int workers, int fd) {
    FILE* out = fdopen(fd, "w");
    int code = 0;
    // Stepping by the worker count shares the fights without any talk between processes: with 10
    // fights and 4 workers, worker 1 plays fights 1, 5 and 9. The seed depends only on the fight's
    // index, so the same fights are played however many workers there are.
    for (long i = worker; i < fights && out; i += workers) {
        FightOutcome outcome;
        if (!player.Play(firstSeed + static_cast<std::uint32_t>(i), enemy.model, outcome)) {
            code = 3;
            break;
        }
        // dump() without an indent escapes line breaks inside strings, so one outcome is exactly
        // one line, as the reader expects.
        std::fputs((ToJson(outcome).dump() + "\n").c_str(), out);
    }
    // Closing flushes what stdio still holds, so a failure here can mean lost outcomes and counts
    // as a failed worker.
    if (!out || std::fclose(out) != 0) code = 3;
    _exit(code);  // none of the parent's exit steps: its buffers and globals are its own
}

}  // namespace

bool GatherOutcomes(const std::vector<int>& reads, EnemyBalance& result) {
    std::vector<pollfd> open;
    for (int fd : reads) open.push_back({fd, POLLIN, 0});
    std::vector<std::string> pending(open.size());
    bool ok = true;
    // Adds each complete line in `text` to the result and keeps the unfinished rest for the next
    // chunk: after `{..}\n{"fin` one outcome is added and `{"fin` stays. A bad line only clears
    // `ok`; reading goes on, so the workers can still finish.
    auto take = [&](std::string& text, bool ended) {
        std::size_t from = 0;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
            try {
                result.Add(FromJson(nlohmann::json::parse(text.substr(from, end - from))));
            } catch (const nlohmann::json::exception&) {
                ok = false;
            }
        }
        text.erase(0, from);
        if (ended && !text.empty()) ok = false;  // a worker that stopped in the middle of a line
    };
    for (std::size_t left = open.size(); left > 0;) {
        if (poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            // POLLHUP must lead to a read as well: a worker that has exited may have left data in
            // the pipe, and only a read of 0 bytes marks its end.
            if (open[i].fd < 0 || !(open[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char chunk[1 << 16];
            const ssize_t n = read(open[i].fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                pending[i].append(chunk, static_cast<std::size_t>(n));
                take(pending[i], false);
                continue;
            }
            take(pending[i], true);
            if (n < 0) ok = false;
            close(open[i].fd);
            open[i].fd = -1;  // poll leaves it out from now on
            --left;
        }
    }
    // Only a failed poll leaves pipes open at this point; closing them keeps the promise that
    // every pipe is closed on return.
    for (auto& o : open)
        if (o.fd >= 0) close(o.fd);
    return ok;
}

namespace {

// Plays the fights against one enemy on `workers` processes and gathers their outcomes.
bool PlayAgainst(Player& player, const Enemy& enemy, std::uint32_t firstSeed, long fights, int workers,
                 EnemyBalance& result) {
    result.name = enemy.name;
    result.file = enemy.file;
    result.workers = workers;
    const auto start = std::chrono::steady_clock::now();
    // Text still buffered at the fork would be copied into every child, which could then write it
    // a second time.
    std::cout.flush();
    std::fflush(nullptr);
    std::vector<pid_t> pids;
    std::vector<int> reads;
    bool ok = true;
    for (int w = 0; w < workers; ++w) {
        int p[2];
        if (pipe(p) != 0) {
            ok = false;
            break;
        }
        pid_t pid = fork();
        if (pid == 0) {
            close(p[0]);
            // The child inherits the read ends of the workers started before it and has no use for
            // them; Work never returns, so the child doesn't run on into the parent's code.
            for (int fd : reads) close(fd);
            Work(player, enemy, firstSeed, fights, w, workers, p[1]);
        }
        // The parent has to drop its write end, or the pipe would never report its end and
        // GatherOutcomes would wait forever. Doing it before the next fork also keeps later
        // workers from inheriting it.
        close(p[1]);
        if (pid < 0) {
            close(p[0]);
            ok = false;
            break;
        }
        pids.push_back(pid);
        reads.push_back(p[0]);
    }
    // The call stands left of `&&` so that it runs even when a pipe or fork failed: the workers
    // already started still have to be read and their pipes closed.
    ok = GatherOutcomes(reads, result) && ok;
    for (pid_t pid : pids) {
        int status = 0;
        // A worker killed by a signal counts as failed, just like one with a non-zero exit code.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The count catches outcomes that went missing although each line that arrived was readable.
    if (!ok || result.fights != fights) {
        std::cerr << "deckmarch: the fights against " << enemy.name << " could not all be played ("
                  << result.fights << " of " << fights << "); deckmarch --validate says what is wrong with the assets\n";
        return false;
    }
    return true;
}
}  // namespace

int RunBalance(const Options& o) {
    std::vector<Enemy> enemies;
    if (!FindEnemies(o.enemy, enemies)) return 2;
    Log::SetConsole(false);  // thousands of fights: their log lines would drown the table
    const std::uint32_t firstSeed = o.seed.value_or(1);
    // No more workers than fights, so none starts with nothing to do: 8 cores and 3 fights give 3
    // workers.
    const int workers = static_cast<int>(std::min<long>(UsableCores(), o.fights));
    // The fight's numbers, or one fight through the scene, here first: the workers start with
    // what it loaded (copied on write by fork).
    CoreFight core;
    Player player;
    std::string error;
    FightOutcome warmUp;
    if (o.balanceScene ? !HeadlessFight::Play(firstSeed, enemies.front().model, warmUp) : !core.Load(error)) {
        std::cerr << "deckmarch: " << (error.empty() ? "the fight scene cannot be played" : error)
                  << "; deckmarch --validate says why\n";
        return 2;
    }
    // A null `core` is what makes Player go through the fight scene.
    if (!o.balanceScene) player.core = &core;
    std::vector<EnemyBalance> results;
    for (auto& enemy : enemies) {
        EnemyBalance result;
        if (!PlayAgainst(player, enemy, firstSeed, o.fights, workers, result)) return 2;
        results.push_back(std::move(result));
    }
    // JSON output returns before the heading and the rate are printed, so that standard output
    // holds nothing but the report.
    if (o.json) {
        PrintBalanceJson(std::cout, results);
        return 0;
    }
    // The enemies are played one after another, so their wall times add up. 3 enemies with 1000
    // fights each in 6 s on 4 workers print 500 fights a second, 125 per worker.
    double seconds = 0;
    for (auto& r : results) seconds += r.seconds;
    const long total = o.fights * static_cast<long>(results.size());
    std::cout << "Balance: " << o.fights << (o.fights == 1 ? " fight" : " fights") << " against each enemy (seeds "
              << firstSeed << " to " << firstSeed + static_cast<std::uint32_t>(o.fights - 1) << "), " << workers
              << (workers == 1 ? " worker process" : " worker processes")
              << (o.balanceScene ? ", through the fight scene" : ", on the fight's rules") << "\n\n";
    PrintBalanceTable(std::cout, results);
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.1f s, %.0f fights a second (%.0f per worker)", seconds,
                  seconds > 0 ? double(total) / seconds : 0, seconds > 0 ? double(total) / seconds / workers : 0);
    std::cout << "\n" << total << " fights in " << rate << "\n";
    return 0;
}

}  // namespace dm
