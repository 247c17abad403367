/*
 * Turns the JSON text of a level into a LevelData and back, and refuses text that breaks the
 * level's rules. Loading goes from resource to text to bounded parse, then through a FieldReader
 * that copies fields by name, and last through LevelDataProblem, which compares fields with each
 * other and with the template and patch counts. A stage runs only if the one before it found
 * nothing wrong, and the first fault travels back as one line of text. Writing applies no checks
 * and joins the text by hand, so that field order and line breaks stay fixed.
 */
#include "parkingjam/model/level_data.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "parkingjam/model/lot_geometry.h"
#include "parkingjam/model/templates.h"
#include "platform/core/bounded_json.h"
#include "platform/core/resources.h"

namespace parkingjam {

namespace {

using nlohmann::json;
using platform::JsonExcerpt;

// Object, route list, route, vector array, vector: five levels at most.
constexpr platform::JsonReadLimits kLevelLimits{kLevelDataMaxBytes, 6};
// Far beyond any lot; also keeps every number a float can hold.
constexpr double kMaxCoordinate = 1.0e4;

// Reads the fields of one object, remembering the first fault.
class FieldReader {
  public:
    explicit FieldReader(const json& object) : object_(object) {}

    // Empty as long as the fields read so far were absent or well formed; callers test this once,
    // after the last read.
    [[nodiscard]] const std::string& problem() const { return problem_; }

    // The void cast gives both arms of the conditional the same type, since Fail returns nothing.
    void Bool(const char* name, bool& out) {
        if (const json* v = Find(name)) {
            v->is_boolean() ? void(out = v->get<bool>()) : Fail(name, "a true or false", *v);
        }
    }
    void String(const char* name, std::string& out) {
        if (const json* v = Find(name)) {
            v->is_string() ? void(out = v->get<std::string>()) : Fail(name, "a string", *v);
        }
    }
    void Int(const char* name, int& out) {
        if (const json* v = Find(name)) {
            ReadInt(*v, name, out);
        }
    }
    void Vector(const char* name, glm::vec3& out) {
        if (const json* v = Find(name)) {
            ReadVector(*v, name, out);
        }
    }
    // ReadArray supplies the element's path, such as vehicleTemplateIndexArr[2], which then stands
    // as the name in a fault.
    void Ints(const char* name, std::vector<int>& out) {
        ReadArray(name, out, [&](const json& item, const std::string& at, int& value) {
            ReadInt(item, at.c_str(), value);
        });
    }
    void Vectors(const char* name, std::vector<glm::vec3>& out) {
        ReadArray(name, out, [&](const json& item, const std::string& at, glm::vec3& value) {
            ReadVector(item, at.c_str(), value);
        });
    }
    // Reads each route with a reader of its own, because its fields have to be looked up in the
    // route object and not in the level.
    void Routes(const char* name, std::vector<WaypointInfo>& out) {
        ReadArray(name, out, [&](const json& item, const std::string& at, WaypointInfo& route) {
            if (!item.is_object()) {
                return Fail(at.c_str(), "an object", item);
            }
            FieldReader inner(item);
            inner.Int("waypointsCount", route.waypointsCount);
            inner.Vectors("waypointPOSArr", route.waypointPOSArr);
            inner.Vectors("waypointROTArr", route.waypointROTArr);
            // The inner message is relative to the route, so the route's path goes in front: a bad
            // x in the third position of route 0 is reported as
            // characterWPArr[0].waypointPOSArr[2].x.
            if (!inner.problem().empty() && problem_.empty()) {
                problem_ = at + "." + inner.problem();
            }
        });
    }

