/*
 * Brings groups of assets onto the device and reports how far it has come. AddGroup registers the
 * groups; Init prepares them, sums up the download and launches each one. The provider's events
 * then come back here: progress events fill a byte count per main key, and a timer turns those
 * counts into progress and speed events. Once the last group is initialised, the adapter stops
 * listening to the provider and raises ReadyEvent. Groups belong in the list before Init, which
 * takes the totals, and their assets are loaded afterwards through LoadGroup or LoadAllGroups.
 */
#include "services/assets/AddressableAssetAdapter.h"

#include <fmt/format.h>

#include "data/config/Config.h"
#include "engine/core/Console.h"
#include "framework/services/ZTimerService.h"

namespace app {

AddressableAssetAdapter::AddressableAssetAdapter(engine::AssetStore* store, framework::ZTimerService* timers)
    : _provider(std::make_unique<AddressableAssetResourceProvider>(store)), _timers(timers) {
    _provider->OnAssetDownloadStartedEvent.Add(this, &AddressableAssetAdapter::OnAssetDownloadStarted);
    _provider->OnAssetDownloadProgressEvent.Add(this, &AddressableAssetAdapter::OnAssetDownloadProgress);
    _provider->OnAssetDownloadFailedEvent.Add(this, &AddressableAssetAdapter::OnAssetDownloadFailed);
    // Remembers that the three handlers are attached, so OnGroupInitialized knows to take them
    // off.
    _providerSubscribed = true;
    _lastDownloadSpeedCalculatedByte = 0;
}

AddressableAssetAdapter::~AddressableAssetAdapter() {
    // The timer comes from the timer service and may outlive the adapter, so its handlers are
    // taken off before this object goes.
    StopProgressTimer();
    // The groups unsubscribe from the provider as they go, so they go first.
    _groupList.clear();
}

void AddressableAssetAdapter::Log(const std::string& text) {
    framework::ZLogger::Log(text, framework::LoggerFactory::ADDRESSABLES_LOG, framework::LogLevel::Log);
}

// A main key is taken once; a repeated call changes nothing. Without this check a second group
// would be counted again in the totals.
void AddressableAssetAdapter::AddGroup(const std::string& mainKey) {
    if (GetGroup(mainKey))
        return;
    auto group = std::make_unique<AddressableAssetGroup>(mainKey, *_provider);
    group->OnAssetGroupInitializedEvent.Add(this, &AddressableAssetAdapter::OnGroupInitialized);
    _groupList.push_back(std::move(group));
    // Each group gets its own row, starting at 0. OnAssetDownloadProgress updates only rows that
    // exist, so a group without one would be left out of the sum.
    _mainKeyDownloadedBytesMap.emplace_back(mainKey, 0);
}

// Works in two passes: every group is initialised, and only if all succeed are they launched. One
// group that cannot be initialised therefore keeps all of them from launching.
void AddressableAssetAdapter::Init() {
    if (_timers) {
        // The timer is found by name, so one made earlier under this name is used again. Without a
        // timer service the downloads still run, but no progress or speed events are raised.
        _progressTimer = _timers->GetTimer("AddressableAssetAdapter");
        if (!_progressTimer)
            _progressTimer = _timers->CreateTimer("AddressableAssetAdapter");
    }
    std::vector<std::pair<std::string, std::string>> missing;
    // Goes on after a failure, so each group that cannot be initialised is reported with its own
    // reason.
    for (auto& group : _groupList) {
        Log("AddressableAssetAdapter: " + group->MainKey() + " Initializing...");
        std::string why;
        if (!group->Init(&why))
            missing.emplace_back(group->MainKey(), why);
    }
    if (!missing.empty()) {
        // Such a group would never come onto the device; say so rather than wait.
        for (auto& [key, why] : missing)
            Fail(key, why);
        return;
    }
    // Taken before the first launch, so that the full size is known when the first download
    // reports.
    _totalDownloadablePackageCount = GetTotalDownloadablePackageCount();
    _totalDownloadSize = GetTotalDownloadSize();
    _currentDownloadingPackageNo = 0;
    if (_totalDownloadSize > 0)
        engine::Console::Log(fmt::format("AddressableAssetAdapter: {0} bytes to download in {1} packages",
                                         _totalDownloadSize, _totalDownloadablePackageCount));
    // A launch may initialise groups (and raise the ready event) before the loop ends, so walk a copy.
    std::vector<AddressableAssetGroup*> groups;
    for (auto& group : _groupList)
        groups.push_back(group.get());
    for (AddressableAssetGroup* group : groups) {
        Log("AddressableAssetAdapter: " + group->MainKey() + " Launching...");
        group->Launch();
    }
}

// True when at least one group started a retry.
bool AddressableAssetAdapter::RetryFailedDownloads() {
    bool any = false;
    for (auto& group : _groupList)
        if (group->HasFailedDownload()) {
            engine::Console::Log("AddressableAssetAdapter: retrying the download of " + group->MainKey());
            // The call stands to the left of the or on purpose: with any first, one success would
            // short-circuit the rest and later groups would not be retried.
            any = group->RetryFailedDownloads() || any;
        }
    return any;
}

// Reports one group's failure. The timer stops only when no download is running: if two are under
// way and one fails, the other goes on being measured.
void AddressableAssetAdapter::Fail(const std::string& mainKey, const std::string& reason) {
    engine::Console::Error("AddressableAssetAdapter: " + mainKey + " cannot come onto the device: " + reason);
    // Nothing moves until a retry, which starts the timer again with its first download.
    if (_provider->RunningDownloadCount() == 0)
        StopProgressTimer();
    AssetGroupsFailedEventArgs e;
    e.MainKey = mainKey;
    e.Reason = reason;
    framework::ZExtensions::Raise(AssetGroupsFailedEvent, this, e);
}

// The group stays owned by the adapter, and an unknown key gives null. The list is searched from
// the start, which suits a small number of groups.
AddressableAssetGroup* AddressableAssetAdapter::GetGroup(const std::string& mainKey) const {
    for (auto& group : _groupList)
        if (group->MainKey() == mainKey)
            return group.get();
    return nullptr;
}

bool AddressableAssetAdapter::IsGroupInitialized(const std::string& mainKey) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    return group && group->IsInitialized();
}

