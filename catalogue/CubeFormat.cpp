#include "catalogue/CubeFormat.h"

#include <map>
#include <set>

#include "catalogue/DecimalText.h"
#include "catalogue/LetterCase.h"
#include "catalogue/RuneTables.h"
#include "catalogue/TextEncoding.h"
#include "catalogue/TextLines.h"

namespace {

// A field never breaks its record: TAB, CR and LF become blanks.
std::string Field(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

bool ParseCount(const std::string& text, int* count)
{
    int64_t value = 0;
    if (text.empty() || text[0] == '+' || text[0] == '-' ||
        !ParseWholeDecimal(text, 1, MAX_CUBE_INPUT_COUNT, &value))
        return false;
    *count = static_cast<int>(value);
    return true;
}

// The reader's state: what the lines so far gave, to check each new one.
class CubeReader {
public:
    explicit CubeReader(CubeFile& file) : m_file(file) {}

    // One record's fields; a problem (without the line) when it breaks a rule.
    std::string Read(const std::vector<std::string>& fields)
    {
        const std::string& kind = fields[0];
        if (kind == "gem")
            return ReadGem(fields);
        if (kind == "rune")
            return ReadRune(fields);
        if (kind == "gem-up")
            return ReadGemUp(fields);
        if (kind == "realm")
            return ReadRealm(fields);
        if (kind == "game")
            return ReadGame(fields);
        return "unknown record kind '" + kind + "' (gem, rune, gem-up, realm or game)";
    }

private:
    static std::string FieldCount(const std::vector<std::string>& fields, size_t wanted)
    {
        if (fields.size() == wanted)
            return {};
        return "a " + fields[0] + " record has " + std::to_string(wanted) + " fields, not " +
               std::to_string(fields.size());
    }

    std::string ReadGem(const std::vector<std::string>& fields)
    {
        if (std::string problem = FieldCount(fields, 3); !problem.empty())
            return problem;
        CubeGem gem{fields[1], fields[2]};
        if (gem.code.empty() || gem.code.size() > MAX_CUBE_ITEM_CODE)
            return "gem code '" + gem.code + "' is not 1 to " + std::to_string(MAX_CUBE_ITEM_CODE) + " characters";
        if (RuneOfItemCode(gem.code) >= 0)
            return "gem code '" + gem.code + "' is a rune's";
        const std::string key = GemNameKey(gem.name);
        if (key.empty() || gem.name.size() > MAX_CUBE_NAME_BYTES)
            return "gem '" + gem.code + "' has no name, or one of more than " + std::to_string(MAX_CUBE_NAME_BYTES) +
                   " bytes";
        if (m_gemCodes.count(gem.code))
            return "gem '" + gem.code + "' is listed twice";
        if (m_gemNames.count(key))
            return "two gems are named '" + gem.name + "'";
        if (m_file.gems.size() >= MAX_CUBE_GEMS)
            return "more than " + std::to_string(MAX_CUBE_GEMS) + " gems";
        m_gemCodes.insert(gem.code);
        m_gemNames.insert(key);
        m_file.gems.push_back(std::move(gem));
        return {};
    }

    std::string KnownGem(const std::string& code) const
    {
        return m_gemCodes.count(code) ? std::string() : "unknown gem '" + code + "' (a gem record must come first)";
    }

    std::string ReadRune(const std::vector<std::string>& fields)
    {
        if (std::string problem = FieldCount(fields, 5); !problem.empty())
            return problem;
        CubeRuneUpgrade upgrade;
        upgrade.fromRune = RuneOfItemCode(fields[1]);
        const int to = RuneOfItemCode(fields[4]);
        if (upgrade.fromRune < 0 || to < 0)
            return "'" + (upgrade.fromRune < 0 ? fields[1] : fields[4]) + "' is not a rune code (r01 to r" +
                   std::to_string(RUNE_COUNT) + ")";
        if (to != upgrade.fromRune + 1)
            return "a rune upgrade makes the rune after its own, not " + fields[4] + " from " + fields[1];
        if (!ParseCount(fields[2], &upgrade.count))
            return "count '" + fields[2] + "' is not a whole number from 1 to " + std::to_string(MAX_CUBE_INPUT_COUNT);
        upgrade.gem = fields[3];
        if (!upgrade.gem.empty()) {
            if (std::string problem = KnownGem(upgrade.gem); !problem.empty())
                return problem;
        }
        if (!m_runesSpent.insert(upgrade.fromRune).second)
            return "a second upgrade of " + fields[1];
        m_file.runeUpgrades.push_back(std::move(upgrade));
        return {};
    }

    std::string ReadGemUp(const std::vector<std::string>& fields)
    {
        if (std::string problem = FieldCount(fields, 4); !problem.empty())
            return problem;
        CubeGemUpgrade upgrade{fields[1], 0, fields[3]};
        for (const std::string* code : {&upgrade.from, &upgrade.to}) {
            if (std::string problem = KnownGem(*code); !problem.empty())
                return problem;
        }
        if (!ParseCount(fields[2], &upgrade.count))
            return "count '" + fields[2] + "' is not a whole number from 1 to " + std::to_string(MAX_CUBE_INPUT_COUNT);
        if (m_gemMadeFrom.count(upgrade.to))
            return "a second upgrade makes '" + upgrade.to + "'";
        if (m_gemSpentFor.count(upgrade.from))
            return "a second upgrade takes '" + upgrade.from + "'";
        // Following what `to` is spent for must not come back to `from`.
        for (std::string next = upgrade.to;;) {
            if (next == upgrade.from)
                return "the gem upgrades from '" + upgrade.from + "' come round to it again";
            const auto found = m_gemSpentFor.find(next);
            if (found == m_gemSpentFor.end())
                break;
            next = found->second;
        }
        m_gemMadeFrom[upgrade.to] = upgrade.from;
        m_gemSpentFor[upgrade.from] = upgrade.to;
        m_file.gemUpgrades.push_back(std::move(upgrade));
        return {};
    }

    std::string ReadRealm(const std::vector<std::string>& fields)
    {
        return ReadWordRecord(fields, "realm", "realm", m_realmWords, m_file.realms, MAX_CUBE_REALMS,
                              [](const std::string& text, CubeWordRealm& realm) -> std::string {
                                  if (!ParseWordRealmKey(text, &realm.realm))
                                      return "realm '" + text + "' is neither ladder nor non-ladder";
                                  return {};
                              });
    }

    std::string ReadGame(const std::vector<std::string>& fields)
    {
        return ReadWordRecord(fields, "game", "game mode", m_gameWords, m_file.games, MAX_CUBE_GAMES,
                              [](const std::string& text, CubeWordGame& game) -> std::string {
                                  // A word of every mode has no record: "any" would say nothing.
                                  if (!ParseGameModeKey(text, &game.game) || game.game == GameMode::Any)
                                      return "game mode '" + text + "' is neither lod nor rotw";
                                  return {};
                              });
    }

    // A record of a word and what it says of it (`said`: "realm", "game
    // mode"), read by `parse`: the word named, within its length, once in
    // the file; at most `most` records of the `kind`.
    template <typename Record, typename Parse>
    std::string ReadWordRecord(const std::vector<std::string>& fields, const std::string& kind, const std::string& said,
                               std::set<std::string>& words, std::vector<Record>& records, size_t most, Parse parse)
    {
        if (std::string problem = FieldCount(fields, 3); !problem.empty())
            return problem;
        Record record;
        record.word = fields[1];
        if (record.word.empty() || record.word.size() > MAX_CUBE_NAME_BYTES)
            return "a " + kind + " record without a word, or one of more than " + std::to_string(MAX_CUBE_NAME_BYTES) +
                   " bytes";
        if (std::string problem = parse(fields[2], record); !problem.empty())
            return problem;
        if (!words.insert(LowerCase(record.word)).second)
            return "a second " + said + " of '" + record.word + "'";
        if (records.size() >= most)
            return "more than " + std::to_string(most) + " " + kind + " records";
        records.push_back(std::move(record));
        return {};
    }

    CubeFile& m_file;
    std::set<std::string> m_gemCodes, m_gemNames, m_realmWords, m_gameWords;
    std::set<int> m_runesSpent;
    std::map<std::string, std::string> m_gemMadeFrom;  // to -> from
    std::map<std::string, std::string> m_gemSpentFor;  // from -> to
};

}  // namespace

std::string RuneItemCode(int rune)
{
    const int number = rune + 1;
    return std::string("r") + static_cast<char>('0' + number / 10) + static_cast<char>('0' + number % 10);
}

int RuneOfItemCode(const std::string& code)
{
    if (code.size() != 3 || code[0] != 'r' || code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9')
        return -1;
    const int number = (code[1] - '0') * 10 + (code[2] - '0');
    return number >= 1 && number <= RUNE_COUNT ? number - 1 : -1;
}

const char* WordRealmKey(WordRealm realm)
{
    return realm == WordRealm::LadderOnly ? "ladder" : "non-ladder";
}

bool ParseWordRealmKey(const std::string& text, WordRealm* realm)
{
    for (WordRealm candidate : {WordRealm::LadderOnly, WordRealm::NonLadderOnly}) {
        if (text == WordRealmKey(candidate)) {
            *realm = candidate;
            return true;
        }
    }
    return false;
}

std::string GemNameKey(const std::string& name)
{
    std::string key;
    bool gap = false;
    for (char c : LowerCase(name)) {
        // Every byte the writer turns into a blank is a gap here too, so
        // that a name reads back as the same gem.
        if (c == ' ' || c == '-' || c == '\t' || c == '\r' || c == '\n') {
            gap = !key.empty();
            continue;
        }
        if (gap)
            key += '-';
        gap = false;
        key += c;
    }
    return key;
}

std::string FormatCubeFile(const CubeFile& file, const std::string& source)
{
    std::string text = "# Tolvane cube file: the Horadric Cube's rune and gem upgrades and where each rune word\r\n"
                       "# can be made, written by tolvane-cli import --cube from " +
                       Field(source) + "\r\n"
                       "# The recipes are both game modes' (Lord of Destruction and Reign of the Warlock).\r\n" +
                       CUBE_FILE_MAGIC + "\r\n";
    for (const CubeGem& gem : file.gems)
        text += "gem\t" + Field(gem.code) + "\t" + Field(gem.name) + "\r\n";
    for (const CubeRuneUpgrade& upgrade : file.runeUpgrades) {
        text += "rune\t" + RuneItemCode(upgrade.fromRune) + "\t" + std::to_string(upgrade.count) + "\t" +
                Field(upgrade.gem) + "\t" + RuneItemCode(upgrade.fromRune + 1) + "\r\n";
    }
    for (const CubeGemUpgrade& upgrade : file.gemUpgrades)
        text += "gem-up\t" + Field(upgrade.from) + "\t" + std::to_string(upgrade.count) + "\t" + Field(upgrade.to) + "\r\n";
    for (const CubeWordRealm& realm : file.realms)
        text += "realm\t" + Field(realm.word) + "\t" + WordRealmKey(realm.realm) + "\r\n";
    for (const CubeWordGame& game : file.games)
        text += "game\t" + Field(game.word) + "\t" + GameModeKey(game.game) + "\r\n";
    return text;
}

CubeFile ParseCubeFile(const std::string& bytes)
{
    CubeFile file;
    CubeReader reader(file);
    bool magicSeen = false;
    TextLines lines(bytes);
    std::string line;
    std::vector<std::string> fields;
    while (lines.Next(line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(lines.Number()) + ": ";
        if (!magicSeen) {
            if (line != CUBE_FILE_MAGIC) {
                file.problems.push_back(where + "not a cube file: the first line is not 'tolvane-cube<TAB>1'");
                return file;
            }
            magicSeen = true;
            continue;
        }
        if (!IsUtf8(line)) {
            file.problems.push_back(where + NOT_UTF8_LINE);
            continue;
        }
        SplitTabs(line, fields);
        const std::string problem = reader.Read(fields);
        if (!problem.empty())
            file.problems.push_back(where + problem);
    }
    if (!magicSeen)
        file.problems.push_back("not a cube file: no line 'tolvane-cube<TAB>1'");
    return file;
}
