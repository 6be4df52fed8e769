#pragma once
#include "framework/data/ZRepository.h"

namespace framework {

// One collection from one folder. A concrete repository that overrides OnLoadDataCollection calls
// this one first, which makes the collection the one in use.
template <class TDataCollection>
class ZRepositorySingle : public ZRepository<TDataCollection> {
public:
    using ZRepository<TDataCollection>::ZRepository;
    using typename ZRepository<TDataCollection>::CollectionPtr;

    std::string GetPath() { return OnGetPath(); }

protected:
    // The folder, ending in "/" ("Data/User/").
    virtual std::string OnGetPath() = 0;

    bool OnLoad() override { return this->LoadDataCollection(OnGetPath()); }
    void OnSave() override { this->SaveDataCollection(*this->_dataCollection); }
    void OnLoadDataCollection(const CollectionPtr& dataCollection) override {
        this->_dataCollection = dataCollection;
    }
};

}  // namespace framework
