#pragma once
// The authored tile kinds of "Data/Config/Scriptable/BoardTile": every kind lives in the one folder, told
// apart by the record type its manifest entry names, and is filed into the list of its kind (arrows by
// direction) in manifest order. Each lookup answers the first kind of its colour, or none.
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "framework/data/ScriptableConfigDataRepository.h"

class BoardTileScriptableConfigDataRepositoryCollection
    : public framework::ScriptableConfigDataRepositoryCollection {
public:
    std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>> DefaultBoardTileConfigDataList;
    std::vector<std::shared_ptr<const ArrowBoardTileScriptableConfigData>>
        HorizontalArrowBoardTileConfigDataList;
    std::vector<std::shared_ptr<const ArrowBoardTileScriptableConfigData>>
        VerticalArrowBoardTileConfigDataList;
    std::vector<std::shared_ptr<const BombBoardTileScriptableConfigData>> BombBoardTileConfigDataList;
    std::vector<std::shared_ptr<const ThunderBoardTileScriptableConfigData>> ThunderBoardTileConfigDataList;
};

class BoardTileScriptableConfigDataRepository final
    : public framework::ScriptableConfigDataRepository<BoardTileScriptableConfigDataRepositoryCollection>,
      public IBoardTileConfigDataLookup {
public:
    // The manifest record types of the four kinds.
    static constexpr const char* kDefaultType = "DefaultBoardTileScriptableConfigData";
    static constexpr const char* kArrowType = "ArrowBoardTileScriptableConfigData";
    static constexpr const char* kBombType = "BombBoardTileScriptableConfigData";
    static constexpr const char* kThunderType = "ThunderBoardTileScriptableConfigData";

    // An empty root means the packaged resources root.
    explicit BoardTileScriptableConfigDataRepository(std::string path, std::string root = {})
        : ScriptableConfigDataRepository(std::move(path)), _root(std::move(root)) {}

    const std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>&
    GetDefaultTileConfigDataList() const;
    const std::vector<std::shared_ptr<const BombBoardTileScriptableConfigData>>& GetBombTileConfigDataList()
        const;
    const std::vector<std::shared_ptr<const ThunderBoardTileScriptableConfigData>>&
    GetThunderTileConfigDataList() const;
    // The vertical arrows for Vertical, the horizontal ones for any other value.
    const std::vector<std::shared_ptr<const ArrowBoardTileScriptableConfigData>>& GetArrowTileConfigDataList(
        BoardTileArrowType arrowType) const;

    BoardTileConfigDataPtr GetDefaultTileConfigData(BoardTileColorType colorType) const override;
    BoardTileConfigDataPtr GetArrowTileConfigData(BoardTileColorType colorType,
                                                  BoardTileArrowType arrowType) const override;
    BoardTileConfigDataPtr GetBombTileConfigData(BoardTileColorType colorType) const override;
    BoardTileConfigDataPtr GetThunderTileConfigData(BoardTileColorType colorType) const override;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override;

private:
    std::string _root;
};
