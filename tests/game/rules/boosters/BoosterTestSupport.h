#pragma once
// Boards, scripted generators and record descriptions for the booster tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/booster/BoosterConfigData.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"

namespace boostertest {

const BoardTileConfigDataSet& Kinds();

// A board of `columns` by `rows` plain tiles without lines: colours repeat every three cells along both
// directions, offset so that no three neighbours agree.
std::shared_ptr<BoardData> PlainBoard(int columns, int rows);

// Hands out generators that all draw from one script, and counts how many were made.
class ScriptedGenerators final : public BoardRandomGeneratorFactory {
public:
    explicit ScriptedGenerators(std::string name = "new generator") : Draws(std::move(name)) {}
    std::unique_ptr<BoardRandomSource> Create() override;

    boardtest::ScriptedRandom Draws;
    int Made = 0;
};

// A configuration record of the kind, every setting of its own zero, charged full by `count` tiles of
// `color`.
std::shared_ptr<BoosterConfigData> BoosterConfig(BoosterType type, int count = 0,
                                                 BoardTileColorType color = BoardTileColorType::Red);
// The same with the kind's own settings changed by `set`.
template <class T>
std::shared_ptr<BoosterConfigData> BoosterConfig(BoosterType type, void (*set)(T&), int count = 0) {
    auto config = BoosterConfig(type, count);
    set(dynamic_cast<T&>(*config));
    return config;
}

// "c,r c,r ...": the cells of the tiles in order.
std::string Cells(const BoardTileDataList& tiles);
// One line per affected set: "Normal: cells" or "WithOrigin: cells | origin cells", with "(shared)" when
// the origin list is the affected list itself.
std::vector<std::string> Describe(const GameplayBoosterAffectData& record);

}  // namespace boostertest
