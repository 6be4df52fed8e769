#pragma once
// The authored boards of "Data/Config/Scriptable/Board", in manifest order. A board's layout names its
// tile kinds, which are found among the loaded tile kinds.
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "framework/data/ScriptableConfigDataRepository.h"

class BoardScriptableConfigDataRepositoryCollection
    : public framework::ScriptableConfigDataRepositoryCollection {
public:
    std::vector<std::shared_ptr<BoardScriptableConfigDataObject>> BoardConfigDataArray;
};

class BoardScriptableConfigDataRepository final
    : public framework::ScriptableConfigDataRepository<BoardScriptableConfigDataRepositoryCollection> {
public:
    static constexpr const char* kBoardType = "BoardScriptableConfigDataObject";

    // tiles must outlive the repository's loads. An empty root means the packaged resources root.
    BoardScriptableConfigDataRepository(std::string path, const IBoardTileConfigDataLookup* tiles,
                                        std::string root = {})
        : ScriptableConfigDataRepository(std::move(path)), _tiles(tiles), _root(std::move(root)) {}

    // The first board of that id (exact text), or none.
    std::shared_ptr<const BoardScriptableConfigDataObject> GetBoardConfigData(
        const std::string& boardId) const;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override;

private:
    const IBoardTileConfigDataLookup* _tiles;
    std::string _root;
};
