/*
 * Walks the Ogg pages of a file and adds up what the codebooks in its Vorbis setup headers
 * declare, without decoding sound. CheckVorbisHeaders feeds the bytes to libogg, sorts the pages
 * into one HeaderStream per serial number and hands each stream's third packet to AddCodebookCost.
 * That parses book after book, since a book's start is known only once the one before has been
 * read past. All streams share one cost; going over it or over the stream limit refuses the file,
 * while malformed headers merely end their own count.
 */
#include "platform/audio/detail/VorbisHeaders.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace dm {
namespace {

// The bookkeeping of a codebook, whatever its size.
constexpr long kBookCost = 64;

// The number of bits needed to write v: 3 for 7, 4 for 8, and 0 for 0.
int ILog(long v) {
    int n = 0;
    for (; v > 0; v >>= 1) ++n;
    return n;
}

// The values per dimension of a lattice book: the largest n with n^dim <= entries.
long LatticeValues(long entries, long dim) {
    if (dim == 0) return 0;
    // Gives up at the first product above entries, so a high dimension does not let the power keep
    // growing.
    const auto fits = [&](long n) {
        long power = 1;
        for (long d = 0; d < dim; ++d)
            if ((power *= n) > entries) return false;
        return true;
    };
    // For 81 entries in 4 dimensions, 3^4 = 81 fits and 4^4 = 256 does not, so the result is 3.
    long n = 1;
    while (fits(n + 1)) ++n;
    return n;
}

// Reads past the code lengths of a book; false when they end early or are malformed.
bool SkipLengths(oggpack_buffer& b, long entries) {
    const long ordered = oggpack_read(&b, 1);
    if (ordered == 1) {
        long length = oggpack_read(&b, 5) + 1;
        // An ordered book stores, for each length in turn, how many entries have it. The count's
        // width follows the entries left: with 8 left it takes 4 bits, and after a count of 3 the
        // next takes 3 bits. The limit on length also ends a run of zero counts, which would not
        // advance i.
        for (long i = 0; i < entries; ++length) {
            const long n = oggpack_read(&b, ILog(entries - i));
            if (n < 0 || n > entries - i || length > 32) return false;
            i += n;
        }
        return true;
    }
    // An unordered book gives a 5-bit length per entry; in a sparse one a flag bit comes first,
    // and unused entries have no length. A read past the end gives -1.
    const long sparse = oggpack_read(&b, 1);
    if (ordered < 0 || sparse < 0) return false;
    for (long i = 0; i < entries; ++i) {
        const long used = sparse ? oggpack_read(&b, 1) : 1;
        if (used < 0 || (used == 1 && oggpack_read(&b, 5) < 0)) return false;
    }
    return true;
}

// Adds what the codebooks of a setup header cost, up to the first malformed one (libvorbis
// refuses that one itself, having allocated only for the books before it).
void AddCodebookCost(ogg_packet& packet, long& cost) {
    oggpack_buffer b;
    oggpack_readinit(&b, packet.packet, int(packet.bytes));
    if (oggpack_read(&b, 8) != 5) return;
    for (const char c : std::string_view("vorbis"))
        if (oggpack_read(&b, 8) != c) return;
    // At the end of the packet the read gives -1, so books is 0 and nothing is added.
    const long books = oggpack_read(&b, 8) + 1;
    for (long i = 0; i < books && cost <= kMaxVorbisCodebookCost; ++i) {
        if (oggpack_read(&b, 24) != 0x564342) return;
        const long dim = oggpack_read(&b, 16);
        const long entries = oggpack_read(&b, 24);
        if (dim < 0 || entries < 0) return;
        // 256 entries of 4 dimensions cost 64 + 256 * 5 = 1344. The budget is checked before
        // SkipLengths, whose loop runs once per entry.
        cost += kBookCost + entries * (1 + dim);
        if (cost > kMaxVorbisCodebookCost || !SkipLengths(b, entries)) return;
        const long mapType = oggpack_read(&b, 4);
        if (mapType != 1 && mapType != 2) continue;  // 0: no values; others are refused
        oggpack_read(&b, 32);  // the lattice's minimum and step
        oggpack_read(&b, 32);
        const long bits = oggpack_read(&b, 4) + 1;
        oggpack_read(&b, 1);
        // Type 1 stores one short list shared by all dimensions; type 2 stores a value for each
        // dimension of each entry.
        const long values = mapType == 1 ? LatticeValues(entries, dim) : entries * dim;
        cost += values;
        if (cost > kMaxVorbisCodebookCost) return;
        for (long left = values * bits; left > 0; left -= 1L << 20) oggpack_adv(&b, int(std::min(left, 1L << 20)));
    }
}

bool IsIdentification(const ogg_packet& packet) {
    // The length is tested first, so the comparison stays inside a short packet.
    return packet.bytes >= 7 && packet.packet[0] == 1 && std::memcmp(packet.packet + 1, "vorbis", 6) == 0;
}

// A logical stream whose three headers are still being read.
struct HeaderStream {
    explicit HeaderStream(int serial) { ogg_stream_init(&state, serial); }
    ~HeaderStream() { ogg_stream_clear(&state); }
    // The state owns buffers that the destructor clears, so a copy would free them twice.
    HeaderStream(const HeaderStream&) = delete;
    HeaderStream& operator=(const HeaderStream&) = delete;
    ogg_stream_state state;
    int packets = 0;
};

}  // namespace

