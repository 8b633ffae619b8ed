/*
 * Reads and writes xz files through liblzma, with the packed and the plain text both held whole in
 * memory. Reading decodes through a fixed buffer into a growing string; writing encodes in a
 * single call and leaves the file itself to write_whole_file. Failures on either side are thrown
 * as std::runtime_error with the path.
 */
#include "support/compressed_files.h"

#include <lzma.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "common/file_bytes.h"

std::string read_compressed(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::string packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lzma_stream z = LZMA_STREAM_INIT;
    // UINT64_MAX sets no limit on the decoder's memory.
    if (lzma_stream_decoder(&z, UINT64_MAX, 0) != LZMA_OK) throw std::runtime_error("cannot unpack " + path.string());
    z.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
    z.avail_in = packed.size();
    std::string out;
    char buffer[1 << 16];
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        z.next_out = reinterpret_cast<std::uint8_t*>(buffer);
        z.avail_out = sizeof buffer;
        // All the input is there from the start, hence LZMA_FINISH on every call. A file cut short
        // then ends the loop with an error status, not LZMA_STREAM_END, and is refused below.
        status = lzma_code(&z, LZMA_FINISH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    lzma_end(&z);
    if (status != LZMA_STREAM_END) throw std::runtime_error(path.string() + " is not a whole xz file");
    return out;
}

void write_compressed(const std::filesystem::path& path, const std::string& text) {
    // The bound is the largest size the encoder can need for this much text; the real length comes
    // back in used, and only that part is written.
    std::string packed(lzma_stream_buffer_bound(text.size()), '\0');
    std::size_t used = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                                text.size(), reinterpret_cast<std::uint8_t*>(packed.data()), &used,
                                packed.size()) != LZMA_OK)
        throw std::runtime_error("cannot pack " + path.string());
    const std::string problem = write_whole_file(path, std::string_view(packed.data(), used));
    if (!problem.empty()) throw std::runtime_error("cannot write " + path.string() + ": " + problem);
}
