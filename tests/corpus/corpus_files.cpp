// The corpus's files: the reference of what each birth gets, the births that
// decide each line of the reading code, and how the sources stand to them.
#include <lzma.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "corpus/corpus.h"
#include "profession/notation/notation.h"

std::string corpus_file(const char* name) { return std::string(SOURCE_DIR) + "/tests/corpus/" + name; }

std::string read_compressed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::string packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&z, UINT64_MAX, 0) != LZMA_OK) throw std::runtime_error("cannot unpack " + path);
    z.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
    z.avail_in = packed.size();
    std::string out;
    char buffer[1 << 16];
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        z.next_out = reinterpret_cast<std::uint8_t*>(buffer);
        z.avail_out = sizeof buffer;
        status = lzma_code(&z, LZMA_FINISH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    lzma_end(&z);
    if (status != LZMA_STREAM_END) throw std::runtime_error(path + " is not a whole xz file");
    return out;
}

void write_compressed(const std::string& path, const std::string& text) {
    std::string packed(lzma_stream_buffer_bound(text.size()), '\0');
    std::size_t used = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                                text.size(), reinterpret_cast<std::uint8_t*>(packed.data()), &used,
                                packed.size()) != LZMA_OK)
        throw std::runtime_error("cannot pack " + path);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(packed.data(), static_cast<std::streamsize>(used));
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
}

std::string text_hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 15];
    return out;
}

// 32 bits are plenty to tell a changed line from the kept one, and keep the
// reference small: most of its lines are hashes.
std::string kept_hash(std::string_view line) { return "#" + text_hash(line).substr(0, 8); }

bool is_kept_hash(std::string_view kept) {
    return kept.size() == 9 && kept[0] == '#' &&
           std::all_of(kept.begin() + 1, kept.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

namespace {

std::string without_blanks(std::string_view line) {
    std::string out;
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != '\r') out += c;
    return out;
}

// The hashes of a source file's lines, or of the conditions of the notation
// tables ("notation").
std::unordered_set<std::string> hashes_in(const std::string& where) {
    std::unordered_set<std::string> out;
    if (where == "notation") {
        for (const notation::ListedRow& r : notation::listing()) out.insert(text_hash(without_blanks(r.condition)));
        return out;
    }
    std::ifstream in(std::string(SOURCE_DIR) + "/" + where);
    for (std::string line; std::getline(in, line);) out.insert(text_hash(without_blanks(line)));
    return out;
}

}  // namespace

std::vector<int> births_of_changed_lines() {
    const std::string deciders = read_compressed(corpus_file("deciders.txt.xz"));
    std::map<std::string, std::unordered_set<std::string>> sources;
    std::set<int> births;
    std::istringstream in(deciders);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string where, hash, numbers;
        if (!std::getline(fields, where, '\t') || !std::getline(fields, hash, '\t') || !std::getline(fields, numbers))
            throw std::runtime_error("a line of deciders.txt without its three fields: " + line);
        auto source = sources.find(where);
        if (source == sources.end()) source = sources.emplace(where, hashes_in(where)).first;
        if (source->second.count(hash)) continue;
        std::istringstream list(numbers);
        for (std::string n; std::getline(list, n, ',');) births.insert(std::stoi(n));
    }
    return {births.begin(), births.end()};
}

std::string reference_path() { return corpus_file("reference.txt.xz"); }

namespace {

BirthLines parse_lines(const std::string& text, const std::set<int>& births, const std::string& from) {
    BirthLines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a line without its key in " + from + ": " + line);
        if (!births.empty() && !births.count(std::atoi(line.c_str()))) continue;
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
    BirthLines lines = recorder.record(b);
    const std::string n = std::to_string(b.number) + " ";
    // A birth that is not checked at every run keeps a hash of each line but
    // the typed birth.
    const auto line = [&](const std::string& key, const std::string& value) {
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
    write_compressed(reference_path(), text.str());
    return reference_path();
}
