#pragma once
// plan --saves: the player's unsocketed bases that Larzuk's quest or the
// cube's socket recipe could make into a base for each word, and their texts.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "saves/RuneWordItems.h"

// "Monarch (shared tab 3 of Stash.d2i, after Larzuk: 4 sockets)", for the
// table, each mark after the others.
std::string LarzukText(const std::vector<LarzukMark>& marks);

// "uit larzuk 4@FILE:PLACE" or "crs cube 1-6@FILE:PLACE", ';' between, for TSV.
std::string LarzukField(const std::vector<LarzukMark>& marks);

nlohmann::json LarzukJson(const std::vector<LarzukMark>& marks);