  private:
    // Returns null both for an absent field and once a fault is held. The first case leaves the
    // default in place, the second turns the remaining reads into no-ops, so callers need no check
    // between reads.
    const json* Find(const char* name) const {
        if (!problem_.empty()) {
            return nullptr;
        }
        const auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    void Fail(const char* where, const char* expected, const json& found) {
        if (problem_.empty()) {
            problem_ =
                std::string(where) + " must be " + expected + ", found " + JsonExcerpt(found);
        }
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind is compared in its own type. A number written as 3.0 is floating point and is refused.
    void ReadInt(const json& v, const char* where, int& out) {
        // Range-checked before narrowing, so 4294967296 is not read as 0.
        const bool fits =
            v.is_number_integer() &&
            (v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                    : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                          v.get<std::int64_t>() <= std::numeric_limits<int>::max());
        fits ? void(out = static_cast<int>(v.get<std::int64_t>())) : Fail(where, "an int", v);
    }
    // Stores the axes one by one, so x may already be written when y fails; ReadLevelData drops
    // the whole level in that case.
    void ReadVector(const json& v, const char* where, glm::vec3& out) {
        if (!v.is_object()) {
            return Fail(where, "an {\"x\", \"y\", \"z\"} object", v);
        }
        for (int axis = 0; axis < 3; ++axis) {
            const char* key = axis == 0 ? "x" : axis == 1 ? "y" : "z";
            const auto it = v.find(key);
            // All three keys are required, and whole numbers are accepted as well as fractions.
            // The missing-key test must come first, because the others dereference the iterator.
            // Exactly 10000 still passes.
            if (it == v.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
                std::abs(it->get<double>()) > kMaxCoordinate) {
                const std::string at = std::string(where) + "." + key;
                return Fail(at.c_str(), "a number within +-10000",
                            it == v.end() ? json("nothing") : *it);
            }
            out[axis] = static_cast<float>(it->get<double>());
        }
    }
    // Shared by the list readers: readItem gets the element, its path for messages and the slot to
    // fill.
    template <typename T, typename ReadItem>
    void ReadArray(const char* name, std::vector<T>& out, ReadItem readItem) {
        const json* v = Find(name);
        if (v == nullptr) {
            return;
        }
        if (!v->is_array()) {
            return Fail(name, "an array", *v);
        }
        // Sized up front so that each element is written in place. An empty JSON array gives an
        // empty vector, and a fault stops the loop with the later slots still at their defaults.
        out.assign(v->size(), T{});
        for (size_t i = 0; i < v->size() && problem_.empty(); ++i) {
            readItem((*v)[i], std::string(name) + "[" + std::to_string(i) + "]", out[i]);
        }
    }

    // Held by reference, so the parsed JSON must outlive the reader.
    const json& object_;
    std::string problem_;
};

// Compares every size with the first one, so the list must not be empty. With 4 template indexes,
// 4 positions and 3 rotations the result is "vehicleROTArr has 3 entries but
// vehicleTemplateIndexArr has 4".
std::string LengthsProblem(std::initializer_list<std::pair<const char*, size_t>> arrays) {
    const auto& first = *arrays.begin();
    for (const auto& [name, size] : arrays) {
        if (size != first.second) {
            return std::string(name) + " has " + std::to_string(size) + " entries but " +
                   first.first + " has " + std::to_string(first.second);
        }
    }
    return {};
}

// An index equal to count is already out of range: with 5 templates, 4 passes and 5 is reported
// against 0..4.
std::string IndexesProblem(const char* name, const std::vector<int>& indexes, size_t count) {
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0 || static_cast<size_t>(indexes[i]) >= count) {
            return std::string(name) + "[" + std::to_string(i) +
                   "] = " + std::to_string(indexes[i]) + " is not a template index 0.." +
                   std::to_string(count - 1);
        }
    }
    return {};
}

// The count is stored beside the arrays it describes, so all three sizes must agree. A route with
// count 0 and two empty arrays passes; count 3 with 3 positions and 2 rotations does not.
std::string RoutesProblem(const std::vector<WaypointInfo>& routes) {
    for (size_t i = 0; i < routes.size(); ++i) {
        const WaypointInfo& r = routes[i];
        const std::string at = "characterWPArr[" + std::to_string(i) + "]";
        if (r.waypointsCount < 0 ||
            static_cast<size_t>(r.waypointsCount) != r.waypointPOSArr.size() ||
            r.waypointPOSArr.size() != r.waypointROTArr.size()) {
            return at + ": waypointsCount " + std::to_string(r.waypointsCount) + " but " +
                   std::to_string(r.waypointPOSArr.size()) + " positions and " +
                   std::to_string(r.waypointROTArr.size()) + " rotations";
        }
    }
    return {};
}

}  // namespace

std::string LevelDataResource(int index) {
    return "ParkingJam/LevelData" + std::to_string(index);
}

// The braced list is built before the loop starts, so all of its checks run and list order decides
// which fault is reported. The single-value checks below it are reached only when the arrays are
// consistent.
std::string LevelDataProblem(const LevelData& l) {
    for (const std::string& p :
         {LengthsProblem({{"vehicleTemplateIndexArr", l.vehicleTemplateIndexArr.size()},
                          {"vehiclePOSArr", l.vehiclePOSArr.size()},
                          {"vehicleROTArr", l.vehicleROTArr.size()}}),
          LengthsProblem({{"hurdleTemplateIndexArr", l.hurdleTemplateIndexArr.size()},
                          {"hurdlePOSArr", l.hurdlePOSArr.size()},
                          {"hurdleROTArr", l.hurdleROTArr.size()},
                          {"hurdleSCLArr", l.hurdleSCLArr.size()}}),
          LengthsProblem({{"characterTemplateIndexArr", l.characterTemplateIndexArr.size()},
                          {"characterPOSArr", l.characterPOSArr.size()},
                          {"characterROTArr", l.characterROTArr.size()},
                          {"characterWPArr", l.characterWPArr.size()}}),
          IndexesProblem("vehicleTemplateIndexArr", l.vehicleTemplateIndexArr,
                         VehicleTemplates().size()),
          IndexesProblem("hurdleTemplateIndexArr", l.hurdleTemplateIndexArr,
                         HurdleTemplates().size()),
          IndexesProblem("characterTemplateIndexArr", l.characterTemplateIndexArr,
                         CharacterTemplates().size()),
          RoutesProblem(l.characterWPArr)}) {
        if (!p.empty()) {
            return p;
        }
    }
    if (l.envPatchIndex < 0 || l.envPatchIndex >= kEnvPatchCount) {
        return "envPatchIndex " + std::to_string(l.envPatchIndex) + " is not a patch 0.." +
               std::to_string(kEnvPatchCount - 1);
    }
    if (l.envNum < 0 || l.envNum >= kEnvVariantCount) {
        return "envNum " + std::to_string(l.envNum) + " is not a variant 0.." +
               std::to_string(kEnvVariantCount - 1);
    }
    // Testing one array covers the group, because the vehicle arrays are known to have equal
    // lengths by now.
    if (l.vehiclePOSArr.empty()) {
        return "the level has no vehicles";
    }
    if (l.totalMoves < 0) {
        return "totalMoves " + std::to_string(l.totalMoves) + " is negative";
    }
    return {};
}

// The order of the reads decides which of several type faults is reported. Unknown fields are
// ignored, as the reader only looks up the names it is given.
LevelDataReadResult ReadLevelData(std::string_view text) {
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, kLevelLimits);
    if (!read) {
        return {std::nullopt, read.problem};
    }
    if (!read.value.is_object()) {
        return {std::nullopt, "expected a JSON object, found " + JsonExcerpt(read.value)};
    }
    LevelData l;
    FieldReader r(read.value);
    r.Bool("dataAlreadyStored", l.dataAlreadyStored);
    r.String("gridSize", l.gridSize);
    r.Int("envPatchIndex", l.envPatchIndex);
    r.Int("envNum", l.envNum);
    r.Bool("hasCharactersInIt", l.hasCharactersInIt);
    r.Bool("isCarOutLevel", l.isCarOutLevel);
    r.Bool("isBossLevel", l.isBossLevel);
    r.Int("totalMoves", l.totalMoves);
    r.Vector("CameraPosition", l.CameraPosition);
    r.Vector("CameraRotation", l.CameraRotation);
    r.Ints("vehicleTemplateIndexArr", l.vehicleTemplateIndexArr);
    r.Vectors("vehiclePOSArr", l.vehiclePOSArr);
    r.Vectors("vehicleROTArr", l.vehicleROTArr);
    r.Ints("hurdleTemplateIndexArr", l.hurdleTemplateIndexArr);
    r.Vectors("hurdlePOSArr", l.hurdlePOSArr);
    r.Vectors("hurdleROTArr", l.hurdleROTArr);
    r.Vectors("hurdleSCLArr", l.hurdleSCLArr);
    r.Ints("characterTemplateIndexArr", l.characterTemplateIndexArr);
    r.Vectors("characterPOSArr", l.characterPOSArr);
    r.Vectors("characterROTArr", l.characterROTArr);
    r.Routes("characterWPArr", l.characterWPArr);
    if (!r.problem().empty()) {
        return {std::nullopt, r.problem()};
    }
    // Must follow the reader's own check: after a fault the later fields still hold defaults, and
    // a length mismatch caused by that would be misleading.
    if (std::string problem = LevelDataProblem(l); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return {std::move(l), {}};
}

namespace {

// Written to a tenth of a millimetre, so 1.8f reads 1.8 and not 1.7999999523162842.
double Rounded(float value) {
    // The float 1.8f widens to 1.7999999523162842; times 1e4 it rounds to 18000, and dividing
    // gives the double 1.8, which prints short and reads back as the same float. Detail finer than
    // 0.0001 is lost.
    return std::round(static_cast<double>(value) * 1e4) / 1e4;
}

json VectorJson(const glm::vec3& v) {
    json out = json::object();
    out["x"] = Rounded(v.x);
    out["y"] = Rounded(v.y);
    out["z"] = Rounded(v.z);
    return out;
}

// Arrays are written one entry a line, so a diff of two levels shows which vehicle moved.
void AppendArray(std::string& out, const char* name, const std::vector<json>& items, bool last) {
    out += "  \"" + std::string(name) + "\": [";
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each entry except the first, so none is left after the last one.
        out += (i ? ",\n    " : "\n    ") + items[i].dump();
    }
    // An empty array stays on one line as [], and the last array of the object takes no comma,
    // which JSON would reject.
    out += items.empty() ? "]" : "\n  ]";
    out += last ? "\n" : ",\n";
}

template <typename T>
std::vector<json> Items(const std::vector<T>& values) {
    std::vector<json> items;
    for (const T& v : values) {
        // Chosen at compile time, because json has no conversion from glm::vec3 and the plain
        // push_back would not compile for it.
        if constexpr (std::is_same_v<T, glm::vec3>) {
            items.push_back(VectorJson(v));
        } else {
            items.push_back(v);
        }
    }
    return items;
}

// A whole route becomes one entry, and so one line of the file.
std::vector<json> RouteItems(const std::vector<WaypointInfo>& routes) {
    std::vector<json> items;
    for (const WaypointInfo& r : routes) {
        json route = json::object();
        // nlohmann::json sorts object keys by default, so the count is printed after the two
        // arrays whatever the order here. Reading goes by name and does not depend on it.
        route["waypointsCount"] = r.waypointsCount;
        route["waypointPOSArr"] = Items(r.waypointPOSArr);
        route["waypointROTArr"] = Items(r.waypointROTArr);
        items.push_back(std::move(route));
    }
    return items;
}

}  // namespace

