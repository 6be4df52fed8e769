/*
 * Stamps out twelve final classes from one macro body, so they differ only in name and data type.
 * Each derives from the GameplayBoosterProcessor template instantiated with its own data type,
 * takes over the base's constructors and overrides two protected hooks: one for firing without a
 * tile, one for firing on a tapped tile. The hooks are only declared here, so each class needs
 * both defined in exactly one source file.
 */
#pragma once
// The twelve booster processors, one per booster kind. Each hook asks the kind's rule in BoosterHelper for
// the tiles it hits; kinds that do not aim ignore a tapped tile.
#include "game/rules/boosters/GameplayBoosterProcessor.h"

// The backslashes join the whole body into one line, so a // comment inside it would swallow
// everything after it. Both overloads are declared together because declaring only one would hide
// the other in the derived class.
#define STRIDEMIX_BOOSTER_PROCESSOR(Name, DataName)                                  \
    class Name final : public GameplayBoosterProcessor<DataName> {                   \
    public:                                                                          \
        using GameplayBoosterProcessor::GameplayBoosterProcessor;                    \
                                                                                     \
    protected:                                                                       \
        void OnProcessActivatedBooster() override;                                   \
        void OnProcessActivatedBooster(const BoardTileData& boardTileData) override; \
    };

// Each data type must already be declared at this point, and a further kind has to be added above
// the #undef.
STRIDEMIX_BOOSTER_PROCESSOR(GameplayFirecrackersBoosterProcessor, GameplayFirecrackersBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayDuckBoosterProcessor, GameplayDuckBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayColorHazeBoosterProcessor, GameplayColorHazeBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayBombBoosterProcessor, GameplayBombBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayFantasyFourBoosterProcessor, GameplayFantasyFourBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayTNTBoosterProcessor, GameplayTNTBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayStormBoosterProcessor, GameplayStormBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayArsenalBoosterProcessor, GameplayArsenalBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayBuffaloRushBoosterProcessor, GameplayBuffaloRushBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayPaintballBoosterProcessor, GameplayPaintballBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayDiceKingBoosterProcessor, GameplayDiceKingBoosterProcessorData)
STRIDEMIX_BOOSTER_PROCESSOR(GameplayKrakenBoosterProcessor, GameplayKrakenBoosterProcessorData)

#undef STRIDEMIX_BOOSTER_PROCESSOR