bool AddressableAssetAdapter::IsGroupLoaded(const std::string& mainKey) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    return group && group->IsInitialized() && group->IsLoaded();
}

void AddressableAssetAdapter::InitGroup(const std::string& mainKey) {
    if (AddressableAssetGroup* group = GetGroup(mainKey))
        group->Init();
    else
        Log("AddressableAssetAdapter: InitGroup: Group is NULL! (MainKey: " + mainKey + ")");
}

int AddressableAssetAdapter::GetTotalDownloadablePackageCount() {
    int count = 0;
    for (auto& group : _groupList)
        count += group->GetTotalDownloadablePackageCount();
    return count;
}

std::int64_t AddressableAssetAdapter::GetTotalDownloadSize() {
    std::int64_t size = 0;
    for (auto& group : _groupList)
        size += group->GetTotalDownloadSize();
    return size;
}

// Passes the provider's event on with the adapter's own package numbers filled in, then makes sure
// that the timer runs.
void AddressableAssetAdapter::OnAssetDownloadStarted(AddressableAssetResourceProvider*,
                                                     const AssetDownloadStartedEventArgs& e) {
    AssetDownloadStartedEventArgs started;
    started.MainKey = e.MainKey;
    started.CurrentPackNo = _currentDownloadingPackageNo;
    started.TotalPackCount = _totalDownloadablePackageCount;
    framework::ZExtensions::Raise(AssetDownloadStartedEvent, this, started);
    engine::Console::Log("AddressableAssetAdapter: downloading " + e.MainKey);
    // A download that starts while the timer is working joins the measurement under way instead of
    // starting it over.
    if (_progressTimer && !_progressTimer->IsWorking()) {
        _progressTimer->StartTimer(Config::DownloadProgressCalculateTime, Config::DownloadSpeedCalculateTime,
                                   true);
        // The timer can be started again after a failure, so the flag keeps the handlers from
        // being attached twice, which would raise every event double.
        if (!_timerHandlersAdded) {
            _progressTimer->OnTick.Add(this, &AddressableAssetAdapter::OnProgressTimerTick);
            _progressTimer->OnRestart.Add(this, &AddressableAssetAdapter::OnProgressTimerRestart);
            _timerHandlersAdded = true;
        }
    }
}

