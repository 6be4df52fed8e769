#include "game/rules/boosters/BoosterTestSupport.h"

#include <fmt/format.h>

#include "game/rules/match/MatchTestSupport.h"

namespace boostertest {
namespace {
class Forwarding final : public BoardRandomSource {
public:
    explicit Forwarding(BoardRandomSource& to) : _to(to) {}
    int Range(int lo, int hi) override { return _to.Range(lo, hi); }

private:
    BoardRandomSource& _to;
};
}  // namespace

const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

std::shared_ptr<BoardData> PlainBoard(int columns, int rows) {
    static const char kLetters[] = "RGBYPO";
    std::vector<std::string> lines;
    for (int r = rows - 1; r >= 0; --r) {
        std::string line;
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

std::unique_ptr<BoardRandomSource> ScriptedGenerators::Create() {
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
        if (const auto* withOrigin = dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(set.get())) {
            line += " | ";
            line += withOrigin->OriginBoosterTileDataList == set->AffectedTileDataList
                        ? "(shared)"
                        : Cells(*withOrigin->OriginBoosterTileDataList);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace boostertest
