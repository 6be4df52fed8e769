// Index of this file:
//   [SECTION] Groups and file helpers
//   [SECTION] Set-up and the main store
//   [SECTION] Finding and resolving groups
//   [SECTION] Locations
//   [SECTION] Downloads
//   [SECTION] Loading and releasing assets
//   [SECTION] The cache
#include "engine/assets/AssetStore.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/ImageDecodeQueue.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Simulation.h"

namespace engine {
namespace fs = std::filesystem;

// [SECTION] Groups and file helpers -------------------------------------------------------------------------
struct AssetStore::Group {
    std::string name;
    // Files of a remote group have to be downloaded before loading; those of a packaged group are
    // read where they lie.
    bool remote = false;
    // While this is false for a remote group, Resolve looks for the server's manifest again at
    // each call.
    bool fromServer = false;   // the manifest came from the server (not only from the cache)
    // The cache folder for a remote group, the packaged folder otherwise.
    std::string folder;        // where the group's files are read from
    std::string serverFolder;  // remote groups: where they are fetched from
    std::vector<ManifestEntry> entries;
    // A file on disk that is missing here counts as not downloaded. Saved as index.json in the
    // cache folder.
    std::vector<std::pair<std::string, std::string>> index;  // cached file -> its hash
};

namespace {
AssetStore* g_main = nullptr;
constexpr const char* kIndexFile = "index.json";
// Bounds the buffer of one MoveBytes call, not the amount per frame: Step loops until the frame's
// budget is used up.
constexpr std::int64_t kMaxChunk = 1 << 20;

bool ReadAll(const std::string& path, std::string& out) {
    return Paths::ReadTextFile(path, out);
}

// The -1 for a missing or unreadable file can never equal a listed size, since the manifest reader
// refuses negative ones.
std::int64_t FileSize(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

// The group's name works as a label on every one of its assets, so asking for the group's name
// finds them all.
bool HasLabel(const AssetLocation& l, const std::string& label) {
    return l.group == label || std::find(l.labels.begin(), l.labels.end(), label) != l.labels.end();
}
}  // namespace

// [SECTION] Set-up and the main store -----------------------------------------------------------------------
AssetStore::AssetStore(AssetStoreSettings settings) : _settings(std::move(settings)) {
    // Before the platform stand-ins' completions and the main-thread queue, so a routine that polls a
    // download after the updates sees this frame's bytes.
    _hook = Application::AddHook(
        FramePhase::Input, [this] { Tick(); }, 50);
}

// The hook's callback holds this pointer, so it has to be removed before the store goes. The
// main-store pointer is cleared only if it still refers to this store.
AssetStore::~AssetStore() {
    Application::RemoveHook(_hook);
    if (g_main == this)
        g_main = nullptr;
}

AssetStoreSettings AssetStore::DefaultSettings() {
    AssetStoreSettings s;
    const std::string& base = Paths::BakedGroupsRoot();
    s.localRoot = base.empty() ? std::string("AssetGroups") : base + "/AssetGroups";
    s.serverRoot = base.empty() ? std::string("ContentServer") : base + "/ContentServer";
    s.cacheRoot = Paths::AssetCachePath();
    return s;
}

// Stores the pointer without taking ownership; null leaves no main store.
void AssetStore::Use(AssetStore* store) {
    g_main = store;
}
AssetStore* AssetStore::Main() {
    return g_main;
}

// Tests manifests only, not the files they list. Folders without a manifest are passed over, and a
// root that cannot be opened gives an empty list and so returns true.
bool AssetStore::CheckShippedGroups(const std::string& localRoot, std::string* error) {
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(localRoot, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && fs::exists(it->path() / AssetManifest::kFileName, ec))
            folders.push_back(it->path());
    // Directory order is unspecified; sorting makes the group named in the error the same on each
    // run.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        std::string why;
        auto manifest = AssetManifest::Read((folder / AssetManifest::kFileName).string(), &why);
        const std::string name = folder.filename().string();
        // Resolve finds a group by its folder name, so a manifest that names another group could
        // not be used and counts as damaged.
        if (manifest && manifest->group != name) {
            why = "its manifest names the group '" + manifest->group + "'";
            manifest.reset();
        }
        if (!manifest) {
            if (error)
                *error = "the asset group '" + name + "' that ships with the game is damaged (" + why +
                         "); the installation is incomplete or damaged";
            return false;
        }
    }
    return true;
}

// [SECTION] Finding and resolving groups --------------------------------------------------------------------
AssetStore::Group* AssetStore::Find(const std::string& name) {
    for (auto& g : _groups)
        if (g->name == name)
            return g.get();
    return nullptr;
}

// Finds the group in memory or reads its manifest, trying the packaged folder, then the server,
// then the cache. The first place that has a manifest decides: if it is unreadable, the later ones
// are not tried. A group known only from the cache is looked up again, so it switches to the
// server's catalogue once that can be reached.
AssetStore::Group* AssetStore::Resolve(const std::string& name, std::string* error) {
    Group* known = Find(name);
    if (known && (!known->remote || known->fromServer))
        return known;
    // The name becomes a folder under each of the three roots, so it must be a single path part.
    if (!IsSafeRelativePath(name) || name.find('/') != std::string::npos) {
        if (error)
            *error = "'" + name + "' is not a group name";
        return nullptr;
    }
    auto fresh = std::make_unique<Group>();
    fresh->name = name;
    std::string why;
    const std::string local = _settings.localRoot + "/" + name;
    const std::string server = _settings.serverRoot + "/" + name;
    const std::string cache = _settings.cacheRoot + "/" + name;
    std::optional<AssetManifest> manifest;
    std::error_code ec;
    if (!_settings.localRoot.empty() && fs::exists(local + "/" + AssetManifest::kFileName, ec)) {
        manifest = AssetManifest::Read(local + "/" + AssetManifest::kFileName, &why);
        fresh->folder = local;
    } else if (!_settings.serverRoot.empty() && fs::exists(server + "/" + AssetManifest::kFileName, ec)) {
        fresh->remote = true;
        fresh->fromServer = true;
        fresh->folder = cache;
        fresh->serverFolder = server;
        manifest = AssetManifest::Read(server + "/" + AssetManifest::kFileName, &why);
        if (manifest) {
            // Keep the catalogue with the cache, so a later start without the server still knows it.
            fs::create_directories(cache, ec);
            // If the copy cannot be written the group is refused, even though its manifest was
            // readable. The remains are removed, so no half-written catalogue is left for the
            // cache branch to find, and the reason is kept in _diskProblem.
            if (ec || !manifest->Write(cache + "/" + AssetManifest::kFileName, &why)) {
                if (ec)
                    why = "cannot create the cache folder '" + cache + "': " + ec.message();
                std::error_code ignored;
                fs::remove(cache + "/" + AssetManifest::kFileName, ignored);
                _diskProblem = why;
                manifest.reset();
            }
        }
    } else if (fs::exists(cache + "/" + AssetManifest::kFileName, ec)) {
        fresh->remote = true;
        fresh->folder = cache;
        fresh->serverFolder = server;
        const std::string cached = cache + "/" + AssetManifest::kFileName;
        manifest = AssetManifest::Read(cached, &why);
        // Tested here as well as below, because a cached copy naming another group must also be
        // deleted, not just refused.
        if (manifest && manifest->group != name) {
            why = "the manifest of '" + name + "' names the group '" + manifest->group + "'";
            manifest.reset();
        }
        if (!manifest) {
            // A damaged copy of the catalogue is only a copy: drop it, so the next look-up fetches the
            // server's again instead of failing on it at every start.
            fs::remove(cached, ec);
            why += "; the cached copy was dropped and is fetched again";
        }
    } else {
        why = "the group '" + name + "' is neither shipped with the game (" +
              (_settings.localRoot.empty() ? std::string("no packaged folder") : local) +
              ") nor on the content server (" +
              (_settings.serverRoot.empty() ? std::string("none") : server) +
              ") nor kept from an earlier download (" + cache + ")";
    }
    if (manifest && manifest->group != name) {
        why = "the manifest of '" + name + "' names the group '" + manifest->group + "'";
        manifest.reset();
    }
    if (!manifest) {
        Console::Error("Asset group '" + name + "': " + why);
        if (error)
            *error = why;
        // For a group already known, error may therefore be filled although a usable group comes
        // back; callers have to go by the pointer.
        return known;  // an earlier cache-only view stays usable
    }
    fresh->entries = std::move(manifest->entries);
    if (fresh->remote) {
        std::string text;
        // Without a readable index the list stays empty, so files already in the cache count as
        // missing and are fetched again.
        if (ReadAll(cache + "/" + kIndexFile, text)) {
            auto j = nlohmann::json::parse(text, nullptr, false);
            if (j.is_object())
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (it->is_string() && IsSafeRelativePath(it.key()))
                        fresh->index.emplace_back(it.key(), *it);
        }
    }
    // Overwrites the existing object instead of replacing it, so pointers to the group stay valid.
    // Its entries may have changed, though, which is why LoadAssets checks an index before using
    // it.
    if (known) {
        *known = std::move(*fresh);
        return known;
    }
    _groups.push_back(std::move(fresh));
    return _groups.back().get();
}

// Not a plain look-up: it may read manifests, write the cached catalogue and log an error for an
// unknown group.
bool AssetStore::HasGroup(const std::string& group) {
    return Resolve(group, nullptr) != nullptr;
}

bool AssetStore::IsRemote(const std::string& group) {
    Group* g = Resolve(group, nullptr);
    return g && g->remote;
}

// [SECTION] Locations ---------------------------------------------------------------------------------------
std::vector<AssetLocation> AssetStore::LoadResourceLocations(const std::string& label, AssetKind kind,
                                                             std::string* error) {
    return LoadResourceLocations(std::vector<std::string>{label}, kind, error);
}

std::vector<AssetLocation> AssetStore::LoadResourceLocations(const std::vector<std::string>& labels,
                                                             AssetKind kind, std::string* error) {
    // Lists assets of the wanted kind that carry all the labels, in the order the groups were
    // first resolved and then in manifest order. An empty result means either that nothing matched
    // or that a group could not be read; in the second case error is set.
    std::vector<AssetLocation> out;
    if (labels.empty())
        return out;
    // A label that names a group brings that group in (and must be readable).
    for (auto& label : labels) {
        // Tells group names from ordinary labels. Resolving an ordinary label would log an error
        // and end the search, so it is skipped unless a folder or a known group key matches it.
        bool looksLikeGroup =
            (_settings.localRoot.size() && fs::exists(_settings.localRoot + "/" + label)) ||
            (_settings.serverRoot.size() && fs::exists(_settings.serverRoot + "/" + label)) ||
            (_settings.cacheRoot.size() && fs::exists(_settings.cacheRoot + "/" + label));
        bool isKey =
            std::find(kAssetGroupKeys.begin(), kAssetGroupKeys.end(), label) != kAssetGroupKeys.end();
        if ((looksLikeGroup || isKey) && !Resolve(label, error))
            return out;
    }
    // Searches the groups resolved so far, including those from earlier calls. An ordinary label
    // does not bring in a group by itself.
    for (auto& g : _groups) {
        for (auto& e : g->entries) {
            if (e.location.kind != kind)
                continue;
            bool all =
                std::all_of(labels.begin(), labels.end(), [&](auto& l) { return HasLabel(e.location, l); });
            if (all)
                out.push_back(e.location);
        }
        if (kind == AssetKind::GameObject) {
            // Templates are code: the ones registered for the group join the listed ones.
            for (auto& t : ObjectTemplates::OfGroup(g->name)) {
                // A template that the manifest also lists has been added by the loop above and
                // must not appear twice.
                bool listed = std::any_of(out.begin(), out.end(),
                                          [&](auto& l) { return l.group == g->name && l.name == t->name(); });
                AssetLocation l;
                l.group = g->name;
                l.name = t->name();
                l.kind = AssetKind::GameObject;
                // One past the last entry, on purpose: in a group of 5 entries the index is 5,
                // LoadAssets finds no entry there, and for a GameObject it goes on to the template
                // registry.
                l.entry = g->entries.size();
                // This location has no labels of its own, so only the group's name can match; any
                // further label leaves registered templates out.
                bool all =
                    std::all_of(labels.begin(), labels.end(), [&](auto& lab) { return HasLabel(l, lab); });
                if (!listed && all)
                    out.push_back(std::move(l));
            }
        }
    }
    return out;
}

// Cheap tests come first: the index, then the size on disk, and only then the content. A packaged
// file, or an asset without a file, counts as cached without a look at the disk, so true does not
// prove that the file exists.
bool AssetStore::IsCached(const Group& g, const AssetLocation& l) const {
    if (!g.remote || l.file.empty())
        return true;
    auto it = std::find_if(g.index.begin(), g.index.end(), [&](auto& p) { return p.first == l.file; });
    // If the manifest's hash has changed since the download, the indexed one no longer matches and
    // the file counts as missing. Without a listed hash, the indexed one is checked against the
    // content instead.
    if (it == g.index.end() || (!l.hash.empty() && it->second != l.hash))
        return false;
    const std::string path = g.folder + "/" + l.file;
    if (FileSize(path) != l.bytes)
        return false;
    return HasHash(path, it->second);
}

bool AssetStore::HasHash(const std::string& path, const std::string& hash) const {
    // The size alone would trust a file overwritten with other bytes of the same size for ever. Hashing
    // is done once per version of the file on disk (its size and time of change), not at every look.
    std::error_code ec;
    const auto changed = fs::last_write_time(path, ec);
    if (ec)
        return false;
    const std::int64_t size = FileSize(path);
    auto known = std::find_if(_verified.begin(), _verified.end(), [&](auto& v) { return v.path == path; });
    // Same size and time of change as when last hashed: the stored result answers without reading
    // the file. A mismatch found this way is not logged a second time.
    if (known != _verified.end() && known->size == size && known->changed == changed)
        return known->hash == hash;
    auto actual = HashFile(path);
    if (!actual)
        return false;
    // Keeps one record per path, overwritten when the file changes, so the list does not grow with
    // repeated downloads.
    if (known == _verified.end())
        known = _verified.insert(_verified.end(), Verified{path, size, changed, *actual});
    else
        *known = Verified{path, size, changed, *actual};
    // Logged just after hashing, so once per version of the file, though callers may ask many
    // times.
    if (*actual != hash)
        Console::Warning("Cached file '" + path + "' differs from the one downloaded; it is fetched again");
    return *actual == hash;
}

std::string AssetStore::PathOf(const Group& g, const AssetLocation& l) const {
    return g.folder + "/" + l.file;
}

void AssetStore::PrefetchImages(const std::vector<AssetLocation>& locations) {
    PrefetchImages(locations, {});
}

// Collects each path once, morePaths first and in the given order, and hands them over in one
// call. Files not yet downloaded are left out, as there is nothing to decode.
void AssetStore::PrefetchImages(const std::vector<AssetLocation>& locations,
                                const std::vector<std::string>& morePaths) {
    std::vector<std::string> paths;
    for (const std::string& path : morePaths)
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    for (const AssetLocation& l : locations) {
        if ((l.kind != AssetKind::Sprite && l.kind != AssetKind::SpriteAtlas) || l.file.empty())
            continue;
        Group* g = Resolve(l.group, nullptr);
        if (!g || !IsCached(*g, l))
            continue;
        std::string path = PathOf(*g, l);
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(std::move(path));
    }
    ImageDecodeQueue::Prefetch(paths);
}

// [SECTION] Downloads ---------------------------------------------------------------------------------------
std::int64_t AssetStore::GetDownloadSize(const std::vector<AssetLocation>& locations) {
    // Adds up the files that DownloadDependencies would fetch. Several assets may share a file,
    // which counts once. A partly fetched file counts in full, because a new download starts it
    // from the beginning.
    std::int64_t total = 0;
    std::vector<std::string> seen;
    for (auto& l : locations) {
        Group* g = Resolve(l.group, nullptr);
        if (!g || !g->remote || l.file.empty())
            continue;
        std::string key = l.group + "/" + l.file;
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        if (!IsCached(*g, l))
            total += l.bytes;
    }
    return total;
}

std::shared_ptr<const AssetDownload> AssetStore::DownloadDependencies(
    const std::vector<AssetLocation>& locations) {
    // Queues each missing file once, even if several locations share it. No bytes move here; that
    // happens in Tick.
    auto d = std::make_shared<AssetDownload>();
    if (!locations.empty())
        d->_group = locations.front().group;
    for (auto& l : locations) {
        Group* g = Resolve(l.group, nullptr);
        if (!g || !g->remote || l.file.empty() || IsCached(*g, l))
            continue;
        bool dup = std::any_of(d->_files.begin(), d->_files.end(),
                               [&](auto& f) { return f.group == l.group && f.file == l.file; });
        if (dup)
            continue;
        d->_files.push_back({l.group, l.file, l.bytes, l.hash, 0, false});
        d->_status.totalBytes += l.bytes;
    }
    // With nothing to fetch the result is finished at once and never enters the list that Tick
    // works through.
    if (d->_files.empty()) {
        d->_status.state = DownloadState::Succeeded;
        return d;
    }
    // The store keeps its own reference, so the download runs on even if the caller drops the
    // returned handle.
    _downloads.push_back(d);
    return d;
}

void AssetStore::Tick() {
    if (_downloads.empty())
        return;
    const double dt = Time::unscaledDeltaTime();
    // Steps through a copy of the list, whose shared pointers also keep the downloads alive during
    // the loop; finished ones are removed from the real list afterwards.
    auto running = _downloads;  // a step may finish a download
    for (auto& d : running)
        Step(*d, dt);
    std::erase_if(_downloads, [](auto& d) { return d->IsDone(); });
}

// Moves one download on by one frame, file after file, until the budget, the files or a fault
// stops it. At 1,000,000 bytes per second and a dt of 0.02 the budget is 20,000 bytes, so a single
// file of 50,000 takes three steps: 20,000, 20,000 and 10,000.
void AssetStore::Step(AssetDownload& d, double dt) {
    if (d.IsDone())
        return;
    const SimulatedFault fault = Simulation::FaultOf(simulated::Download);
    // A simulated fault takes effect after half of the total, so a caller sees some progress
    // first.
    const std::int64_t halfway = d._status.totalBytes / 2;
    const bool unlimited = _settings.bytesPerSecond <= 0;
    // A limited budget adds to what the last step left over, so fractions of a byte are not lost
    // at low rates.
    d._budget = unlimited ? static_cast<double>(std::numeric_limits<std::int64_t>::max())
                          : d._budget + _settings.bytesPerSecond * dt;
    const std::int64_t before = d._status.downloadedBytes;
    while (d._current < d._files.size()) {
        auto& f = d._files[d._current];
        // Uses Find and not Resolve, so that stepping does not read manifests again.
        Group* g = Find(f.group);
        if (!g) {
            d._status.state = DownloadState::Failed;
            d._status.error = "the group '" + f.group + "' is gone";
            return;
        }
        AssetLocation probe;
        probe.group = f.group;
        probe.file = f.file;
        probe.bytes = f.bytes;
        probe.hash = f.hash;
        // Asked only before the first byte, so a file in progress is not hashed again for each
        // chunk. The full size is added to the count so that downloadedBytes still reaches
        // totalBytes.
        if (f.done == 0 && IsCached(*g, probe)) {  // another download brought it meanwhile
            d._status.downloadedBytes += f.bytes;
            f.finished = true;
            ++d._current;
            continue;
        }
        if (fault != SimulatedFault::None && d._status.downloadedBytes >= halfway) {
            if (fault == SimulatedFault::Fail) {
                d._status.state = DownloadState::Failed;
                d._status.error = "the content server cannot be reached";
                Console::Warning("Download of '" + d._group + "' failed: " + d._status.error);
                return;
            }
            // Leaves the download running without progress; the stall timer at the end of this
            // method then decides when it fails.
            break;  // stalled: nothing more arrives
        }
        std::int64_t room = f.bytes - f.done;
        // The unlimited budget is 2^63 as a double, one more than an int64 can hold. Capping it at
        // 9.0e18 keeps the conversion in range.
        std::int64_t allowed = static_cast<std::int64_t>(std::min(d._budget, 9.0e18));
        // Cuts the chunk so that the transfer stops exactly at the halfway mark and not somewhere
        // beyond it.
        if (fault != SimulatedFault::None)
            allowed = std::min(allowed, halfway - d._status.downloadedBytes);
        std::int64_t n = std::min({room, allowed, kMaxChunk});
        // An empty file has no room and so needs no budget: it skips both this break and MoveBytes
        // and goes straight to FinishFile.
        if (room > 0 && n <= 0)
            break;  // out of budget this frame
        // MoveBytes has already set the state and the error when it returns false.
        if (n > 0 && !MoveBytes(d, f, n))
            return;
        if (!unlimited)
            d._budget -= static_cast<double>(n);
        if (f.done >= f.bytes) {
            std::string why;
            if (!FinishFile(f, why)) {
                d._status.state = DownloadState::Failed;
                d._status.error = why;
                Console::Warning("Download of '" + d._group + "' failed: " + why);
                return;
            }
            ++d._current;
        }
    }
    // Unused allowance does not pile up while nothing can move (a stall that clears must not burst).
    d._budget = unlimited ? 0 : std::min(d._budget, _settings.bytesPerSecond);
    if (d._current >= d._files.size()) {
        d._status.state = DownloadState::Succeeded;
        return;
    }
    // Any byte received restarts the timer, so a slow download does not time out as long as
    // something keeps arriving.
    if (d._status.downloadedBytes > before) {
        d._sinceProgress = 0;
    } else {
        d._sinceProgress += dt;
        // The small tolerance makes up for rounding in the sum of frame times: 0.1 added ten times
        // gives 0.9999999999999999, which would miss a limit of 1 by a frame. A limit of zero or
        // less turns the timeout off.
        if (_settings.stallTimeoutSeconds > 0 && d._sinceProgress >= _settings.stallTimeoutSeconds - 1e-9) {
            d._status.state = DownloadState::Failed;
            d._status.error = "the download stalled (nothing arrived for " +
                              std::to_string(static_cast<int>(_settings.stallTimeoutSeconds)) + " s)";
            Console::Warning("Download of '" + d._group + "' failed: " + d._status.error);
        }
    }
}

// Copies the next n bytes of a file to the end of its ".part" file and counts them. Step has just
// found the group, so g is not null here. Any failure marks the whole download as failed.
bool AssetStore::MoveBytes(AssetDownload& d, AssetDownload::File& f, std::int64_t n) {
    Group* g = Find(f.group);
    const std::string from = g->serverFolder + "/" + f.file;
    const std::string part = g->folder + "/" + f.file + ".part";
    auto fail = [&](const std::string& why) {
        d._status.state = DownloadState::Failed;
        d._status.error = why;
        Console::Warning("Download of '" + d._group + "' failed: " + why);
        return false;
    };
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return fail("cannot fetch '" + f.file + "' from the content server");
    // Both files are opened afresh for each chunk, so f.done alone says where to go on.
    in.seekg(f.done);
    std::string chunk(static_cast<std::size_t>(n), '\0');
    in.read(chunk.data(), n);
    // Fewer bytes than asked for means the server's file is shorter than the manifest says;
    // nothing of this chunk is written.
    if (in.gcount() != n)
        return fail("the content server sent less of '" + f.file + "' than its size");
    std::error_code ec;
    fs::create_directories(fs::path(part).parent_path(), ec);
    bool written = false;
    {
        // The first chunk truncates, which discards what an earlier, interrupted download left
        // under this name; later chunks append.
        std::ofstream out(part, std::ios::binary | (f.done == 0 ? std::ios::trunc : std::ios::app));
        written = out && out.write(chunk.data(), n) && out.flush();
        // Closed before the last test because a write error may show up only when the stream's
        // buffer reaches the disk.
        out.close();
        written = written && !out.fail();
    }
    if (!written) {
        // The device, not the network: say so, and leave no partial file behind.
        _diskProblem = "cannot write '" + part + "'" + (ec ? ": " + ec.message() : std::string()) +
                       " (the disk may be full, or the cache folder cannot be written)";
        // Comes after the message is built, since it overwrites ec.
        fs::remove(part, ec);
        return fail(_diskProblem);
    }
    _diskProblem.clear();
    // The counters advance only after the bytes are written, so f.done matches the length of the
    // part file.
    f.done += n;
    d._status.downloadedBytes += n;
    return true;
}

// Turns a complete part file into a cached one: check the hash, rename, then record it in the
// index. The final name appears only after the check, so a half-fetched file is never mistaken for
// a finished one.
bool AssetStore::FinishFile(AssetDownload::File& f, std::string& error) {
    Group* g = Find(f.group);
    const std::string final = g->folder + "/" + f.file;
    const std::string part = final + ".part";
    // No chunk was moved for an empty file, so the part file is created here for the hash and the
    // rename to work on.
    if (f.bytes == 0) {
        std::ofstream touch(part, std::ios::binary | std::ios::trunc);
    }
    auto hash = HashFile(part);
    // Without a listed hash any content that can be read is accepted.
    if (!hash || (!f.hash.empty() && *hash != f.hash)) {
        error = "'" + f.file + "' arrived damaged";
        std::error_code ec;
        fs::remove(part, ec);
        return false;
    }
    std::error_code ec;
    fs::rename(part, final, ec);
    if (ec) {
        error = "cannot store '" + final + "': " + ec.message();
        _diskProblem = error;
        std::error_code ignored;
        fs::remove(part, ignored);
        return false;
    }
    // Drops the record of an older version, so a file has one hash in the index.
    std::erase_if(g->index, [&](auto& p) { return p.first == f.file; });
    // With no hash in the manifest the computed one is recorded, which lets IsCached notice a
    // later change to the file.
    g->index.emplace_back(f.file, f.hash.empty() ? *hash : f.hash);
    f.finished = true;
    // Saved after the rename. If the program ends between the two, the file lacks its new index
    // record and is simply fetched again at the next start.
    SaveIndex(*g);
    return true;
}

void AssetStore::SaveIndex(const Group& g) {
    // Rewrites the whole index each time. A failure is only logged: the list in memory still holds
    // for this run, while a later start may have to fetch files again.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [file, hash] : g.index)
        j[file] = hash;
    // Written aside and renamed, so a crash never leaves half an index.
    const std::string path = g.folder + "/" + kIndexFile;
    bool written = false;
    {
        std::ofstream out(path + ".tmp", std::ios::binary | std::ios::trunc);
        written = out && (out << j.dump(1, '\t')) && out.flush();
        out.close();
        written = written && !out.fail();
    }
    std::error_code ec;
    // The rename replaces the old index in one step and is skipped if the new one is incomplete,
    // so the old one then stays.
    if (written)
        fs::rename(path + ".tmp", path, ec);
    if (!written || ec) {
        fs::remove(path + ".tmp", ec);
        Console::Warning("Cannot write the cache index '" + path + "'" + (ec ? ": " + ec.message() : ""));
    }
}

// [SECTION] Loading and releasing assets --------------------------------------------------------------------
std::shared_ptr<const ImageFile> AssetStore::Image(const std::string& path, int width, int height) {
    // The list holds weak references, so it does not keep images alive; entries whose image is
    // gone are dropped before the search.
    std::erase_if(_images, [](auto& i) { return i.second.expired(); });
    // Reusing a live record lets assets of the same file share whatever the render layer has
    // attached to it. A record with another size is not reused, since the manifest may have
    // changed since it was made.
    for (auto& [known, image] : _images)
        if (known == path)
            if (auto held = image.lock(); held && held->width() == width && held->height() == height)
                return held;
    auto fresh = std::make_shared<const ImageFile>(path, width, height);
    _images.emplace_back(path, fresh);
    return fresh;
}

// Loads everything or nothing, in the order of the locations. Assets are recorded as held only
// after the last one succeeded, so an early return simply lets those already made go.
std::optional<std::vector<AssetPtr>> AssetStore::LoadAssets(const std::vector<AssetLocation>& locations) {
    std::vector<AssetPtr> out;
    out.reserve(locations.size());
    for (auto& l : locations) {
        Group* g = Resolve(l.group, nullptr);
        if (!g) {
            Console::Error("Cannot load '" + l.name + "': the group '" + l.group + "' is not available");
            return std::nullopt;
        }
        // A location may come from an older reading of the manifest, so its index is trusted only
        // if the name and kind at that place still match.
        const ManifestEntry* e = l.entry < g->entries.size() && g->entries[l.entry].location.name == l.name &&
                                         g->entries[l.entry].location.kind == l.kind
                                     ? &g->entries[l.entry]
                                     : nullptr;
        // A GameObject may lack an entry, because its template comes from the code. For the other
        // kinds this check is what makes the uses of e below valid.
        if (!e && l.kind != AssetKind::GameObject) {
            Console::Error("Cannot load '" + l.name + "': the group '" + l.group + "' does not list it");
            return std::nullopt;
        }
        if (!l.file.empty()) {
            if (!IsCached(*g, l)) {
                Console::Error("Cannot load '" + l.name + "' of '" + l.group +
                               "': it has not been downloaded");
                return std::nullopt;
            }
            // Needed for packaged groups, where IsCached answers true without looking at the disk.
            if (FileSize(PathOf(*g, l)) < 0) {
                Console::Error("Cannot load '" + l.name + "': the file '" + PathOf(*g, l) + "' is missing");
                return std::nullopt;
            }
        }
        AssetPtr asset;
        switch (l.kind) {
            case AssetKind::SpriteAtlas: {
                // Gives the image record only; no pixels are read here. The atlas and its sprites
                // all share this record.
                auto image = Image(PathOf(*g, l), e->width, e->height);
                std::vector<SpritePtr> sprites;
                for (auto& s : e->sprites)
                    sprites.push_back(
                        std::make_shared<SpriteAsset>(s.name, l.group, image, s.rect, s.pivot, s.border));
                asset = std::make_shared<SpriteAtlasAsset>(l.name, l.group, image, std::move(sprites));
                break;
            }
            case AssetKind::Sprite: {
                auto image = Image(PathOf(*g, l), e->width, e->height);
                // A single sprite shows its whole image, so its rectangle is built from the
                // entry's size.
                asset = std::make_shared<SpriteAsset>(
                    l.name, l.group, image, RectInt{0, 0, e->width, e->height}, e->pivot, e->border);
                break;
            }
            case AssetKind::GameObject: {
                asset = ObjectTemplates::Find(l.group, l.name);
                if (!asset) {
                    Console::Error("Cannot load the template '" + l.name + "' of '" + l.group +
                                   "': no builder is registered for it");
                    return std::nullopt;
                }
                break;
            }
            case AssetKind::Material:
                asset = std::make_shared<MaterialAsset>(l.name, l.group, e->shader, e->properties);
                break;
            case AssetKind::TextAsset: {
                // Starts with the inline text, which is replaced when the asset has a file.
                std::string text = e->data;
                if (!l.file.empty() && !ReadAll(PathOf(*g, l), text)) {
                    Console::Error("Cannot read the text '" + PathOf(*g, l) + "'");
                    return std::nullopt;
                }
                asset = std::make_shared<TextAsset>(l.name, l.group, std::move(text));
                break;
            }
            case AssetKind::ScriptableObject:
                asset = std::make_shared<ScriptableAsset>(l.name, l.group, e->type, e->data);
                break;
            case AssetKind::AudioClip:
                asset = std::make_shared<AudioClipAsset>(l.name, l.group, PathOf(*g, l), e->seconds, e->loop,
                                                         e->mixerGroup);
                break;
            case AssetKind::Font:
                asset = std::make_shared<FontAsset>(l.name, l.group, PathOf(*g, l));
                break;
        }
        out.push_back(asset);
    }
    // The entry in _held keeps an asset alive until Release; the weak one in _live only lets
    // LiveAssetCount see whether it still exists.
    for (auto& a : out) {
        _held.push_back(a);
        _live.push_back(a);
    }
    return out;
}

void AssetStore::Release(const std::vector<AssetPtr>& assets) {
    for (auto& a : assets) {
        // Compares the object, not the name, and removes one entry per element, so an object held
        // twice needs two releases. Unknown assets are ignored. The asset itself lives on while
        // anyone else still refers to it.
        auto it = std::find(_held.begin(), _held.end(), a);
        if (it != _held.end())
            _held.erase(it);
    }
}

std::size_t AssetStore::LiveAssetCount() {
    // What remains counts loads whose asset still exists, including released ones that someone
    // else keeps.
    std::erase_if(_live, [](auto& w) { return w.expired(); });
    return _live.size();
}

// [SECTION] The cache ---------------------------------------------------------------------------------------
void AssetStore::ClearCache(const std::vector<AssetLocation>& locations) {
    // Removes the files from disk and from the index, and leaves the group's manifest in place so
    // that they can be downloaded again. Packaged groups are skipped, as their folder is the
    // installation itself.
    for (auto& l : locations) {
        Group* g = Resolve(l.group, nullptr);
        if (!g || !g->remote || l.file.empty())
            continue;
        std::error_code ec;
        fs::remove(PathOf(*g, l), ec);
        std::erase_if(g->index, [&](auto& p) { return p.first == l.file; });
        SaveIndex(*g);
    }
}

// Deletes the whole cache folder, including the copies of the server's manifests, so a later start
// without the server no longer knows those groups. In this run they stay listed.
void AssetStore::ClearCache() {
    std::error_code ec;
    if (!_settings.cacheRoot.empty())
        fs::remove_all(_settings.cacheRoot, ec);
    // The index in memory has to follow the deleted files; packaged groups have nothing in the
    // cache.
    for (auto& g : _groups)
        if (g->remote)
            g->index.clear();
}

}  // namespace engine
