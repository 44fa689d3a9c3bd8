#pragma once
// A hoard file: the runes a player owns, saved as text in the companion's
// --have form ("el:3,ber:1"), on one line or several; lines starting with
// '#' are comments. The planner window opens and saves it; the companion's
// "hoard --format have" writes the same line.

#include <string>

#include "planner/RuneHoard.h"

// The hoard in --have's form, runes in order, "rune:count" for each one
// owned; "" for none.
std::string FormatRuneHoard(const RuneHoard& hoard);

// The whole file: a comment line, then the hoard, with CR LF.
std::string HoardFileText(const RuneHoard& hoard);

// Reads a hoard file's bytes into `hoard` (which it empties first). False
// with "line N: ..." in `problem` for the first line it cannot read.
bool ParseHoardFile(const std::string& bytes, RuneHoard* hoard, std::string* problem);
