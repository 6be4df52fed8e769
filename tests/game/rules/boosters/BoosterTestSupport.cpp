/*
 * Builds what the booster tests share: a board with a fixed colour pattern, minimal booster
 * configurations, scripted generators and a text form of a booster's result. A test typically
 * makes a board, hands it to a helper, with scripted random draws where the booster needs them,
 * and compares the lines from Describe. The generators made by one ScriptedGenerators read from
 * its single script, so that object must outlive them.
 */
#include "game/rules/boosters/BoosterTestSupport.h"

#include <fmt/format.h>

#include "framework/data/EnumCodec.h"

#include "game/rules/match/MatchTestSupport.h"

namespace boostertest {
namespace {
// The caller of the factory owns the generator it gets, so this wrapper is what is handed over and
// destroyed. The script stays with the test, which can still ask whether it was used up.
class Forwarding final : public BoardRandomSource {
public:
    explicit Forwarding(BoardRandomSource& to) : _to(to) {}
    int Range(int lo, int hi) override { return _to.Range(lo, hi); }

private:
    BoardRandomSource& _to;
};
}  // namespace

const BoardTileConfigDataSet& Kinds() {
    // Built on the first call and shared by later ones, so the returned reference stays valid from
    // test to test.
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

std::shared_ptr<BoardData> PlainBoard(int columns, int rows) {
    static const char kLetters[] = "RGBYPO";
    std::vector<std::string> lines;
    // MakeBoard takes the top row first, so the lines are written from the highest row index down
    // to 0.
    for (int r = rows - 1; r >= 0; --r) {
        std::string line;
        // With eight columns, row 0 reads R G B Y P O R G and row 1 reads P O R G B Y P O, so no
        // two neighbours within these rows or between them share a colour.
        for (int c = 0; c < columns; ++c) {
            if (c)
                line += ' ';
            // Along a row the colour changes every cell and repeats after three; rows shift by one.
            line += kLetters[(c % 3 + 3 * ((r + c / 3) % 2) + r) % 6];
        }
        lines.push_back(line);
    }
    return matchtest::MakeBoard({lines.begin(), lines.end()}, Kinds());
}

// Sizes, counts and ranges of the booster itself are left at zero or empty; the caller sets the
// activation colour and count. A test that needs a real size has to supply it elsewhere.
std::shared_ptr<BoosterConfigData> BoosterConfig(BoosterType type, int count, BoardTileColorType color) {
    auto rank = std::make_shared<BoosterRankConfigData>(StarRank::Bronze, 0);
    auto activation = std::make_shared<BoosterActivationRequirementsConfigData>(color, count);
    const std::string id(framework::EnumCodec::Name(type));
    switch (type) {
        case BoosterType::Firecrackers:
            return std::make_shared<FirecrackersBoosterConfigData>(rank, id, "", "", id, 0, activation);
        case BoosterType::Duck:
            return std::make_shared<DuckBoosterConfigData>(rank, id, "", "", id, 0, activation);
        case BoosterType::ColorHaze:
            return std::make_shared<ColorHazeBoosterConfigData>(rank, id, "", "", id, 0, activation);
        case BoosterType::Bomb:
            return std::make_shared<BombBoosterConfigData>(rank, id, "", "", id, 0, 0, activation);
        case BoosterType::FantasyFour:
            return std::make_shared<FantasyFourBoosterConfigData>(rank, id, "", "", id, activation);
        case BoosterType::TNT:
            return std::make_shared<TNTBoosterConfigData>(rank, id, "", "", id, 0, 0, activation);
        case BoosterType::Storm:
            return std::make_shared<StormBoosterConfigData>(rank, id, "", "", id, 0, 0, activation);
        case BoosterType::Arsenal:
            return std::make_shared<ArsenalBoosterConfigData>(rank, id, "", "", id, MinMaxComponent{},
                                                              activation);
        case BoosterType::BuffaloRush:
            return std::make_shared<BuffaloRushBoosterConfigData>(rank, id, "", "", id, std::vector<int>{},
                                                                  activation);
        case BoosterType::Paintball:
            return std::make_shared<PaintballBoosterConfigData>(rank, id, "", "", id, MinMaxComponent{},
                                                                activation);
        case BoosterType::DiceKing:
            return std::make_shared<DiceKingBoosterConfigData>(rank, id, "", "", id, MinMaxComponent{},
                                                               activation);
        case BoosterType::Kraken:
            return std::make_shared<KrakenBoosterConfigData>(rank, id, "", "", id, activation);
    }
    // Reached for a value that no case handles. ADD_FAILURE marks the test as failed but does not
    // stop it, so the caller goes on with null.
    ADD_FAILURE() << "no configuration record for booster " << static_cast<int>(type);
    return nullptr;
}

std::unique_ptr<BoardRandomSource> ScriptedGenerators::Create() {
    // Counts generators, not draws, so a test can tell one generator used for several numbers from
    // a new one per number.
    ++Made;
    return std::make_unique<Forwarding>(Draws);
}

std::string Cells(const BoardTileDataList& tiles) {
    std::string text;
    for (const BoardTileData& tile : tiles) {
        if (!text.empty())
            text += ' ';
        text += fmt::format("{},{}", tile.IndexData.ColumnIndex, tile.IndexData.RowIndex);
    }
    return text;
}

std::vector<std::string> Describe(const GameplayBoosterAffectData& record) {
    std::vector<std::string> lines;
    for (const auto& set : record.AffectedDataList) {
        std::string line =
            std::string(ToString(set->BoosterAffectedDataType)) + ": " + Cells(*set->AffectedTileDataList);
        // Sets without an origin fail this cast and end after their cells, as in "Normal: 0,0".
        if (const auto* withOrigin = dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(set.get())) {
            line += " | ";
            // Compares the pointers, not the contents: a separate list holding the same tiles
            // would be printed cell by cell.
            line += withOrigin->OriginBoosterTileDataList == set->AffectedTileDataList
                        ? "(shared)"
                        : Cells(*withOrigin->OriginBoosterTileDataList);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace boostertest