void AddressableAssetAdapter::OnAssetDownloadProgress(AddressableAssetResourceProvider*,
                                                      const AssetDownloadProgressEventArgs& e) {
    for (auto& [key, bytes] : _mainKeyDownloadedBytesMap)
        if (key == e.MainKey) {
            // The event carries a running total, so it replaces the old value: reports of
            // 3,000,000 and then 5,000,000 bytes leave 5,000,000, not 8,000,000.
            bytes = e.TotalDownloadedBytes;
            return;
        }
}

// An empty reason gets a plain text, so that listeners have something to show.
void AddressableAssetAdapter::OnAssetDownloadFailed(AddressableAssetResourceProvider*,
                                                    const AssetDownloadFailedEventArgs& e) {
    Fail(e.MainKey, e.Reason.empty() ? "the download failed" : e.Reason);
}

// Adds up the latest count of every group: rows of 4,000,000 and 1,500,000 give 5,500,000.
std::int64_t AddressableAssetAdapter::DownloadedSum() const {
    std::int64_t sum = 0;
    for (auto& [key, bytes] : _mainKeyDownloadedBytesMap)
        sum += bytes;
    return sum;
}

// Raises the progress event at every tick, but writes to the console only when the sum has
// changed, so a stalled download does not fill the log.
void AddressableAssetAdapter::OnProgressTimerTick(framework::ZTimer*, float) {
    AssetDownloadProgressEventArgs progress;
    progress.TotalDownloadedBytes = DownloadedSum();
    progress.TotalDownloadSize = _totalDownloadSize;
    framework::ZExtensions::Raise(AssetDownloadProgressEvent, this, progress);
    if (progress.TotalDownloadedBytes != _lastLoggedDownloadedBytes) {
        _lastLoggedDownloadedBytes = progress.TotalDownloadedBytes;
        // With 2,500,000 of 10,000,000 bytes this prints 25%. A total of 0 prints 100%, which also
        // avoids dividing by zero.
        engine::Console::Log(
            fmt::format("AddressableAssetAdapter: downloaded {0} of {1} bytes ({2:.0f}%)",
                        progress.TotalDownloadedBytes, _totalDownloadSize,
                        _totalDownloadSize > 0
                            ? 100.0 * static_cast<double>(progress.TotalDownloadedBytes) / _totalDownloadSize
                            : 100.0));
    }
}

// Measures speed as the bytes gained since the last restart of the timer.
void AddressableAssetAdapter::OnProgressTimerRestart(framework::ZTimer*, float) {
    const std::int64_t sum = DownloadedSum();
    // If the sum has dropped, for instance because a retried group reports less than before, no
    // speed is raised and the old mark stays. Measuring resumes once the sum has reached that mark
    // again, so a negative speed is not sent.
    if (sum < _lastDownloadSpeedCalculatedByte)
        return;
    const float gained = static_cast<float>(sum - _lastDownloadSpeedCalculatedByte);
    // A fraction from 0 to 1 despite its name: a quarter of the download is logged as 0.25.
    const float percentage =
        _totalDownloadSize > 0
            ? static_cast<float>(static_cast<double>(sum) / static_cast<double>(_totalDownloadSize))
            : 0.0f;
    Log(fmt::format(
        "AddressableAssetAdapter: OnAssetDownloadProgress:\nTotalDownloadedBytes: {0} - TotalDownloadSize: "
        "{1}\nPercentage: {2}\nDownloadSpeed: {3}",
        sum, _totalDownloadSize, percentage, gained / 1000000.0f));
    AssetDownloadSpeedUpdatedEventArgs speed;
    // The log gives the gain in millions, the event gives it per unit of the configured time. From
    // 2,000,000 to 5,000,000 bytes the log shows 3; with a time of 2 the event would carry
    // 1,500,000.
    speed.DownloadByteSpeed = gained / Config::DownloadSpeedCalculateTime;
    framework::ZExtensions::Raise(AssetDownloadSpeedUpdatedEvent, this, speed);
    _lastDownloadSpeedCalculatedByte = sum;
}

// May be called repeatedly: without a timer it returns, and the handlers are removed only if they
// were attached. Clearing the flag lets the next download attach them again.
void AddressableAssetAdapter::StopProgressTimer() {
    if (!_progressTimer)
        return;
    _progressTimer->StopTimer(false);
    if (_timerHandlersAdded) {
        _progressTimer->OnTick.Remove(this, &AddressableAssetAdapter::OnProgressTimerTick);
        _progressTimer->OnRestart.Remove(this, &AddressableAssetAdapter::OnProgressTimerRestart);
        _timerHandlersAdded = false;
    }
}

