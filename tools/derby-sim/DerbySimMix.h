#pragma once
// What the derby-sim bot may do besides playing each derby through: the situations of a player's game
// that a plain run never meets. Which of them a derby gets is drawn from the run's seed.
#include <string>

struct DerbySimMix {
    // Leave a derby at a drawn moment through the settings popup's leave button.
    bool leave = false;
    // Switch away from the game for a few seconds mid-race and back (the race fast-forwards).
    bool focus = false;
    // Raise the play-level popup's multiplier to x2 or x3 once the feature is open.
    bool multiplier = false;
    // Stop playing the board for a derby: time limits run out, the last chance counts, racers drop out.
    bool idle = false;
    // Enter a derby made for the run whose only (so last) round eliminates, and idle in it.
    bool lastElimination = false;
    // Enter a derby made for the run whose only round is a last-chance round raced by a full field.
    bool lastChance = false;
    // Spin the horse page's slot for carrots when the horse is too tired for the derby.
    bool refill = false;
    // Play the lobby's tutorial parts as a player would, up to the derby and multiplier introductions.
    bool lobbyTutorial = false;

    // The names accepted in a --mix list.
    static std::string Names();
    // "all", "none" or a comma list of names; false with the reason for anything else.
    static bool Parse(const std::string& text, DerbySimMix& mix, std::string& problem);
};
