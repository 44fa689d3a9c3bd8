#pragma once
// The real saves of tests/fixtures/saves and the shipped save facts
// (data/d2saves.tsv) they are read with, shared by the save suites.

#include <string>

#include "saves/SaveReader.h"
#include "TestSupport.h"

// The shipped facts, read once.
const SaveFacts& ShippedSaveFacts();

// The bytes of the fixture save `name`, relative to SaveFixturesFolder().
std::string FixtureSaveBytes(const std::string& name);

// The fixture save `name` read with the shipped facts.
SaveFileHoard ReadFixtureSave(const std::string& name);
