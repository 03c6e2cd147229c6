/*
 * Takes a snapshot of the campaign from the loaded map, turns it into JSON and back, and writes it
 * onto a map again. TakeFromMap copies states by node name, and SetFightResult can then mark the
 * fought point as captured in the copy. FromJson passes each field through Reader and gives a
 * campaign only when all checks succeed. ApplyToMap matches by name and logs what did not match.
 * The campaign figures and the two panel flags are shared static values, copied out by TakeFromMap
 * and written back by ApplyToMap.
 */
#include "map/StoredCampaign.h"

#include <cmath>
#include <set>

#include "map/CameraController.h"
#include "map/GameManager.h"
#include "map/PanelTuto2and3.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
using T = TerritoryStateMachine::StartState;
using P = PointStateMachine::StartState;
using Json = nlohmann::json;

constexpr std::size_t kMaxNames = 10000;  // territories, points of one, cards added
constexpr std::size_t kMaxNameLength = 256;
// Fits a 32-bit int, whose largest value is 2147483647, so Count can convert any figure that
// passes this limit.
constexpr double kMaxFigure = 1e9;
constexpr double kMaxCoordinate = 1e6;

// These words have to equal the ones FromJson lists for territories; a word changed on one side
// only would make a written campaign unreadable.
const char* TerritoryStateName(T s) {
    switch (s) {
        case T::noSelected: return "noSelected";
        case T::selected: return "selected";
        default: return "noDiscover";
    }
}
const char* PointStateName(P s) {
    switch (s) {
        case P::discover: return "discover";
        case P::captured: return "captured";
        default: return "noDiscover";
    }
}

// The stored form has no word for a fight, so a point in fight is kept as discovered. If the fight
// is not won, it can be fought again after a reload.
P PointNow(PointStateMachine& point) {
    if (point.IsDiscover() || point.IsFight()) return P::discover;
    if (point.IsCaptured()) return P::captured;
    return P::noDiscover;
}

// Reading a stored campaign: each check says which field is at fault and stops the read.
class Reader {
public:
    // Holds the first failure only, since Fail ignores later ones.
    std::string error;

    // Gives a pointer into the document, valid only while that document lives, or null when the
    // key is absent. The checks below take null as a failure already reported and return false
    // without a message, which is why calls such as Bool(Field(...)) can be nested. An optional
    // key that is absent gives null with no error, so the caller has to test it before checking
    // its value.
    const Json* Field(const Json& object, const char* key, const std::string& path, bool required = true) {
        auto it = object.find(key);
        if (it != object.end()) return &*it;
        if (required) Fail(path, "is missing");
        return nullptr;
    }
    bool Fail(const std::string& path, const std::string& what) {
        if (error.empty()) error = "\"" + path + "\" " + what;
        return false;
    }
    bool Object(const Json* j, const std::string& path) { return j && (j->is_object() || Fail(path, "must be an object")); }
    bool Array(const Json* j, const std::string& path) {
        if (!j) return false;
        if (!j->is_array()) return Fail(path, "must be a list");
        return j->size() <= kMaxNames || Fail(path, "has more than " + std::to_string(kMaxNames) + " entries");
    }
    bool Name(const Json* j, const std::string& path, std::string& out) {
        if (!j) return false;
        if (!j->is_string() || j->get_ref<const std::string&>().empty() ||
            j->get_ref<const std::string&>().size() > kMaxNameLength)
            return Fail(path, "must be a name of 1 to " + std::to_string(kMaxNameLength) + " characters");
        out = j->get<std::string>();
        return true;
    }
    bool Bool(const Json* j, const std::string& path, bool& out) {
        if (!j) return false;
        if (!j->is_boolean()) return Fail(path, "must be true or false");
        out = j->get<bool>();
        return true;
    }
    bool Count(const Json* j, const std::string& path, int& out) {
        if (!j) return false;
        // Compared as a double before the conversion, so 3000000000 is refused here instead of
        // wrapping into a wrong int. A value written as 5.0 is refused too, because it is not
        // stored as an integer.
        if (!j->is_number_integer() || j->get<double>() < 0 || j->get<double>() > kMaxFigure)
            return Fail(path, "must be a whole number from 0 to 1000000000");
        out = j->get<int>();
        return true;
    }
    // The length comes from the vector type: 3 for Vec3, 4 for glm::vec4. On failure, out may hold
    // the numbers read so far, so callers must not use it.
    template <class V>
    bool Numbers(const Json* j, const std::string& path, V& out) {
        if (!j) return false;
        if (!j->is_array() || j->size() != std::size_t(V::length()))
            return Fail(path, "must be a list of " + std::to_string(V::length()) + " numbers");
        for (int i = 0; i < V::length(); ++i) {
            const Json& n = (*j)[std::size_t(i)];
            // Range and finiteness are tested in double, before the value is narrowed to float.
            if (!n.is_number() || !std::isfinite(n.get<double>()) || std::abs(n.get<double>()) > kMaxCoordinate)
                return Fail(path, "must be a list of " + std::to_string(V::length()) + " numbers from -1000000 to 1000000");
            out[i] = n.get<float>();
        }
        return true;
    }
    // Sets out only on a match. Text outside the table and values that are not text end in the
    // same message, for example "must be one of noDiscover, discover, captured".
    template <class E>
    bool State(const Json* j, const std::string& path, std::initializer_list<std::pair<const char*, E>> names, E& out) {
        if (!j) return false;
        if (j->is_string())
            for (auto& [name, value] : names)
                if (*j == name) {
                    out = value;
                    return true;
                }
        std::string list;
        for (auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
        return Fail(path, "must be one of " + list);
    }
};

}  // namespace

