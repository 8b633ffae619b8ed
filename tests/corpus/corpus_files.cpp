// The corpus's files: the reference of what each birth gets, the births that
// decide each line of the reading code, and how the sources stand to them.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "corpus/corpus.h"
#include "profession/notation/notation.h"
#include "support/compressed_files.h"

std::string corpus_file(const char* name) { return std::string(SOURCE_DIR) + "/tests/corpus/" + name; }

std::string text_hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    // Each byte is mixed in before the multiplication, the order that makes this FNV-1a. The cast
    // matters for text outside ASCII: where char is signed, a byte from 0x80 up would spread its
    // sign over the upper 56 bits of h and give another hash.
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // The digits are filled from the right, lowest four bits first, so small values keep their
    // leading zeros and the text is 16 digits long for every input. kept_hash relies on that when
    // it takes the first 8, the upper half of the number.
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 15];
    return out;
}

// 32 bits are plenty to tell a changed line from the kept one, and keep the
// reference small: most of its lines are hashes.
std::string kept_hash(std::string_view line) { return "#" + text_hash(line).substr(0, 8); }

bool is_kept_hash(std::string_view kept) {
    // One mark and eight lowercase hex digits, exactly what kept_hash writes. Capitals and other
    // lengths are refused, so a line kept whole is not mistaken for a hash.
    return kept.size() == 9 && kept[0] == '#' &&
           std::all_of(kept.begin() + 1, kept.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

namespace {

// The carriage return goes too, so a file with CRLF line ends gives the same keys as one with
// plain line feeds.
std::string without_blanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r') out += c;
    return out;
}

// isalnum is undefined for negative values other than EOF, hence the cast for bytes outside ASCII.
bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The fields whose literal is a text the line writes, not a part of what it
// decides: a rule row's texts, a case's headings, the sentence a stage puts
// into current_text.
bool is_text_field(std::string_view name) {
    // This list is part of the key: adding or removing a name changes the key of each line that
    // gives that field a literal, and deciders.txt.xz then no longer matches those lines.
    static constexpr std::string_view kFields[] = {"text", "text_woman", "text2", "heading",
                                                   "heading_alt", "solar_heading", "current_text"};
    return std::find(std::begin(kFields), std::end(kFields), name) != std::end(kFields);
}

// Whether the code ends with ".field =" of a text field: a designator or an
// assignment, not a comparison.
bool ends_with_text_field(std::string_view code) {
    const std::size_t at = code.find_last_not_of(" \t");
    if (at == std::string_view::npos || at == 0 || code[at] != '=') return false;
    // Turns down "==", "!=", "<=" and the compound assignments by the character before "=".
    // Without it, the string in a comparison such as s.current_text == "x" would drop out of the
    // key, and a change of it would go unseen.
    if (std::string_view("=!<>+-*/%&|^").find(code[at - 1]) != std::string_view::npos) return false;
    const std::size_t end = code.find_last_not_of(" \t", at - 1);
    if (end == std::string_view::npos) return false;
    // Walks back over the name. For ".text = " end stands on the last t and start stops at the
    // first, with the dot just before it. A name without a dot, such as a local variable called
    // text, does not count.
    std::size_t start = end + 1;
    while (start > 0 && is_word(code[start - 1])) --start;
    return start > 0 && start <= end && code[start - 1] == '.' && is_text_field(code.substr(start, end + 1 - start));
}

// Whether the code ends with "put<CELL," : the label a house formula puts into a
// pair's cell, which the formula file lists.
bool ends_with_label_put(std::string_view code) {
    // Read from the right: the comma, the digits of the cell, then "put<". In "put<12," at ends on
    // the 1, and open finds the "<" before it.
    std::size_t at = code.find_last_not_of(" \t");
    if (at == std::string_view::npos || at == 0 || code[at] != ',') return false;
    at = code.find_last_not_of(" \t", at - 1);
    if (at == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(code[at]))) return false;
    while (at > 0 && std::isdigit(static_cast<unsigned char>(code[at - 1]))) --at;
    const std::string_view before = code.substr(0, at);
    const std::size_t open = before.find_last_not_of(" \t");
    // The character before "put<" must not belong to a word, or "output<3," would pass as a label
    // too.
    return open != std::string_view::npos && open >= 3 && before.substr(open - 3, 4) == "put<" &&
           (open == 3 || !is_word(before[open - 4]));
}

// The kind settles what a piece adds to line_key: code counts without its blanks, a literal
// exactly as written, a text as an empty pair of quotes, and a comment not at all.
enum class Piece { Code,
                   Literal,
                   Text,
                   Comment };

// A line as the compiler reads it, in pieces: code, string and character
// literals, and comments. A literal is a Text where the line writes it (the
// literal of a text field or a label a formula puts, or one joined to such a
// literal). A line that is all
// comment, or a preprocessor line, has no pieces.
std::vector<std::pair<Piece, std::string_view>> pieces_of(std::string_view line) {
    std::vector<std::pair<Piece, std::string_view>> out;
    // On an empty or blank line find_first_not_of gives npos; the min turns it into the line's
    // length, so substr yields an empty view instead of throwing.
    const std::string_view trimmed = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
    // Lines are read one at a time and nothing is remembered between them, so a leading "*" is
    // what marks a line as the inside of a block comment.
    if (trimmed.starts_with("//") || trimmed.starts_with("*") || trimmed.starts_with("/*") || trimmed.starts_with("#"))
        return out;
    std::string code;  // the code so far, for the field a literal is given to
    std::size_t from = 0;
    // Closes the piece that runs from the last end up to this one. Empty pieces are dropped, but
    // from still moves on, so the pieces follow each other without gap or overlap.
    const auto add = [&](Piece kind, std::size_t to) {
        if (to > from) out.emplace_back(kind, line.substr(from, to - from));
        if (kind == Piece::Code) code += line.substr(from, to - from);
        from = to;
    };
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, 2, "//") == 0) {
            add(Piece::Code, i);
            add(Piece::Comment, line.size());
            break;
        }
        if (line.compare(i, 2, "/*") == 0) {
            add(Piece::Code, i);
            // A block comment left open takes the rest of the line; the next line starts afresh as
            // code.
            const std::size_t end = line.find("*/", i + 2);
            i = end == std::string_view::npos ? line.size() : end + 2;
            add(Piece::Comment, i);
            continue;
        }
        const char quote = line[i];
        if (quote != '"' && quote != '\'') {
            ++i;
            continue;
        }
        add(Piece::Code, i);
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal. That step of two can pass the end of the line, as can a literal left open,
        // hence the min that follows.
        std::size_t j = i + 1;
        while (j < line.size() && line[j] != quote) j += line[j] == '\\' ? 2 : 1;
        i = std::min(j + 1, line.size());
        // The code kept leaves literals out: a literal joined to a text follows
        // the same field.
        const bool text = quote == '"' && (ends_with_text_field(code) || ends_with_label_put(code));
        add(text ? Piece::Text : Piece::Literal, i);
    }
    add(Piece::Code, line.size());
    return out;
}

