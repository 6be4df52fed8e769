#pragma once
// A loader's entry for one repository: the repository and how far its load has come.

namespace framework {

class IZRepository;

enum class ZRepositoryState { Waiting = 0, Loading = 1, Succeeded = 2, Failed = 3 };

struct ZRepositoryInfo {
    explicit ZRepositoryInfo(IZRepository* repository) : Repository(repository) {}
    IZRepository* Repository;
    ZRepositoryState State = ZRepositoryState::Waiting;
};

}  // namespace framework
