#pragma once
// A scratch folder for packaged texts and the player's folder, and an in-memory preferences store.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace datatest {

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() /
                ("stridemix-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string str() const { return _path.string(); }
    void Write(const std::string& relative, const std::string& text) const {
        auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

// Packaged resources and the player's folder in scratch folders, the store in memory.
struct DataWorld {
    ScratchFolder resources;
    ScratchFolder persistent;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    DataWorld() { engine::Paths::SetPersistentDataPath(persistent.str()); }
};

}  // namespace datatest