// Runs once per group, since the group's event is unhooked first. The group's own event is passed
// on before the check for the last one, so listeners hear of the final group before ReadyEvent.
void AddressableAssetAdapter::OnGroupInitialized(AddressableAssetGroup* sender,
                                                 const AssetGroupInitializedEventArgs& e) {
    if (AddressableAssetGroup* group = GetGroup(e.MainKey()))
        group->OnAssetGroupInitializedEvent.Remove(this, &AddressableAssetAdapter::OnGroupInitialized);
    (void)sender;
    framework::ZExtensions::Raise(AssetGroupInitializedEvent, this, e);
    // One group that is not initialised yet is enough to end here; the last one to finish gets
    // past.
    for (auto& group : _groupList)
        if (!group->IsInitialized())
            return;
    // Keeps ReadyEvent to a single raise.
    if (_isInitialized)
        return;
    if (_providerSubscribed) {
        _provider->OnAssetDownloadStartedEvent.Remove(this, &AddressableAssetAdapter::OnAssetDownloadStarted);
        _provider->OnAssetDownloadProgressEvent.Remove(this,
                                                       &AddressableAssetAdapter::OnAssetDownloadProgress);
        _provider->OnAssetDownloadFailedEvent.Remove(this, &AddressableAssetAdapter::OnAssetDownloadFailed);
        _providerSubscribed = false;
    }
    StopProgressTimer();
    // Set before ReadyEvent goes out, with the timer already stopped, so a listener that asks the
    // adapter finds the finished state.
    _isInitialized = true;
    if (_totalDownloadSize > 0)
        engine::Console::Log(
            fmt::format("AddressableAssetAdapter: downloaded all {0} bytes", _totalDownloadSize));
    framework::ZExtensions::Raise(ReadyEvent, this, framework::ZEventArgs{});
}

// Loading needs a group that is initialised and not yet loaded. Each other case is only logged, so
// the caller gets no error back.
void AddressableAssetAdapter::LoadGroup(const std::string& mainKey) {
    AddressableAssetGroup* group = GetGroup(mainKey);
    if (!group)
        Log("AddressableAssetAdapter: LoadGroup: Group is NULL! (MainKey: " + mainKey + ")");
    else if (!group->IsInitialized())
        Log("AddressableAssetAdapter: LoadGroup: Group is not initialized! (MainKey: " + mainKey + ")");
    else if (group->IsLoaded())
        Log("AddressableAssetAdapter: LoadGroup: Group is already loaded! (MainKey: " + mainKey + ")");
    else
        group->LoadAllAssetsAsync();
}

// Picks only the groups that LoadGroup would accept and passes over the others without a log line,
// so it can be called again when some are already loaded.
void AddressableAssetAdapter::LoadAllGroups() {
    for (auto& group : _groupList)
        if (group->IsInitialized() && !group->IsLoaded()) {
            Log("AddressableAssetAdapter: " + group->MainKey() + " Loading...");
            group->LoadAllAssetsAsync();
        }
}

// The counterpart of LoadGroup: only an initialised and loaded group is released, and each refusal
// is logged with its cause.
void AddressableAssetAdapter::ReleaseGroup(const std::string& mainKey) {
    AddressableAssetGroup* group = GetGroup(mainKey);
    if (!group)
        Log("AddressableAssetAdapter: Release: Group is NULL! (MainKey: " + mainKey + ")");
    else if (!group->IsInitialized())
        Log("AddressableAssetAdapter: Release: Group is not initialized! (MainKey: " + mainKey + ")");
    else if (!group->IsLoaded())
        Log("AddressableAssetAdapter: Release: Group is not loaded! (MainKey: " + mainKey + ")");
    else
        group->ReleaseAll();
}

// Releases what is loaded and skips the rest silently. The groups stay in the list, so they can
// still be found by key.
void AddressableAssetAdapter::ReleaseAllGroups() {
    for (auto& group : _groupList)
        if (group->IsInitialized() && group->IsLoaded())
            group->ReleaseAll();
}

}  // namespace app