// The line with its literals and comments blanked, so that nothing in them
// reads as code.
std::string code_of(std::string_view line) {
    // Blanks take the place of what is removed, character for character, so columns stay put and
    // the code on either side of a literal does not run together.
    std::string out;
    for (const auto& [kind, text] : pieces_of(line))
        out += kind == Piece::Code ? std::string(text) : std::string(text.size(), ' ');
    return out;
}

// The end of the line counts as blank, which lets an operator that closes a line pass as a
// comparison.
bool blank_at(const std::string& code, std::size_t at) { return at >= code.size() || code[at] == ' ' || code[at] == '\t'; }

bool word_before(const std::string& code, std::size_t at) { return at > 0 && is_word(code[at - 1]); }

}  // namespace

// A condition from the tables is not cut into pieces: all of it but the blanks is hashed, so "P(3)
// < 2" and "P(3)<2" share a key.
std::string notation_key(std::string_view condition) { return text_hash(without_blanks(condition)); }

std::string line_key(std::string_view line) {
    std::string kept;
    for (const auto& [kind, text] : pieces_of(line)) {
        // A literal keeps its inner blanks, since a compared string with another blank is another
        // condition.
        if (kind == Piece::Literal) kept += text;
        // A text stands as "", however many literals it is written in.
        if (kind == Piece::Text && !kept.ends_with("\"\"")) kept += "\"\"";
        // Only code loses its blanks: "    return x == 2;" is hashed as "returnx==2;". The blank
        // between two joined texts vanishes here as well, which is why the check above still finds
        // the quotes at the end of kept.
        if (kind == Piece::Code) kept += without_blanks(text);
    }
    return text_hash(kept);
}

LineLiterals line_literals(std::string_view line) {
    LineLiterals out;
    for (const auto& [kind, text] : pieces_of(line)) {
        // Character literals are left out by the look at the first character, and a lone quote at
        // the end of a line by the length, which the cut of both quotes below needs to be at least
        // 2.
        if ((kind != Piece::Text && kind != Piece::Literal) || text.size() < 2 || text.front() != '"') continue;
        (kind == Piece::Text ? out.written : out.kept).emplace_back(text.substr(1, text.size() - 2));
    }
    return out;
}

