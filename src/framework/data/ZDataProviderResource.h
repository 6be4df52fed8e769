#pragma once
// Reads the texts packaged with the game (read-only). A key names a text resource without its
// extension: "Data/User/Currency" is the file "Data/User/Currency.json" (or ".txt") under the
// packaged resources root.
#include <string>
#include <utility>

#include "framework/data/ZDataProvider.h"

namespace framework {

class ZDataProviderResource : public ZDataProvider {
public:
    // An empty root means the engine's packaged resources root, looked up on every read.
    explicit ZDataProviderResource(std::string root = {}) : _root(std::move(root)) {}

    // The whole text of the packaged resource at key, or none when there is no such resource.
    static bool ReadPackagedText(const std::string& root, const std::string& key, std::string& out);

protected:
    ZDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    ZDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    void OnDelete(const std::string& key) override;

private:
    std::string _root;
};

}  // namespace framework
