/*
 * Loads the board tile kinds of one folder and answers lookups by colour. OnLoadDataCollection
 * walks the manifest, skips entries of other record types, parses each remaining asset with
 * ReadBoardTileConfigData and files the result in the list for its type. The getters then read
 * those lists through _dataCollection, so a collection has to be in place before they are called.
 * A tile asset that cannot be parsed aborts the whole load with an exception naming it, so a
 * partly filled collection is not returned.
 */
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"

#include <stdexcept>

#include "data/config/board/BoardConfigJson.h"
#include "framework/data/AuthoredAssetFolder.h"

using framework::AuthoredAssetFolder;

namespace {
// Scans from the front, so when two kinds in a list share a colour the earlier manifest entry
// wins. No match gives null, which ResolveSlot in the board reader turns into an error.
template <class T>
BoardTileConfigDataPtr FirstOfColor(const std::vector<std::shared_ptr<const T>>& list,
                                    BoardTileColorType color) {
    for (const auto& kind : list)
        if (kind->TileColorType == color)
            return kind;
    return nullptr;
}

// Expects a name that IsTileEntry has already accepted: the last return has no test of its own, so
// a name outside the four would come back as Thunder.
BoardTileType TypeOfManifestEntry(const std::string& type) {
    using R = BoardTileScriptableConfigDataRepository;
    if (type == R::kDefaultType)
        return BoardTileType::Default;
    if (type == R::kArrowType)
        return BoardTileType::Arrow;
    if (type == R::kBombType)
        return BoardTileType::Bomb;
    return BoardTileType::Thunder;
}

// Has to cover the same names as TypeOfManifestEntry. A further kind needs adding to both, plus a
// case in the loading switch.
bool IsTileEntry(const std::string& type) {
    using R = BoardTileScriptableConfigDataRepository;
    return type == R::kDefaultType || type == R::kArrowType || type == R::kBombType ||
           type == R::kThunderType;
}
}  // namespace

BoardTileScriptableConfigDataRepository::CollectionPtr
BoardTileScriptableConfigDataRepository::OnLoadDataCollection(const std::string& path) {
    auto c = std::make_shared<BoardTileScriptableConfigDataRepositoryCollection>();
    for (const auto& entry : AuthoredAssetFolder::ReadManifest(path, _root)) {
        if (!IsTileEntry(entry.Type))
            continue;
        std::string text = AuthoredAssetFolder::ReadAsset(path, entry.Name, _root);
        std::string error;
        // The reader returns null on failure and leaves the reason in error, which is thrown below
        // behind the asset's label so the message says which asset failed.
        auto kind = ReadBoardTileConfigData(text, &error);
        if (!kind)
            throw std::runtime_error(AuthoredAssetFolder::AssetLabel(path, entry.Name) + ": " + error);
        // The manifest and the asset each state the type, and they must agree. For example, an
        // entry listed under kBombType whose text has TileType Arrow stops the load here.
        if (kind->TileType != TypeOfManifestEntry(entry.Type))
            throw std::runtime_error(AuthoredAssetFolder::AssetLabel(path, entry.Name) + ": its TileType " +
                                     std::string(ToString(kind->TileType)) + " is not a " + entry.Type);
        // TileType also decided which class the reader created, so the static casts below match
        // the object's real type without a run-time check.
        switch (kind->TileType) {
            case BoardTileType::Default:
                c->DefaultBoardTileConfigDataList.push_back(
                    std::static_pointer_cast<const DefaultBoardTileScriptableConfigData>(kind));
                break;
            case BoardTileType::Arrow: {
                auto arrow = std::static_pointer_cast<const ArrowBoardTileScriptableConfigData>(kind);
                // Direction is settled once at load, so an arrow lookup later searches a single
                // list by colour alone.
                if (arrow->ArrowType == BoardTileArrowType::Horizontal)
                    c->HorizontalArrowBoardTileConfigDataList.push_back(arrow);
                else if (arrow->ArrowType == BoardTileArrowType::Vertical)
                    c->VerticalArrowBoardTileConfigDataList.push_back(arrow);
                break;
            }
            case BoardTileType::Bomb:
                c->BombBoardTileConfigDataList.push_back(
                    std::static_pointer_cast<const BombBoardTileScriptableConfigData>(kind));
                break;
            case BoardTileType::Thunder:
                c->ThunderBoardTileConfigDataList.push_back(
                    std::static_pointer_cast<const ThunderBoardTileScriptableConfigData>(kind));
                break;
        }
    }
    return c;
}

const std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>&
BoardTileScriptableConfigDataRepository::GetDefaultTileConfigDataList() const {
    return _dataCollection->DefaultBoardTileConfigDataList;
}

const std::vector<std::shared_ptr<const BombBoardTileScriptableConfigData>>&
BoardTileScriptableConfigDataRepository::GetBombTileConfigDataList() const {
    return _dataCollection->BombBoardTileConfigDataList;
}

const std::vector<std::shared_ptr<const ThunderBoardTileScriptableConfigData>>&
BoardTileScriptableConfigDataRepository::GetThunderTileConfigDataList() const {
    return _dataCollection->ThunderBoardTileConfigDataList;
}

// Hands out a reference into the collection, not a copy, so it must not be kept longer than that
// collection.
const std::vector<std::shared_ptr<const ArrowBoardTileScriptableConfigData>>&
BoardTileScriptableConfigDataRepository::GetArrowTileConfigDataList(BoardTileArrowType arrowType) const {
    return arrowType == BoardTileArrowType::Vertical
               ? _dataCollection->VerticalArrowBoardTileConfigDataList
               : _dataCollection->HorizontalArrowBoardTileConfigDataList;
}

BoardTileConfigDataPtr BoardTileScriptableConfigDataRepository::GetDefaultTileConfigData(
    BoardTileColorType colorType) const {
    return FirstOfColor(_dataCollection->DefaultBoardTileConfigDataList, colorType);
}

BoardTileConfigDataPtr BoardTileScriptableConfigDataRepository::GetArrowTileConfigData(
    BoardTileColorType colorType, BoardTileArrowType arrowType) const {
    return FirstOfColor(GetArrowTileConfigDataList(arrowType), colorType);
}

BoardTileConfigDataPtr BoardTileScriptableConfigDataRepository::GetBombTileConfigData(
    BoardTileColorType colorType) const {
    return FirstOfColor(_dataCollection->BombBoardTileConfigDataList, colorType);
}

BoardTileConfigDataPtr BoardTileScriptableConfigDataRepository::GetThunderTileConfigData(
    BoardTileColorType colorType) const {
    return FirstOfColor(_dataCollection->ThunderBoardTileConfigDataList, colorType);
}
