/*
 * Turns the JSON text of an asset group's manifest into checked entries and back, and hashes
 * content for comparison with the hashes listed there. Read loads a file and hands its text to
 * Parse, which creates one entry per array element and lets ParseEntry fill it through small
 * readers that test a value before converting it. The first bad value ends the parse: the message
 * travels up through the error string, gaining context on the way, and the caller gets no partial
 * manifest. ToJson mirrors ParseEntry, so a member added to one has to be added to the other.
 * Nothing is kept between calls.
 */
#include "engine/assets/AssetManifest.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
using nlohmann::ordered_json;

namespace {

// The constant false lets a checking function report and leave in one statement. A null error
// pointer means the caller does not want the text.
bool Fail(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}

// Every value is checked for its JSON type and range before it is taken: the library's own conversions
// throw on a wrong type, and narrow an out-of-range number without a word (a float from 1e300, an int
// from 2^40).
constexpr int kMaxImageSide = 1 << 15;

// Leaves out untouched on failure. A number written as 2.0 is refused too, because the library
// stores it as a float. Callers pass a max that fits an int, so the final cast loses nothing.
bool IntIn(const ordered_json& v, std::int64_t min, std::int64_t max, int& out) {
    if (!v.is_number_integer())
        return false;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and pass
    // for a valid int.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                               : v.get<std::int64_t>() < min || v.get<std::int64_t>() > max)
        return false;
    out = static_cast<int>(v.get<std::int64_t>());
    return true;
}

// Whole numbers are accepted as well, so 1 and 1.0 both give 1.0f.
bool FloatOf(const ordered_json& v, float& out) {
    if (!v.is_number())
        return false;
    const double d = v.get<double>();
    // The comparison is made in double, before narrowing: 1e39 is finite as a double but lies
    // above the largest float, about 3.4e38, and is refused.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

// An optional member: absent leaves the default; present, it must be of the member's type.
template <class T>
bool Member(const ordered_json& j, const char* name, T& out) {
    // A member that is present but null is found here and then fails the type test, so null is not
    // a way to ask for the default.
    auto it = j.find(name);
    if (it == j.end())
        return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string())
            return false;
        out = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean())
            return false;
        out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return false;
        out = it->get<double>();
    } else {
        // Stops the build for a type without a branch of its own, which would otherwise be read as
        // an int.
        static_assert(std::is_same_v<T, int>);
        return IntIn(*it, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out);
    }
    return true;
}

// Writes an object with one member whose key names the stored type. A bare number could not tell a
// float 1 from an int 1; as "float": 1.0 and "int": 1 they come back as the same alternative.
ordered_json ValueToJson(const MaterialAsset::Value& v) {
    if (auto* f = std::get_if<float>(&v))
        return ordered_json{{"float", *f}};
    if (auto* i = std::get_if<int>(&v))
        return ordered_json{{"int", *i}};
    if (auto* vec = std::get_if<MaterialAsset::Vector>(&v))
        return ordered_json{{"vector", {(*vec)[0], (*vec)[1], (*vec)[2], (*vec)[3]}}};
    return ordered_json{{"texture", std::get<std::string>(v)}};
}

// The reverse of ValueToJson. Exactly one member is required, since with two the type would be
// ambiguous. A key that does not fit its value gives nothing: "int": 2.5 is refused, while
// "float": 2 is accepted as 2.0f.
std::optional<MaterialAsset::Value> ValueFromJson(const ordered_json& j) {
    if (!j.is_object() || j.size() != 1)
        return std::nullopt;
    auto it = j.begin();
    float f = 0;
    int i = 0;
    if (it.key() == "float" && FloatOf(*it, f))
        return MaterialAsset::Value(f);
    if (it.key() == "int" && IntIn(*it, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), i))
        return MaterialAsset::Value(i);
    if (it.key() == "texture" && it->is_string())
        return MaterialAsset::Value(it->get<std::string>());
    // A vector has exactly four numbers; shorter lists are not padded, and one bad component
    // refuses the whole value.
    if (it.key() == "vector" && it->is_array() && it->size() == 4) {
        MaterialAsset::Vector vec{};
        for (int k = 0; k < 4; ++k)
            if (!FloatOf((*it)[k], vec[k]))
                return std::nullopt;
        return MaterialAsset::Value(vec);
    }
    return std::nullopt;
}

