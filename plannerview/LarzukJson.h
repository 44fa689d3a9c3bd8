#pragma once
// plan --saves: the player's unsocketed bases that Larzuk's quest or the
// cube's socket recipe could make into a base for each word, as JSON (their
// texts are plannerview/LarzukTexts).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "saves/RuneWordItems.h"

nlohmann::json LarzukJson(const std::vector<LarzukMark>& marks);
