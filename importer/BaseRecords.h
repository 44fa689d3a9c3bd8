#pragma once
// The bases file's records of a rune word: every base item the socket rule
// lets carry it, named as the game shows it, in the file's order; and the
// file's text.

#include <set>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "importer/GameData.h"
#include "importer/StringTable.h"

// The records of `bases`, the bases that can carry `word` (BasesOfWord);
// `name` is the word's name as the catalogue gives it, in UTF-8. A base of
// no kind (its type lies under no category) gets no record: it goes into
// `kindless` instead.
std::vector<BaseRecord> BaseRecordsOfWord(const RuneWordRow& word, const std::string& name,
                                          const std::vector<const BaseItemData*>& bases, const GameData& data,
                                          const StringTable& strings, std::set<const BaseItemData*>* kindless);

// A warning for each base of no kind, naming it and its types.
void WarnOfKindlessBases(const std::set<const BaseItemData*>& kindless, ImportReport& report);

// The whole file: a comment header naming `sourceName`, the header line and
// the records, with CR LF line breaks.
std::string BasesFileText(const std::string& sourceName, int wordCount, const std::vector<BaseRecord>& records);