// A rectangle inside an image of the given size (the sums are taken in 64 bits: the corners of a
// rectangle read from a file may lie anywhere).
bool ReadRect(const ordered_json& j, int width, int height, RectInt& r) {
    if (!j.is_array() || j.size() != 4)
        return false;
    int v[4];
    for (int k = 0; k < 4; ++k)
        if (!IntIn(j[k], 0, kMaxImageSide, v[k]))
            return false;
    // The order in the file is x, y, width, height, the same order ToJson writes.
    r = {v[0], v[1], v[2], v[3]};
    // A rectangle may touch the far edge: in an image 256 wide, x 200 with w 56 ends at 256 and
    // passes, while w 57 ends at 257 and fails.
    return std::int64_t{r.x} + r.w <= width && std::int64_t{r.y} + r.h <= height;
}

// The order is x, y. The values are not held to 0..1, so a pivot may lie outside its sprite.
bool ReadPivot(const ordered_json& j, Vec2& p) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return false;
    return FloatOf(j[0], p.x) && FloatOf(j[1], p.y);
}

// Takes four whole numbers from 0 to kMaxImageSide. On failure b may already hold some of them,
// which does no harm because the callers then refuse the entire entry.
bool ReadBorder(const ordered_json& j, std::array<int, 4>& b) {
    if (!j.is_array() || j.size() != 4)
        return false;
    for (int k = 0; k < 4; ++k)
        if (!IntIn(j[k], 0, kMaxImageSide, b[k]))
            return false;
    return true;
}

