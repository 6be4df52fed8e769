#pragma once
#include <vector>

#include "framework/data/ZRepository.h"

namespace framework {

// One collection per folder, loaded in list order; the first folder that fails ends the load.
template <class TDataCollection>
class ZRepositoryMulti : public ZRepository<TDataCollection> {
public:
    using ZRepository<TDataCollection>::ZRepository;

    std::vector<std::string> GetPathList() { return OnGetPathList(); }

protected:
    virtual std::vector<std::string> OnGetPathList() = 0;

    bool OnLoad() override {
        for (const auto& path : OnGetPathList())
            if (!this->LoadDataCollection(path))
                return false;
        return true;
    }
    void OnSave() override {
        for (const auto& collection : this->_dataCollectionList)
            this->SaveDataCollection(*collection);
    }
};

}  // namespace framework