bool is_condition_line(std::string_view line) {
    const std::string code = code_of(line);
    // The search runs on the blanked code, so a keyword inside a string or comment is not found.
    // word_before turns down a longer word that merely ends in the keyword.
    for (const char* keyword : {"if (", "while ("})
        for (std::size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1))
            if (!word_before(code, at)) return true;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (std::string_view("<>=!").find(code[i]) == std::string_view::npos) continue;
        const std::string_view rest = std::string_view(code).substr(i);
        std::size_t length = 0;
        // Spaceship, shift and stream operators are stepped over whole. The step is one less than
        // the operator's length because the loop adds the last one.
        if (rest.starts_with("<=>") || rest.starts_with("<<") || rest.starts_with(">>") || rest.starts_with("->")) {
            i += rest.starts_with("<=>") ? 2 : 1;
            continue;
        }
        if (rest.starts_with("<=") || rest.starts_with(">=") || rest.starts_with("==") || rest.starts_with("!="))
            length = 2;
        else if (code[i] == '<' || code[i] == '>')
            length = 1;
        else
            continue;
        // Blanks on both sides tell a comparison from a template bracket: in "std::vector<int> v;"
        // the ">" has a blank after it but a letter before it. The rule thus depends on the layout
        // of the sources.
        if ((i == 0 || blank_at(code, i - 1)) && blank_at(code, i + length)) return true;
        i += length - 1;
    }
    return false;
}

