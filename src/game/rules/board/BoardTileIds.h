#pragma once
// New tile ids. Ids are only ever compared with each other, so instead of drawing GUIDs and redrawing on a
// clash, each id is a scrambled process-wide counter: it can never equal an id handed out before, and it
// fits the short-string buffer, so making and copying tiles allocates nothing for the id.
#include <string>

std::string NewBoardTileId();
