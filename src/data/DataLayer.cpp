#include "data/DataLayer.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/save/RepositoryContainer.h"

namespace {
DataLayer* g_instance = nullptr;
}

DataLayer::DataLayer() {
    g_instance = this;
    RepositoryContainer::SetDataLayerPresent(true);
}

DataLayer::~DataLayer() {
    if (g_instance == this) {
        g_instance = nullptr;
        RepositoryContainer::SetDataLayerPresent(false);
    }
}

DataLayer* DataLayer::Instance() {
    return g_instance;
}

void DataLayer::OnInit() {
    // The derby configuration links authored boards, the tutorial reads the derby's themes, and the
    // player's collections link configuration records: each container loads after those it reads.
    ScriptableConfigRepositoryContainer::Instance().CreateRepositories();
    ScriptableConfigRepositoryContainer::Instance().LoadRepositories();
    ConfigRepositoryContainer::Instance().CreateRepositories();
    ConfigRepositoryContainer::Instance().LoadRepositories();
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
    framework::ZExtensions::Raise(_initializationCompleted, this, {});
}

void DataLayer::OnDeInit() {
    RepositoryContainer::Instance().DeInit();
    ConfigRepositoryContainer::Instance().DeInit();
    ScriptableConfigRepositoryContainer::Instance().DeInit();
    framework::ZExtensions::Raise(_deInitializationCompleted, this, {});
}