std::vector<std::string> reading_files(const std::string& root) {
    std::vector<std::string> out;
    std::istringstream folders(MEASURED_FOLDERS);
    for (std::string folder; std::getline(folders, folder, ',');) {
        const std::filesystem::path top = std::filesystem::path(root) / "src" / folder;
        // A folder that is not there is passed over, so a small tree with just one of the folders
        // can be read too.
        if (!std::filesystem::exists(top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                out.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no set order; sorting gives the same list on every run.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// A file that cannot be opened gives no lines. corpus_changes_in builds on this: every key kept
// for a deleted file then counts as gone.
std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<ConditionLine> condition_lines_in(const std::string& root, const std::vector<std::string>& notation) {
    std::vector<ConditionLine> out;
    for (const std::string& where : reading_files(root)) {
        const std::vector<std::string> lines = lines_of(root + "/" + where);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (is_condition_line(lines[i]))
                out.push_back({where, static_cast<int>(i + 1), lines[i], line_key(lines[i])});
    }
    for (const std::string& condition : notation)
        out.push_back({"notation", 0, condition, notation_key(condition)});
    return out;
}

std::vector<std::string> notation_conditions() {
    std::vector<std::string> out;
    for (const notation::ListedRow& r : notation::listing()) out.push_back(r.condition);
    return out;
}

}  // namespace

std::vector<ConditionLine> condition_lines() { return condition_lines_in(SOURCE_DIR, notation_conditions()); }

// Compares both ways: kept keys that no longer stand give gone and births, and condition lines
// without a kept key give unknown. The second way has to scan all the reading files, so it runs
// only when asked for.
CorpusChanges corpus_changes_in(const std::string& deciders, const std::string& root,
                                const std::vector<std::string>& notation, bool unknown) {
    // where -> hash -> its births ("-" for none), read only for a line gone.
    std::map<std::string_view, std::map<std::string_view, std::string_view>> kept;
    // The maps below hold views into deciders, so that string must stay alive and unchanged until
    // the function returns.
    const std::string_view text(deciders);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // Without a first tab, tab + 1 wraps to 0 and the second search finds nothing either, so
        // the one check of tab2 covers both.
        const std::size_t tab = line.find('\t'), tab2 = line.find('\t', tab + 1);
        if (tab2 == std::string_view::npos)
            throw std::runtime_error("a line of deciders.txt.xz without its three fields: " + std::string(line));
        kept[line.substr(0, tab)][line.substr(tab + 1, tab2 - tab - 1)] = line.substr(tab2 + 1);
    }
    CorpusChanges out;
    std::set<int> births;
    for (const auto& [where, hashes] : kept) {
        // Only the set of keys per file counts, not their places: a line moved within its file
        // still stands, while one moved to another file is gone from the first.
        std::unordered_set<std::string> standing;
        if (where == "notation")
            for (const std::string& c : notation) standing.insert(notation_key(c));
        else
            for (const std::string& line : lines_of(root + "/" + std::string(where))) standing.insert(line_key(line));
        for (const auto& [hash, numbers] : hashes) {
            if (standing.count(std::string(hash))) continue;
            // A line that no birth decides still counts as gone but adds no birth. Otherwise
            // "5,-2" adds 5 and -2, and the set merges births named by several lines and hands
            // them out in rising order.
            if (numbers != "-") {
                std::istringstream list{std::string(numbers)};
                for (std::string n; std::getline(list, n, ',');) births.insert(std::stoi(n));
            }
            ++out.gone[std::string(where)];
            ++out.gone_lines;
        }
    }
    out.births.assign(births.begin(), births.end());
    if (!unknown) return out;
    for (ConditionLine& c : condition_lines_in(root, notation)) {
        // A file without any kept line makes all its condition lines unknown, as happens with a
        // newly added source file.
        const auto file = kept.find(c.where);
        if (file == kept.end() || !file->second.count(c.key)) out.unknown.push_back(std::move(c));
    }
    return out;
}

CorpusChanges corpus_changes(bool unknown) {
    return corpus_changes_in(read_compressed(corpus_file("deciders.txt.xz")), SOURCE_DIR, notation_conditions(),
                             unknown);
}

std::string reference_path() { return corpus_file("reference.txt.xz"); }

namespace {

// An empty set of births means no filter: every line is returned. The text from the caller in from
// serves only the error message.
BirthLines parse_lines(const std::string& text, const std::set<int>& births, const std::string& from) {
    BirthLines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a line without its key in " + from + ": " + line);
        // atoi stops at the blank after the number, so the key "185 natal" gives 185. The check
        // for a colon comes first, so a malformed line throws even when its birth was not asked
        // for.
        if (!births.empty() && !births.count(std::atoi(line.c_str()))) continue;
        // Splits at the first colon, so the value may hold colons of its own. In "12 chart: asc=3"
        // the colon is at 8 and the value starts at 10; a bare "12 vedic:" gives an empty value.
        out[line.substr(0, colon)] = line.size() > colon + 2 ? line.substr(colon + 2) : "";
    }
    return out;
}

}  // namespace

BirthLines read_reference(const std::set<int>& births) {
    return parse_lines(read_compressed(reference_path()), births, reference_path());
}

std::string kept_text(const CorpusBirth& b, BirthRecorder& recorder, bool whole) {
    static const char* const kOrder[] = {"birth", "chart", "natal", "vedic", "profession", "ranking", "forecast",
                                         "days", "messages"};
    std::string text;
    // A copy of its own, because reports already written are erased from it; what is left follows
    // after the fixed order, so a report missing from kOrder is still kept.
    BirthLines lines = recorder.record(b);
    const std::string n = std::to_string(b.number) + " ";
    // A birth that is not checked at every run keeps a hash of each line but
    // the typed birth.
    const auto line = [&](const std::string& key, const std::string& value) {
        // An empty value that is hashed becomes "#cbf29ce4", so the bare "key:" form appears only
        // for lines kept whole.
        const std::string kept = whole || b.always || key == n + "birth" ? value : kept_hash(value);
        text += key + ":" + (kept.empty() ? "" : " ") + kept + "\n";
    };
    for (const char* report : kOrder) {
        const auto it = lines.find(n + report);
        if (it == lines.end()) continue;
        line(it->first, it->second);
        lines.erase(it);
    }
    for (const auto& [key, value] : lines) line(key, value);
    return text;
}

std::string rewrite_reference() {
    std::ostringstream text;
    text << "# What the rules did for each birth of the corpus, by its draw (tests/corpus/corpus.h says what\n"
            "# each line holds). Written by build/tests_corpus --rewrite; tools/corpus_review.py says in words\n"
            "# what a rewrite moved.\n";
    BirthRecorder recorder;
    for (const CorpusBirth& b : corpus_births()) text << kept_text(b, recorder);
    // Written only once every birth has been recorded, so a run that throws midway leaves the old
    // reference untouched. The heading lines start with "#" and are skipped when it is read back.
    write_compressed(reference_path(), text.str());
    return reference_path();
}

std::string review_births(const std::string& before) {
    const BirthLines was = parse_lines(before, {}, "the lines before the change");
    std::set<int> numbers;
    // The births come from the lines handed in, not from the corpus, so only those are run again,
    // each once and in rising order.
    for (const auto& [key, line] : was) numbers.insert(std::atoi(key.c_str()));
    std::string out;
    BirthRecorder recorder;
    for (const int n : numbers) {
        const CorpusBirth* b = corpus_birth(n);
        if (!b) {
            out += "birth " + std::to_string(n) + " is no longer in the corpus\n";
            continue;
        }
        // Now as the lines before were printed: through the kept text.
        const BirthLines now = parse_lines(kept_text(*b, recorder, true), {}, "the lines now");
        const std::string difference = lines_difference(lines_of_birth(was, n), now);
        if (!difference.empty()) out += typed_form(*b) + "\n" + difference;
    }
    return out;
}