// Without a game manager the result has no territories, but it still carries the panel flags and
// figures. The optional fought pair is written only if a point is in fight, so the caller's
// earlier value stays otherwise. The won flag is not set here.
StoredCampaign StoredCampaign::TakeFromMap(std::pair<std::string, std::string>* fought) {
    StoredCampaign c;
    if (CameraController* cam = CameraController::HasInstance() ? CameraController::Instance() : nullptr) {
        c.cameraPosition = cam->DestinationPosition();
        c.cameraRotation = cam->DestinationRotation();
    }
    if (GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr)
        for (TerritoryStateMachine* territory : manager->Territories()) {
            Territory t{territory->Node()->Name(), T::noDiscover, {}};
            t.state = territory->IsNoSelected() ? T::noSelected : territory->IsSelected() ? T::selected : T::noDiscover;
            for (PointStateMachine* point : territory->Points()) {
                t.points.emplace_back(point->Node()->Name(), PointNow(*point));
                // The territory's name goes along because two territories may have points of the
                // same name.
                if (fought && point->IsFight()) *fought = {t.name, point->Node()->Name()};
            }
            c.territories.push_back(std::move(t));
        }
    c.discoveryPanelShown = PanelTuto2and3::firstTuto2;
    c.capturePanelShown = PanelTuto2and3::firstTuto3;
    c.figures = CampaignStats::Current();
    return c;
}

// Takes the names that TakeFromMap put in its fought pair. The figures are read again for either
// outcome, while a fight that was not won leaves the point as discovered, the way PointNow
// recorded it.
void StoredCampaign::SetFightResult(const std::pair<std::string, std::string>& fought, bool wonFight) {
    figures = CampaignStats::Current();
    if (!wonFight) return;
    for (Territory& t : territories)
        if (t.name == fought.first)
            for (auto& [name, state] : t.points)
                if (name == fought.second) state = P::captured;
}

void StoredCampaign::ApplyToMap() const {
    if (CameraController* cam = CameraController::HasInstance() ? CameraController::Instance() : nullptr) {
        // The stored values were the camera's destination, yet they place its node directly: the
        // camera appears where it was heading instead of travelling there.
        if (cameraPosition) cam->Node()->SetPosition(*cameraPosition);
        if (cameraRotation) cam->Node()->SetRotation(*cameraRotation);
    }
    // Joined with "or", so a panel already shown in this run stays marked as shown even when the
    // stored campaign says it was not. The figures below are replaced outright instead.
    PanelTuto2and3::firstTuto2 = PanelTuto2and3::firstTuto2 || discoveryPanelShown;
    PanelTuto2and3::firstTuto3 = PanelTuto2and3::firstTuto3 || capturePanelShown;
    CampaignStats::Current() = figures;
    if (!GameManager::HasInstance()) return;
    GameManager* manager = GameManager::Instance();
    // authored collects names on the map that keep their own first state; gone collects stored
    // names that the map no longer has.
    std::vector<std::string> authored, gone;
    std::set<std::string> found;
    for (TerritoryStateMachine* territory : manager->Territories()) {
        const std::string& name = territory->Node()->Name();
        const Territory* stored = nullptr;
        for (const Territory& t : territories)
            if (t.name == name) stored = &t;
        // The insert runs only when a stored entry exists, so found holds matched names alone and
        // the check for gone territories can rely on it. A second territory of the same name fails
        // the insert and keeps its authored state, since one entry cannot speak for both.
        if (!stored || !found.insert(name).second) {
            authored.push_back(name);
            continue;
        }
        territory->SetFirstState(stored->state);
        // Made anew for each territory, so equal point names in different territories do not
        // clash.
        std::set<std::string> pointsFound;
        for (PointStateMachine* point : territory->Points()) {
            const std::string& pointName = point->Node()->Name();
            const std::pair<std::string, P>* entry = nullptr;
            for (auto& p : stored->points)
                if (p.first == pointName) entry = &p;
            if (!entry || !pointsFound.insert(pointName).second) {
                authored.push_back(name + "/" + pointName);
                continue;
            }
            point->SetFirstState(entry->second);
        }
        // Covers points missing from a matched territory, named as territory/point. A territory
        // that is missing altogether is listed once by the loop below, without its points.
        for (auto& p : stored->points)
            if (!pointsFound.contains(p.first)) gone.push_back(name + "/" + p.first);
    }
    for (const Territory& t : territories)
        if (!found.contains(t.name)) gone.push_back(t.name);
    if (authored.empty() && gone.empty()) return;
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        // Keeps the warning short: of 8 names, the first five are quoted and followed by "and 3
        // more".
        for (std::size_t i = 0; i < names.size() && i < 5; ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
        if (names.size() > 5) out += " and " + std::to_string(names.size() - 5) + " more";
        return out;
    };
    std::string line = "The stored campaign does not match the map: only what matches by name was restored";
    if (!authored.empty()) line += "; as authored: " + list(authored);
    if (!gone.empty()) line += "; no longer on the map: " + list(gone);
    Log::Warning(line);
}

