#pragma once
// Our asset system. Each group is a folder holding a manifest and its files. Groups found under the
// local root ship with the build; any other group is served by the content server (a local folder
// standing in for it) and downloaded into the cache under the player's data folder, with real byte
// counts at a set rate. A start that finds a group complete in the cache downloads nothing.
//
// Everything runs on the main thread: downloads move on in the frame loop (before the main-thread
// queue), loads block until done. The --simulate switches "download-fail" and "download-stall" make
// transfers fail or stop halfway; a download that receives nothing for the stall time-out fails, so
// the game can show its no-internet popup instead of waiting forever.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDownload.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Application.h"

namespace engine {

struct AssetManifest;

struct AssetStoreSettings {
    std::string localRoot;                      // groups that ship with the build
    std::string serverRoot;                     // the content server's groups
    std::string cacheRoot;                      // where downloaded groups are kept
    double bytesPerSecond = 4.0 * 1024 * 1024;  // per download; 0 or less: as fast as the disk goes
    double stallTimeoutSeconds = 10.0;
};

class AssetStore {
public:
    explicit AssetStore(AssetStoreSettings settings);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The baked groups ("AssetGroups", "ContentServer" under Paths::BakedGroupsRoot) and the cache
    // Paths::AssetCachePath.
    static AssetStoreSettings DefaultSettings();
    // Reads the manifest of every group under localRoot: a shipped group cannot be fetched again, so a
    // damaged one must stop the start (false, with a message naming the group and the fault).
    static bool CheckShippedGroups(const std::string& localRoot, std::string* error);
    static void Use(AssetStore* store);
    static AssetStore* Main();

    const AssetStoreSettings& settings() const { return _settings; }
    void SetBytesPerSecond(double rate) { _settings.bytesPerSecond = rate; }
    void SetStallTimeout(double seconds) { _settings.stallTimeoutSeconds = seconds; }

    bool HasGroup(const std::string& group);
    bool IsRemote(const std::string& group);

    // Locations of one kind under a label, in manifest order: the group of that name, plus entries of
    // groups already looked up that carry the label. A group that is missing or whose manifest cannot
    // be read gives an empty list and the reason in error (and on the console).
    std::vector<AssetLocation> LoadResourceLocations(const std::string& label, AssetKind kind,
                                                     std::string* error = nullptr);
    // Entries that carry every one of the labels.
    std::vector<AssetLocation> LoadResourceLocations(const std::vector<std::string>& labels, AssetKind kind,
                                                     std::string* error = nullptr);

    // Bytes still to fetch for the locations (0 for shipped groups and for what is cached).
    std::int64_t GetDownloadSize(const std::vector<AssetLocation>& locations);
    // Starts fetching what the locations need; with nothing to fetch the download is done at once.
    std::shared_ptr<const AssetDownload> DownloadDependencies(const std::vector<AssetLocation>& locations);

    // Loads every location (blocking), in order. Null when any of them cannot be loaded (a file that
    // is missing or not downloaded, a template nobody registered); the reason goes to the console.
    std::optional<std::vector<AssetPtr>> LoadAssets(const std::vector<AssetLocation>& locations);
    // Starts decoding, on worker threads, the image files of the sprites and atlases among the locations
    // that are on the device, so that loading and drawing them later does not decode in a frame.
    void PrefetchImages(const std::vector<AssetLocation>& locations);
    // The same, with image files of groups loaded already (given by path) decoded along.
    void PrefetchImages(const std::vector<AssetLocation>& locations,
                        const std::vector<std::string>& morePaths);
    // Gives loaded assets back; they leave memory once nobody else holds them.
    void Release(const std::vector<AssetPtr>& assets);
    std::size_t HeldAssetCount() const { return _held.size(); }
    // Assets still in memory (held here or elsewhere).
    std::size_t LiveAssetCount();

    // Non-empty while the last write into the cache failed (a full disk, a file where the cache folder
    // should be): the network is not to blame, and retrying the download cannot help.
    const std::string& diskProblem() const { return _diskProblem; }

    // Forgets downloaded files (of the locations, or of everything).
    void ClearCache(const std::vector<AssetLocation>& locations);
    void ClearCache();

private:
    struct Group;
    Group* Resolve(const std::string& name, std::string* error);
    Group* Find(const std::string& name);
    bool IsCached(const Group& g, const AssetLocation& l) const;
    bool HasHash(const std::string& path, const std::string& hash) const;
    std::string PathOf(const Group& g, const AssetLocation& l) const;
    void Tick();
    void Step(AssetDownload& d, double dt);
    bool MoveBytes(AssetDownload& d, AssetDownload::File& f, std::int64_t n);
    bool FinishFile(AssetDownload::File& f, std::string& error);
    void SaveIndex(const Group& g);

    AssetStoreSettings _settings;
    std::vector<std::unique_ptr<Group>> _groups;
    std::vector<std::shared_ptr<AssetDownload>> _downloads;
    std::vector<AssetPtr> _held;
    // The image record of each file while anything holds it: loading a file again (another group's
    // list, a second look-up) gives the same record, and with it the same texture.
    std::vector<std::pair<std::string, std::weak_ptr<const ImageFile>>> _images;
    std::shared_ptr<const ImageFile> Image(const std::string& path, int width, int height);
    std::vector<std::weak_ptr<const Asset>> _live;
    Application::HookId _hook = 0;
    struct Verified {
        std::string path;
        std::int64_t size = 0;
        std::filesystem::file_time_type changed;
        std::string hash;
    };
    mutable std::vector<Verified> _verified;  // files whose content hash was read
    std::string _diskProblem;
};

}  // namespace engine
