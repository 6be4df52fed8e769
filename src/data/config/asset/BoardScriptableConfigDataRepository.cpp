/*
 * Loads the boards named in a folder's manifest and finds them by Id. Each board's text is parsed
 * against the tile kinds, so those must be loaded first.
 */
#include "data/config/asset/BoardScriptableConfigDataRepository.h"

#include <stdexcept>

#include "data/config/board/BoardConfigJson.h"
#include "framework/data/AuthoredAssetFolder.h"

using framework::AuthoredAssetFolder;

BoardScriptableConfigDataRepository::CollectionPtr BoardScriptableConfigDataRepository::OnLoadDataCollection(
    const std::string& path) {
    auto c = std::make_shared<BoardScriptableConfigDataRepositoryCollection>();
    for (const auto& entry : AuthoredAssetFolder::ReadManifest(path, _root)) {
        if (entry.Type != kBoardType)
            continue;
        // Tested inside the loop, so a folder that lists no boards loads even without tile kinds.
        if (!_tiles)
            throw std::runtime_error("Boards cannot be read without the tile kinds");
        std::string text = AuthoredAssetFolder::ReadAsset(path, entry.Name, _root);
        std::string error;
        auto board = ReadBoardConfigData(text, *_tiles, &error);
        // One unreadable board ends the whole load; the label added to the parser's message tells
        // which asset failed.
        if (!board)
            throw std::runtime_error(AuthoredAssetFolder::AssetLabel(path, entry.Name) + ": " + error);
        c->BoardConfigDataArray.push_back(std::move(board));
    }
    return c;
}

std::shared_ptr<const BoardScriptableConfigDataObject>
BoardScriptableConfigDataRepository::GetBoardConfigData(const std::string& boardId) const {
    for (const auto& board : _dataCollection->BoardConfigDataArray)
        if (board->Id == boardId)
            return board;
    return nullptr;
}
