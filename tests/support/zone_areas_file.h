// Zone-area files written by the tests, in the layout of
// tools/make_zone_areas.mjs: small worlds of a few areas, for the reader's
// refusals and for the clock of a typed place where the shipped areas cannot
// show what is tested (a zone the system's time-zone database does not know).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/program_folder.h"

// CRC-32C bit by bit, as the tool writes it, apart from the reader's own.
inline std::uint32_t bitwise_crc32c(const std::vector<unsigned char>& bytes) {
    std::uint32_t c = 0xffffffffU;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82f63b78U : c >> 1;
    }
    return ~c;
}

// A file to be written by the tests, in the layout of tools/make_zone_areas.mjs.
struct AreasFile {
    struct Node {
        std::uint32_t kind, first, count;
    };
    struct Piece {
        std::uint16_t zone;
        std::vector<std::vector<std::pair<long long, long long>>> rings;
    };
    std::vector<std::string> zones;
    std::vector<std::uint32_t> km2;
    std::vector<Node> nodes;
    std::vector<std::uint16_t> zone_list;
    std::vector<Piece> pieces;
    // Where the bytes of the first ring's points start, once written.
    mutable std::size_t points_at = 0;

    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out;
        auto u8 = [&](unsigned v) { out.push_back(static_cast<unsigned char>(v)); };
        auto u16 = [&](unsigned v) {
            u8(v & 0xff);
            u8((v >> 8) & 0xff);
        };
        auto u32 = [&](std::uint32_t v) {
            u16(v & 0xffff);
            u16(v >> 16);
        };
        auto align = [&] {
            while (out.size() % 4) u8(0);
        };
        std::vector<unsigned char> points;
        std::vector<std::uint32_t> ring_starts;
        std::vector<std::array<long long, 4>> bounds;
        for (const Piece& p : pieces) {
            std::array<long long, 4> b{LLONG_MAX, LLONG_MAX, LLONG_MIN, LLONG_MIN};
            for (const auto& ring : p.rings) {
                ring_starts.push_back(static_cast<std::uint32_t>(points.size()));
                auto put32 = [&](long long v) {
                    for (int k = 0; k < 4; ++k) points.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * k)));
                };
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const auto [x, y] = ring[i];
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
                    if (i == 0) {
                        put32(x);
                        put32(y);
                        continue;
                    }
                    const long long dx = x - ring[i - 1].first, dy = y - ring[i - 1].second;
                    if (std::llabs(dx) < 32768 && std::llabs(dy) < 32768) {
                        for (long long d : {dx, dy})
                            for (int k = 0; k < 2; ++k) points.push_back(static_cast<unsigned char>(static_cast<std::uint16_t>(d) >> (8 * k)));
                    } else {
                        for (unsigned char c : {0x00, 0x80, 0x00, 0x00}) points.push_back(c);
                        put32(dx);
                        put32(dy);
                    }
                }
            }
            bounds.push_back(b);
        }
        ring_starts.push_back(static_cast<std::uint32_t>(points.size()));

        for (char c : std::string("VZA2")) u8(static_cast<unsigned char>(c));
        u32(100);
        u32(100000);
        for (std::size_t n : {zones.size(), nodes.size(), zone_list.size(), pieces.size(), ring_starts.size() - 1,
                              points.size()})
            u32(static_cast<std::uint32_t>(n));
        for (std::size_t z = 0; z < zones.size(); ++z) {
            u32(z < km2.size() ? km2[z] : 1000);
            u8(static_cast<unsigned>(zones[z].size()));
            for (char c : zones[z]) u8(static_cast<unsigned char>(c));
        }
        align();
        for (const Node& n : nodes) {
            u32(n.kind + 4 * n.first);
            u32(n.count);
        }
        for (std::uint16_t z : zone_list) u16(z);
        align();
        std::uint32_t first_ring = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            u16(pieces[i].zone);
            u16(0);
            for (long long b : bounds[i]) u32(static_cast<std::uint32_t>(b));
            u32(first_ring);
            u32(static_cast<std::uint32_t>(pieces[i].rings.size()));
            first_ring += static_cast<std::uint32_t>(pieces[i].rings.size());
        }
        for (std::uint32_t s : ring_starts) u32(s);
        points_at = out.size();
        out.insert(out.end(), points.begin(), points.end());
        align();
        return out;
    }
};

// The bytes with their checksum after them.
inline std::vector<unsigned char> with_checksum(std::vector<unsigned char> bytes) {
    const std::uint32_t c = bitwise_crc32c(bytes);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(c >> (8 * k)));
    return bytes;
}

// A rectangle (1e-5 degree units) in the north-east quarter of the world, sea
// elsewhere, that each of the zones holds, in their order of preference (the
// first covers the least ground): the smallest files that hold an area.
inline AreasFile square_areas(std::vector<std::string> zones = {"Europe/Test"}, long long west = 1000000,
                              long long south = 1000000, long long east = 2000000, long long north = 2000000) {
    AreasFile f;
    f.zones = std::move(zones);
    const auto count = static_cast<std::uint32_t>(f.zones.size());
    f.nodes = {{3, 1, 4}, {2, 0, count}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (std::uint16_t z = 0; z < count; ++z) {
        f.km2.push_back(100U * (z + 1U));
        f.pieces.push_back({z, {{{west, south}, {east, south}, {east, north}, {west, north}}}});
    }
    return f;
}

inline std::filesystem::path write_areas_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A program data folder whose zone areas are a test's own: the shipped files
// but zone_areas.bin copied into `folder`, where the test then writes its
// areas (a session's shipped_dir reads every shipped file from there).
inline std::filesystem::path program_folder_for_areas(const std::filesystem::path& folder) {
    return program_folder(folder, {"zone_areas.bin"});
}