// Writes the level as it stands, without calling LevelDataProblem. The outer object is assembled
// as text because a json object would come out sorted by key and on the dump's own line layout.
std::string WriteLevelData(const LevelData& l) {
    // Ends in a comma every time, so a field written this way can never be the last one.
    auto field = [](const char* name, const json& value) {
        return "  \"" + std::string(name) + "\": " + value.dump() + ",\n";
    };
    std::string out = "{\n";
    out += field("dataAlreadyStored", l.dataAlreadyStored);
    out += field("gridSize", l.gridSize);
    out += field("envPatchIndex", l.envPatchIndex);
    out += field("envNum", l.envNum);
    out += field("hasCharactersInIt", l.hasCharactersInIt);
    out += field("isCarOutLevel", l.isCarOutLevel);
    out += field("isBossLevel", l.isBossLevel);
    out += field("totalMoves", l.totalMoves);
    out += field("CameraPosition", VectorJson(l.CameraPosition));
    out += field("CameraRotation", VectorJson(l.CameraRotation));
    AppendArray(out, "vehicleTemplateIndexArr", Items(l.vehicleTemplateIndexArr), false);
    AppendArray(out, "vehiclePOSArr", Items(l.vehiclePOSArr), false);
    AppendArray(out, "vehicleROTArr", Items(l.vehicleROTArr), false);
    AppendArray(out, "hurdleTemplateIndexArr", Items(l.hurdleTemplateIndexArr), false);
    AppendArray(out, "hurdlePOSArr", Items(l.hurdlePOSArr), false);
    AppendArray(out, "hurdleROTArr", Items(l.hurdleROTArr), false);
    AppendArray(out, "hurdleSCLArr", Items(l.hurdleSCLArr), false);
    AppendArray(out, "characterTemplateIndexArr", Items(l.characterTemplateIndexArr), false);
    AppendArray(out, "characterPOSArr", Items(l.characterPOSArr), false);
    AppendArray(out, "characterROTArr", Items(l.characterROTArr), false);
    // The one call that passes true; an array added after it must take that flag over, or the text
    // stops being valid JSON.
    AppendArray(out, "characterWPArr", RouteItems(l.characterWPArr), true);
    return out + "}\n";
}

LevelDataReadResult LoadLevelData(int index) {
    const std::string resource = LevelDataResource(index);
    const std::string file = resource + ".json";
    // Asked separately so that a missing level gets its own message; the empty result of LoadText
    // below covers both an unreadable and an oversized one.
    if (!platform::Resources::Exists(resource)) {
        return {std::nullopt, file + ": missing"};
    }
    const std::optional<std::string> text =
        platform::Resources::LoadText(resource, kLevelDataMaxBytes);
    if (!text) {
        return {std::nullopt, file + ": cannot be read or is larger than " +
                                  std::to_string(kLevelDataMaxBytes / 1024) + " KiB"};
    }
    // ReadLevelData does not know where its text came from, so the file name is put in front of
    // the fault here.
    LevelDataReadResult read = ReadLevelData(*text);
    if (!read) {
        read.error = file + ": " + read.error;
    }
    return read;
}

}  // namespace parkingjam
