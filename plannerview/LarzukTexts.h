#pragma once
// The texts of the player's unsocketed bases that Larzuk's quest or the
// cube's socket recipe could make into a base for a word: for the
// companion's table and TSV and the planner window's list of bases.

#include <string>
#include <vector>

#include "saves/RuneWordItems.h"

// Where the way to socket a base is told.
enum class LarzukPlace {
    Table,      // the companion's: "after Larzuk: 4 sockets, or the cube: 1-4 sockets at random"
    BasesList,  // the window's: "after Larzuk: 4 sockets, or the cube: 1-4 at random"
};
// How Larzuk or the cube would socket the mark's base, worded for `place`.
std::string LarzukHowText(const LarzukMark& mark, LarzukPlace place);

// "Monarch (shared tab 3 of Stash.d2i, after Larzuk: 4 sockets)", for the
// companion's table, each mark after the others.
std::string LarzukText(const std::vector<LarzukMark>& marks);

// "uit larzuk 4@FILE:PLACE" or "crs cube 1-6@FILE:PLACE", ';' between, for TSV.
std::string LarzukField(const std::vector<LarzukMark>& marks);