// Reads the members common to all kinds first, then those of the entry's kind. Parse must have set
// location.entry beforehand, because the messages quote it. On false, e is left half filled and
// has to be thrown away.
bool ParseEntry(const ordered_json& j, ManifestEntry& e, std::string* error) {
    const std::string where = "manifest entry " + std::to_string(e.location.entry);
    if (!j.is_object())
        return Fail(error, where + " is not an object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
        return Fail(error, where + " has no name");
    e.location.name = name->get<std::string>();
    // From here on the messages can carry the name as well as the index, which is why the name is
    // read before anything else.
    const std::string what = where + " ('" + e.location.name + "')";
    auto kind = j.find("kind");
    if (kind == j.end() || !kind->is_string())
        return Fail(error, what + " has no kind");
    auto parsed = ParseAssetKind(kind->get<std::string>());
    if (!parsed)
        return Fail(error, what + " has the unknown kind '" + kind->get<std::string>() + "'");
    e.location.kind = *parsed;
    if (auto f = j.find("file"); f != j.end()) {
        if (!f->is_string())
            return Fail(error, what + ": 'file' is not text");
        e.location.file = f->get<std::string>();
        // Checked at the point of reading because the store later joins this text to a folder path
        // to open, write and delete files.
        if (!IsSafeRelativePath(e.location.file))
            return Fail(error, what + ": the file '" + e.location.file + "' is not a path inside the group");
        auto bytes = j.find("bytes");
        // The -1 stands for "no usable size": a missing member, text, a fraction, a negative
        // number and one too big for 64 signed bits all end at the same message. Zero passes, as a
        // file may be empty.
        std::int64_t size = -1;
        if (bytes != j.end() && bytes->is_number_unsigned()) {
            if (bytes->get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                size = bytes->get<std::int64_t>();
        } else if (bytes != j.end() && bytes->is_number_integer()) {
            size = bytes->get<std::int64_t>();
        }
        if (size < 0)
            return Fail(error, what + ": a file needs its size in 'bytes'");
        e.location.bytes = size;
        // The hash is optional; without one the store goes by the hash it computed itself when the
        // file arrived.
        if (!Member(j, "hash", e.location.hash))
            return Fail(error, what + ": 'hash' is not text");
    }
    if (auto l = j.find("labels"); l != j.end()) {
        if (!l->is_array())
            return Fail(error, what + ": 'labels' is not a list");
        for (auto& v : *l) {
            if (!v.is_string())
                return Fail(error, what + ": a label is not text");
            e.location.labels.push_back(v.get<std::string>());
        }
    }
    switch (e.location.kind) {
        case AssetKind::SpriteAtlas:
        case AssetKind::Sprite: {
            // An empty 'file' was already refused by the path check, so an empty string here means
            // that the member was absent.
            if (e.location.file.empty())
                return Fail(error, what + ": an image needs a file");
            auto w = j.find("width"), h = j.find("height");
            if (w == j.end() || h == j.end() || !IntIn(*w, 1, kMaxImageSide, e.width) ||
                !IntIn(*h, 1, kMaxImageSide, e.height))
                return Fail(error, what + ": an image needs its width and height (1 to " +
                                       std::to_string(kMaxImageSide) + " pixels)");
            if (auto p = j.find("pivot"); p != j.end() && !ReadPivot(*p, e.pivot))
                return Fail(error, what + ": bad pivot");
            if (auto b = j.find("border"); b != j.end() && !ReadBorder(*b, e.border))
                return Fail(error, what + ": bad border");
            // ReadRect tests each packed rectangle against e.width and e.height, so the image size
            // has to be read before the sprites.
            if (e.location.kind == AssetKind::SpriteAtlas) {
                auto sprites = j.find("sprites");
                if (sprites == j.end() || !sprites->is_array())
                    return Fail(error, what + ": an atlas lists its sprites");
                for (auto& s : *sprites) {
                    ManifestSprite ms;
                    // The contains test has to come first: on a const object, the library's []
                    // with a missing key is undefined behaviour.
                    if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                        return Fail(error, what + ": a packed sprite has no name");
                    ms.name = s["name"].get<std::string>();
                    if (!s.contains("rect") || !ReadRect(s["rect"], e.width, e.height, ms.rect))
                        return Fail(error, what + ": the sprite '" + ms.name + "' lies outside the atlas");
                    // Without a 'pivot' the sprite keeps the centre, (0.5, 0.5), that
                    // ManifestSprite starts with; a missing 'border' likewise leaves four zeros.
                    if (auto p = s.find("pivot"); p != s.end() && !ReadPivot(*p, ms.pivot))
                        return Fail(error, what + ": bad pivot of '" + ms.name + "'");
                    if (auto b = s.find("border"); b != s.end() && !ReadBorder(*b, ms.border))
                        return Fail(error, what + ": bad border of '" + ms.name + "'");
                    e.sprites.push_back(std::move(ms));
                }
            }
            break;
        }
        case AssetKind::Material: {
            // Set before the call because Member leaves its target alone when the member is
            // absent.
            e.shader = "Sprites-Default";
            if (!Member(j, "shader", e.shader))
                return Fail(error, what + ": 'shader' is not text");
            if (auto props = j.find("properties"); props != j.end()) {
                if (!props->is_object())
                    return Fail(error, what + ": 'properties' is not an object");
                // The ordered JSON type iterates in file order and the pairs go into a vector, so
                // the properties keep the manifest's order through loading and writing.
                for (auto it = props->begin(); it != props->end(); ++it) {
                    auto v = ValueFromJson(*it);
                    if (!v)
                        return Fail(error, what + ": the property '" + it.key() + "' has no valid value");
                    e.properties.emplace_back(it.key(), *v);
                }
            }
            break;
        }
        case AssetKind::ScriptableObject: {
            // An absent 'type' passes Member and leaves the string empty, so the second test is
            // what makes it mandatory.
            if (!Member(j, "type", e.type) || e.type.empty())
                return Fail(error, what + ": an authored asset names its type");
            auto data = j.find("data");
            // The content is kept as JSON text and not interpreted here. Dumping drops the file's
            // own spacing, and a missing 'data' becomes an empty object, so the text can be parsed
            // again.
            e.data = data == j.end() ? std::string("{}") : data->dump();
            break;
        }
        case AssetKind::TextAsset:
            // Either source will do. If both are given, the file's content replaces the inline
            // text when the asset is loaded.
            if (e.location.file.empty() && !j.contains("text"))
                return Fail(error, what + ": a text asset needs a file or a text");
            if (auto t = j.find("text"); t != j.end()) {
                if (!t->is_string())
                    return Fail(error, what + ": 'text' is not text");
                e.data = t->get<std::string>();
            }
            break;
        case AssetKind::AudioClip:
            if (e.location.file.empty())
                return Fail(error, what + ": an audio clip needs a file");
            e.mixerGroup = "SFX";
            if (!Member(j, "seconds", e.seconds) || e.seconds < 0)
                return Fail(error, what + ": 'seconds' is not a length of time");
            if (!Member(j, "loop", e.loop))
                return Fail(error, what + ": 'loop' is not true or false");
            if (!Member(j, "mixerGroup", e.mixerGroup))
                return Fail(error, what + ": 'mixerGroup' is not text");
            break;
        case AssetKind::Font:
            if (e.location.file.empty())
                return Fail(error, what + ": a font needs a file");
            break;
        case AssetKind::GameObject:
            break;  // templates are code; an entry only names one
    }
    return true;
}

}  // namespace

// Walks the parts between slashes and refuses an empty part, "." and "..". So "ui/logo.png"
// passes, while "/ui", "ui//logo.png" and "ui/../x" do not.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    // A backslash separates folders on Windows, so it could hide a ".." from the split below. A
    // zero byte would end the path early in C file functions, which would then open another name
    // than the one checked.
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash: for "a/" the second round
    // starts at 2, the size of the text, finds an empty part and refuses it.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Returns a complete manifest or none. Text written by ToJson reads back through the same checks
// as text from any other source.
std::optional<AssetManifest> AssetManifest::Parse(const std::string& text, std::string* error) {
    // With the last argument false the library reports malformed text as a discarded value instead
    // of throwing.
    ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "the manifest is not a JSON object");
        return std::nullopt;
    }
    AssetManifest m;
    if (!j.contains("group") || !j["group"].is_string() || j["group"].get<std::string>().empty()) {
        Fail(error, "the manifest names no group");
        return std::nullopt;
    }
    m.group = j["group"].get<std::string>();
    // An absent version keeps the default of 1; a fraction or a text is an error.
    if (!Member(j, "version", m.version)) {
        Fail(error, "the manifest of '" + m.group + "' has a 'version' that is not a whole number");
        return std::nullopt;
    }
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_array()) {
        Fail(error, "the manifest of '" + m.group + "' has no 'assets' list");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < assets->size(); ++i) {
        ManifestEntry e;
        e.location.group = m.group;
        // The position in the list is the entry's identity: the store uses it to index straight
        // into entries, so none may be skipped or reordered here.
        e.location.entry = i;
        if (!ParseEntry((*assets)[i], e, error)) {
            // The context is put in front, giving for example: group 'ui': manifest entry 3
            // ('logo') has no kind.
            if (error)
                *error = "group '" + m.group + "': " + *error;
            return std::nullopt;
        }
        m.entries.push_back(std::move(e));
    }
    return m;
}