// Counts the stored states, not the map's, so a point won through SetFightResult is included
// before anything is applied.
int StoredCampaign::PointsCaptured() const {
    int n = 0;
    for (const Territory& t : territories)
        for (auto& p : t.points) n += p.second == P::captured;
    return n;
}

int StoredCampaign::PointCount() const {
    int n = 0;
    for (const Territory& t : territories) n += int(t.points.size());
    return n;
}

// Keys, nesting and state words have to stay in step with FromJson. The camera object is written
// even when empty, because FromJson requires it while treating position and rotation as optional.
Json StoredCampaign::ToJson() const {
    Json out = {{"version", kVersion}, {"won", won}};
    Json camera = Json::object();
    if (cameraPosition) camera["position"] = {cameraPosition->x, cameraPosition->y, cameraPosition->z};
    // Written as x, y, z, w, the order FromJson reads; the Quat constructor there takes w first.
    if (cameraRotation) camera["rotation"] = {cameraRotation->x, cameraRotation->y, cameraRotation->z, cameraRotation->w};
    out["camera"] = camera;
    Json list = Json::array();
    for (const Territory& t : territories) {
        Json points = Json::array();
        for (auto& [name, state] : t.points) points.push_back({{"name", name}, {"state", PointStateName(state)}});
        list.push_back({{"name", t.name}, {"state", TerritoryStateName(t.state)}, {"points", points}});
    }
    out["territories"] = list;
    out["tutorials"] = {{"discoveryShown", discoveryPanelShown}, {"captureShown", capturePanelShown}};
    out["figures"] = {{"fightsWon", figures.fightsWon},
                      {"fightsLost", figures.fightsLost},
                      {"turns", figures.turns},
                      {"cardsPlayed", figures.cardsPlayed}};
    out["deckAdditions"] = figures.deckAdditions;
    return out;
}