bool CheckVorbisHeaders(std::span<const std::uint8_t> bytes, std::string& reason) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    struct Clear {
        ogg_sync_state& s;
        ~Clear() { ogg_sync_clear(&s); }
    } clear{sync};

    std::vector<std::unique_ptr<HeaderStream>> reading;
    int streams = 0;
    long cost = 0;
    std::size_t fed = 0;
    ogg_page page;
    while (cost <= kMaxVorbisCodebookCost) {
        const int got = ogg_sync_pageout(&sync, &page);
        if (got < 0) continue;  // bytes skipped up to the next page
        if (got == 0) {
            // libogg wants more data but all of it has been fed: the walk is over.
            if (fed == bytes.size()) break;
            const long chunk = long(std::min<std::size_t>(bytes.size() - fed, 1 << 16));
            char* to = ogg_sync_buffer(&sync, chunk);
            if (!to) break;
            std::memcpy(to, bytes.data() + fed, std::size_t(chunk));
            ogg_sync_wrote(&sync, chunk);
            fed += std::size_t(chunk);
            continue;
        }
        if (ogg_page_bos(&page)) {
            // Counts every stream begun in the file, including those already dropped from reading.
            if (++streams > kMaxVorbisStreams) {
                reason = "more than " + std::to_string(kMaxVorbisStreams) + " Ogg streams in one file";
                return false;
            }
            reading.push_back(std::make_unique<HeaderStream>(ogg_page_serialno(&page)));
        }
        const auto stream = std::find_if(reading.begin(), reading.end(), [&](const auto& s) {
            return s->state.serialno == ogg_page_serialno(&page);
        });
        // Pages of a dropped stream, such as the sound after its headers, end here.
        if (stream == reading.end()) continue;
        HeaderStream& s = **stream;
        ogg_stream_pagein(&s.state, &page);
        ogg_packet packet;
        bool done = false;
        // A header may span pages: without a whole packet the loop ends, and the stream waits in
        // reading for its next page.
        while (!done && ogg_stream_packetout(&s.state, &packet) == 1) {
            ++s.packets;
            if (s.packets == 1 && !IsIdentification(packet)) done = true;  // not a Vorbis stream
            if (s.packets == 3) {
                AddCodebookCost(packet, cost);
                done = true;
            }
        }
        // Destroys the HeaderStream, so s and packet must not be used after this.
        if (done) reading.erase(stream);
    }
    if (cost > kMaxVorbisCodebookCost) {
        reason = "the Ogg Vorbis codebooks declare more entries than a sound uses (over " +
                 std::to_string(kMaxVorbisCodebookCost) + ")";
        return false;
    }
    return true;
}

}  // namespace dm