// An empty file opens normally and fails in Parse, so its message speaks of the JSON and not of
// reading. The path is put in front of whatever Parse reports.
std::optional<AssetManifest> AssetManifest::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read the manifest '" + path + "'");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto m = Parse(ss.str(), error);
    if (!m && error)
        *error = path + ": " + *error;
    return m;
}

// Members at their defaults (no labels, no hash, zero borders) are left out, and Parse restores
// them. The group is written once at the top and the entry index not at all, since both are filled
// in again on reading.
std::string AssetManifest::ToJson() const {
    ordered_json j;
    j["group"] = group;
    j["version"] = version;
    // Made an array explicitly because a default JSON value is null: a manifest without entries
    // would write null, which Parse refuses. The sprites and properties below start as an empty
    // array and object for the same reason.
    ordered_json assets = ordered_json::array();
    for (const auto& e : entries) {
        ordered_json a;
        a["name"] = e.location.name;
        a["kind"] = std::string(AssetKindName(e.location.kind));
        if (!e.location.labels.empty())
            a["labels"] = e.location.labels;
        // The size goes wherever the file goes, because ParseEntry refuses a file without 'bytes'.
        if (!e.location.file.empty()) {
            a["file"] = e.location.file;
            a["bytes"] = e.location.bytes;
            if (!e.location.hash.empty())
                a["hash"] = e.location.hash;
        }
        switch (e.location.kind) {
            case AssetKind::SpriteAtlas:
            case AssetKind::Sprite:
                a["width"] = e.width;
                a["height"] = e.height;
                if (e.location.kind == AssetKind::Sprite) {
                    a["pivot"] = {e.pivot.x, e.pivot.y};
                    if (e.border != std::array<int, 4>{0, 0, 0, 0})
                        a["border"] = e.border;
                } else {
                    ordered_json sprites = ordered_json::array();
                    for (const auto& s : e.sprites) {
                        ordered_json sj;
                        sj["name"] = s.name;
                        sj["rect"] = {s.rect.x, s.rect.y, s.rect.w, s.rect.h};
                        sj["pivot"] = {s.pivot.x, s.pivot.y};
                        if (s.border != std::array<int, 4>{0, 0, 0, 0})
                            sj["border"] = s.border;
                        sprites.push_back(std::move(sj));
                    }
                    a["sprites"] = std::move(sprites);
                }
                break;
            case AssetKind::Material: {
                a["shader"] = e.shader;
                ordered_json props = ordered_json::object();
                for (const auto& [k, v] : e.properties)
                    props[k] = ValueToJson(v);
                a["properties"] = std::move(props);
                break;
            }
            case AssetKind::ScriptableObject:
                a["type"] = e.type;
                // Embeds the content as JSON, not as a quoted string. The parse throws on
                // malformed text, so data has to hold valid JSON; what Parse stored there does.
                a["data"] = ordered_json::parse(e.data.empty() ? "{}" : e.data);
                break;
            case AssetKind::TextAsset:
                // A text that lives in a file is not copied into the manifest.
                if (e.location.file.empty())
                    a["text"] = e.data;
                break;
            case AssetKind::AudioClip:
                a["seconds"] = e.seconds;
                a["loop"] = e.loop;
                a["mixerGroup"] = e.mixerGroup;
                break;
            case AssetKind::Font:
            case AssetKind::GameObject:
                break;
        }
        assets.push_back(std::move(a));
    }
    j["assets"] = std::move(assets);
    return j.dump(1, '\t') + "\n";
}

// Replaces an existing file in place. The folder has to exist, as opening a stream creates no
// directories.
bool AssetManifest::Write(const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << ToJson()))
        return Fail(error, "cannot write the manifest '" + path + "'");
    return true;
}

// The order, xor first and then multiply, is what makes this the 1a variant, and the product wraps
// at 64 bits. A change here would make the hashes in existing manifests and cache indexes
// mismatch. With size 0 the data is not touched and the result is the start value,
// cbf29ce484222325.
std::string HashBytes(const void* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Read as unsigned, since a signed char of 0x80 or more would be sign-extended and flip the
    // upper bits of h as well.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    char buf[17];
    // Padded with zeros to 16 digits, plus the terminator. Hashes are compared as text, so both
    // the padding and the lower case matter.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Gives nothing when the file cannot be opened. The whole content is held in memory while it is
// hashed.
std::optional<std::string> HashFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    return HashBytes(bytes.data(), bytes.size());
}

}  // namespace engine