// Stops at the first failed check, fills error and drops the partly read campaign, so a caller
// never receives half a record. On success error is left as it was. A missing camera, for example,
// gives the text "camera" in quotes followed by "is missing".
std::optional<StoredCampaign> StoredCampaign::FromJson(const Json& json, std::string& error) {
    Reader r;
    StoredCampaign c;
    auto done = [&]() -> std::optional<StoredCampaign> {
        error = r.error;
        return std::nullopt;
    };
    if (!json.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    // Checked before the other fields, so a record of another version is refused for its version
    // and not for some field that differs.
    const Json* version = r.Field(json, "version", "version");
    if (!version) return done();
    if (!version->is_number_integer() || *version != kVersion) {
        r.Fail("version", "is " + version->dump() + ", a version this game cannot read (it reads " +
                              std::to_string(kVersion) + ")");
        return done();
    }
    if (!r.Bool(r.Field(json, "won", "won"), "won", c.won)) return done();
    const Json* camera = r.Field(json, "camera", "camera");
    if (!r.Object(camera, "camera")) return done();
    // Absent is accepted and leaves the position unset, but a value that is present must be valid;
    // a JSON null counts as present and is refused.
    if (const Json* p = r.Field(*camera, "position", "camera.position", false)) {
        Vec3 v{};
        if (!r.Numbers(p, "camera.position", v)) return done();
        c.cameraPosition = v;
    }
    if (const Json* q = r.Field(*camera, "rotation", "camera.rotation", false)) {
        glm::vec4 v{};
        if (!r.Numbers(q, "camera.rotation", v)) return done();
        const float length = glm::length(v);
        // Small departures from length 1 are accepted and then normalised: (0, 0, 0, 1.2) becomes
        // (0, 0, 0, 1). The lower bound also keeps a zero quaternion away from the division.
        if (length < 0.5f || length > 1.5f) {
            r.Fail("camera.rotation", "must be a rotation quaternion (x, y, z, w) of length 1");
            return done();
        }
        v /= length;
        c.cameraRotation = Quat(v.w, v.x, v.y, v.z);
    }
    const Json* territories = r.Field(json, "territories", "territories");
    if (!r.Array(territories, "territories")) return done();
    // Names are the only key ApplyToMap has for finding an entry, so a repeated one is refused
    // here.
    std::set<std::string> names;
    for (std::size_t i = 0; i < territories->size(); ++i) {
        const std::string path = "territories[" + std::to_string(i) + "]";
        const Json& entry = (*territories)[i];
        if (!r.Object(&entry, path)) return done();
        Territory t;
        if (!r.Name(r.Field(entry, "name", path + ".name"), path + ".name", t.name)) return done();
        if (!names.insert(t.name).second) {
            r.Fail(path + ".name", "names \"" + t.name + "\" a second time");
            return done();
        }
        if (!r.State<T>(r.Field(entry, "state", path + ".state"), path + ".state",
                        {{"noDiscover", T::noDiscover}, {"noSelected", T::noSelected}, {"selected", T::selected}},
                        t.state))
            return done();
        const Json* points = r.Field(entry, "points", path + ".points");
        if (!r.Array(points, path + ".points")) return done();
        std::set<std::string> pointNames;
        for (std::size_t k = 0; k < points->size(); ++k) {
            const std::string pointPath = path + ".points[" + std::to_string(k) + "]";
            const Json& point = (*points)[k];
            if (!r.Object(&point, pointPath)) return done();
            std::string name;
            P state = P::noDiscover;
            if (!r.Name(r.Field(point, "name", pointPath + ".name"), pointPath + ".name", name)) return done();
            if (!pointNames.insert(name).second) {
                r.Fail(pointPath + ".name", "names \"" + name + "\" a second time");
                return done();
            }
            if (!r.State<P>(r.Field(point, "state", pointPath + ".state"), pointPath + ".state",
                            {{"noDiscover", P::noDiscover}, {"discover", P::discover}, {"captured", P::captured}},
                            state))
                return done();
            t.points.emplace_back(std::move(name), state);
        }
        c.territories.push_back(std::move(t));
    }
    const Json* tutorials = r.Field(json, "tutorials", "tutorials");
    // The order matters: the later checks dereference tutorials, which is sound only once Object
    // has accepted it, and the "or" stops at the first failure.
    if (!r.Object(tutorials, "tutorials") ||
        !r.Bool(r.Field(*tutorials, "discoveryShown", "tutorials.discoveryShown"), "tutorials.discoveryShown",
                c.discoveryPanelShown) ||
        !r.Bool(r.Field(*tutorials, "captureShown", "tutorials.captureShown"), "tutorials.captureShown",
                c.capturePanelShown))
        return done();
    const Json* figures = r.Field(json, "figures", "figures");
    if (!r.Object(figures, "figures")) return done();
    // Pairs each key with the member it fills, so one loop checks all four. A new figure needs an
    // entry here and in ToJson, and records written without it would then fail as missing the
    // field.
    for (auto [key, field] : {std::pair{"fightsWon", &CampaignStats::fightsWon}, std::pair{"fightsLost", &CampaignStats::fightsLost},
                              std::pair{"turns", &CampaignStats::turns}, std::pair{"cardsPlayed", &CampaignStats::cardsPlayed}}) {
        const std::string path = std::string("figures.") + key;
        if (!r.Count(r.Field(*figures, key, path), path, c.figures.*field)) return done();
    }
    const Json* deck = r.Field(json, "deckAdditions", "deckAdditions");
    if (!r.Array(deck, "deckAdditions")) return done();
    // Unlike territories and points, names may repeat here: each entry is kept, in the order of
    // the list.
    for (std::size_t i = 0; i < deck->size(); ++i) {
        std::string card;
        if (!r.Name(&(*deck)[i], "deckAdditions[" + std::to_string(i) + "]", card)) return done();
        c.figures.deckAdditions.push_back(std::move(card));
    }
    return c;
}

}  // namespace dm
