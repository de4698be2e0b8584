// PNG decoding of every colour type and layout a file may use, each to the premultiplied pixels it stands for.
#include "platform/display/JpegCodec.h"
#include "platform/display/ParallelDecode.h"
#include "platform/display/PngCodec.h"
#include "platform/display/ResourceError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace zarrow::platform {
namespace {

// Works bit by bit on the reflected polynomial. 0u - (c & 1) is all ones when the low bit is set
// and 0 otherwise, so the polynomial is mixed in only for a set bit, without a branch. Empty input
// gives 0, the start value inverted.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

// PNG stores its numbers with the highest byte first: 258 becomes 0, 0, 1, 2.
void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian(out, uint32_t(data.size()));
    // The length written above counts the data alone, while the CRC covers type and data, so the
    // sum starts here. An index is kept and not a pointer because the inserts may move the buffer.
    // An empty chunk still takes 12 bytes: length, type and CRC.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// One stored (uncompressed) zlib block round the filtered rows.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    // Two bytes of zlib header, then 0x01 for a stored block that is also the last, then the
    // length and its complement, low byte first. 300 bytes give 0x2C 0x01 and 0xD3 0xFE. The
    // length field has 16 bits, so raw must stay at or below 65535 bytes.
    std::vector<uint8_t> out{0x78, 0x01, 0x01, uint8_t(raw.size()), uint8_t(raw.size() >> 8), uint8_t(~raw.size()),
                             uint8_t(~raw.size() >> 8)};
    out.insert(out.end(), raw.begin(), raw.end());
    // Adler-32 of the unpacked bytes, which zlib expects after the block, high half first. A
    // single byte 1 gives a = 2 and b = 2, written as 0x00020002.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, b << 16 | a);
    return out;
}

// A picture as a file holds it: samples of `depth` bits, `channels` a pixel, packed in rows; Adam7 when interlaced.
struct Picture {
    int type, depth, width, height;
    std::vector<std::vector<uint16_t>> pixels; // each pixel's samples, rows top to bottom
    // Both are written to their chunks as they stand. palette holds three bytes an entry;
    // transparency holds one alpha per palette entry, or for grey and RGB the 16-bit samples of
    // the one colour that is clear.
    std::vector<uint8_t> palette{}, transparency{};
    bool interlaced = false;
    // The filter of each row, when not interlaced (none by default).
    std::vector<uint8_t> filters{};
};

// Filters one row of 8-bit samples against the row above (unfiltered), as an encoder does.
std::vector<uint8_t> filtered(uint8_t filter, const std::vector<uint8_t>& row, const std::vector<uint8_t>& above, size_t bpp) {
    std::vector<uint8_t> out{filter};
    for (size_t i = 0; i < row.size(); ++i) {
        // The neighbours to the left, above and above left, one whole pixel away. Those outside
        // the picture count as 0, and above is empty for the first row.
        const int a = i >= bpp ? row[i - bpp] : 0, b = above.empty() ? 0 : above[i],
                  c = i >= bpp && !above.empty() ? above[i - bpp] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        // Indexed by the filter number. The last entry takes the neighbour nearest to a + b - c,
        // ties going to a, then b. With a = 10, b = 20, c = 10, p is 20 and b is chosen.
        const int predicted[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
        // The difference wraps modulo 256: 3 predicted as 5 is stored as 254, and the decoder's
        // 254 + 5 wraps back to 3.
        out.push_back(uint8_t(row[i] - predicted[filter]));
    }
    return out;
}

// Appends one row of the columns listed in xs, which is how a whole row and the sparse rows of an
// interlace pass share this code. Rows start on a byte of their own.
void packRow(std::vector<uint8_t>& raw, const Picture& p, const std::vector<int>& xs, int y) {
    raw.push_back(0); // no filter
    uint32_t bits = 0, count = 0;
    for (int x : xs) {
        for (uint16_t sample : p.pixels[size_t(y * p.width + x)]) {
            if (p.depth == 16) {
                raw.push_back(uint8_t(sample >> 8));
                raw.push_back(uint8_t(sample));
            } else if (p.depth == 8) {
                raw.push_back(uint8_t(sample));
            } else {
                bits = bits << p.depth | sample;
                count += uint32_t(p.depth);
                // Depths of 1, 2 and 4 divide 8, so the count meets 8 exactly and a sample never
                // straddles two bytes.
                if (count == 8) {
                    raw.push_back(uint8_t(bits));
                    bits = count = 0;
                }
            }
        }
    }
    // A partly filled last byte is moved up, since the leftmost pixel belongs in the highest bits:
    // the 1-bit samples 1, 0, 1 give binary 101, shifted by 5 to 0xA0.
    if (count > 0) raw.push_back(uint8_t(bits << (8 - count)));
}

// Builds the complete file: first the raw rows, each with its filter byte, then the signature and
// the chunks round them. The picture is taken as described without checks, so pixels must hold
// width * height entries with as many samples as the type calls for.
std::vector<uint8_t> encode(const Picture& p) {
    std::vector<uint8_t> raw;
    if (!p.interlaced) {
        std::vector<int> xs;
        for (int x = 0; x < p.width; ++x) xs.push_back(x);
        std::vector<uint8_t> above;
        for (int y = 0; y < p.height; ++y) {
            std::vector<uint8_t> row;
            packRow(row, p, xs, y);
            row.erase(row.begin()); // its "no filter" byte
            // A list shorter than the picture is repeated from its start.
            const uint8_t filter = p.filters.empty() ? 0 : p.filters[size_t(y) % p.filters.size()];
            // The last argument is the distance in bytes between neighbouring pixels, 4 for 8-bit
            // RGBA and 8 for 16-bit RGBA. Depths below 8 come out as 0 for one channel, which
            // filter 0 does not use; other filters need samples of at least 8 bits.
            const auto out = filtered(filter, row, above, size_t(p.pixels[0].size()) * size_t(p.depth) / 8);
            raw.insert(raw.end(), out.begin(), out.end());
            // The unfiltered row is kept, because predictions are made from the true samples that
            // a decoder will have restored by then.
            above = row;
        }
    } else {
        // Each pass is first column, first row, column step and row step. For 3 x 3 the first pass
        // takes (0,0), the fourth (2,0), the fifth row 2 at columns 0 and 2, the sixth column 1 of
        // rows 0 and 2, and the last all of row 1: nine pixels, each once.
        constexpr std::array<std::array<int, 4>, 7> passes{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        for (const auto& [x0, y0, dx, dy] : passes) {
            std::vector<int> xs;
            for (int x = x0; x < p.width; x += dx) xs.push_back(x);
            // A pass without columns must add nothing, not even filter bytes; in a picture 3 wide
            // the second pass starts at column 4 and is skipped.
            if (xs.empty()) continue;
            for (int y = y0; y < p.height; y += dy) packRow(raw, p, xs, y);
        }
    }
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(p.width));
    putBigEndian(header, uint32_t(p.height));
    header.insert(header.end(), {uint8_t(p.depth), uint8_t(p.type), 0, 0, uint8_t(p.interlaced ? 1 : 0)});
    chunk(out, "IHDR", header);
    // The order matters: the palette comes before its transparency, and both before the image
    // data.
    if (!p.palette.empty()) chunk(out, "PLTE", p.palette);
    if (!p.transparency.empty()) chunk(out, "tRNS", p.transparency);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

std::vector<uint32_t> pixelsOf(const Bitmap& b) { return std::vector<uint32_t>(b.data(), b.data() + b.width() * b.height()); }

TEST(PngCodec, EveryColourTypeDecodesToItsPremultipliedPixels) {
    // Packed pixels: R | G << 8 | B << 16 | A << 24, premultiplied.
    const uint32_t RED = 0xff0000ff, CLEAR = 0, HALF_GREEN = 0x80008000u, WHITE = 0xffffffff, GREY = 0xff808080u;
    struct Case {
        const char* name;
        Picture picture;
        std::vector<uint32_t> expected;
    };
    // Some entries hang on single bytes. The transparency 0, 1, 0, 2, 0, 3 is the 16-bit form of
    // the colour 1, 2, 3, so that pixel turns clear. In the 16-bit case 0x00ff must become 0 and
    // 0xff00 must become 255. Full green at alpha 128 premultiplies to 128, hence HALF_GREEN.
    const std::vector<Case> cases = {
        {"RGBA, opaque, clear and translucent",
         {6, 8, 3, 1, {{255, 0, 0, 255}, {9, 9, 9, 0}, {0, 255, 0, 128}}},
         {RED, CLEAR, HALF_GREEN}},
        {"RGB with a transparent colour",
         {2, 8, 2, 1, {{255, 0, 0}, {1, 2, 3}}, {}, {0, 1, 0, 2, 0, 3}},
         {RED, CLEAR}},
        {"RGBA of 16 bits keeps the high bytes",
         {6, 16, 2, 1, {{0xffff, 0x00ff, 0, 0xffff}, {0, 0xff00, 0, 0x80ff}}},
         {RED, HALF_GREEN}},
        {"grey of 1 bit",
         {0, 1, 3, 1, {{1}, {0}, {1}}},
         {WHITE, 0xff000000u, WHITE}},
        {"grey of 8 bits with a transparent grey",
         {0, 8, 2, 1, {{128}, {7}}, {}, {0, 7}},
         {GREY, CLEAR}},
        {"grey with alpha",
         {4, 8, 2, 1, {{255, 255}, {255, 128}}},
         {WHITE, 0x80808080u}},
        {"palette of 2 bits with a translucent entry",
         {3, 2, 3, 1, {{0}, {1}, {2}}, {255, 0, 0, 0, 255, 0, 9, 9, 9}, {255, 128, 0}},
         {RED, HALF_GREEN, CLEAR}},
        {"interlaced, 3 x 3",
         {2, 8, 3, 3, {{255, 0, 0}, {255, 255, 255}, {255, 0, 0},
                       {255, 255, 255}, {128, 128, 128}, {255, 255, 255},
                       {255, 0, 0}, {255, 255, 255}, {255, 0, 0}}, {}, {}, true},
         {RED, WHITE, RED, WHITE, GREY, WHITE, RED, WHITE, RED}},
    };
    for (const Case& c : cases) {
        const Bitmap decoded = PngCodec::decode(encode(c.picture), c.name);
        EXPECT_EQ(decoded.width(), c.picture.width) << c.name;
        EXPECT_EQ(decoded.height(), c.picture.height) << c.name;
        EXPECT_EQ(pixelsOf(decoded), c.expected) << c.name;
    }
}

TEST(PngCodec, EveryRowFilterGivesBackItsRow) {
    // Rows of varied pixels, each filtered its own way; the same picture interlaced is decoded another way.
    std::vector<std::vector<uint16_t>> pixels;
    // Every third pixel is opaque and the others vary in alpha, so the expected values pass
    // through premultiply for both kinds.
    for (int i = 0; i < 5 * 6; ++i) {
        pixels.push_back({uint16_t(i * 37 % 256), uint16_t(255 - i * 11 % 256), uint16_t(i * i % 256), uint16_t(i % 3 == 0 ? 255 : i * 29 % 256)});
    }
    std::vector<uint32_t> expected;
    for (const auto& p : pixels) expected.push_back(Bitmap::premultiply(uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]));
    for (uint8_t filter = 0; filter <= 4; ++filter) {
        Picture picture{6, 8, 5, 6, pixels};
        // The tested filter falls on the first row, where nothing lies above, and on later rows
        // with neighbours on both sides. The fixed 0, 4 and 3 between them make it follow rows
        // filtered in other ways.
        picture.filters = {filter, 0, filter, 4, 3, filter};
        EXPECT_EQ(pixelsOf(PngCodec::decode(encode(picture), "filtered.png")), expected) << "filter " << int(filter);
    }
    Picture interlaced{6, 8, 5, 6, pixels};
    interlaced.interlaced = true;
    EXPECT_EQ(pixelsOf(PngCodec::decode(encode(interlaced), "interlaced.png")), expected);
    // A stream whose check sum is wrong still holds whole rows: the picture is taken as its chunks' CRCs allow.
    Picture plain{6, 8, 5, 6, pixels};
    std::vector<uint8_t> bytes = encode(plain);
    const size_t data = std::search(bytes.begin(), bytes.end(), std::begin("IDAT"), std::end("IDAT") - 1) - bytes.begin();
    const uint32_t length = uint32_t(bytes[data - 4]) << 24 | uint32_t(bytes[data - 3]) << 16 | uint32_t(bytes[data - 2]) << 8 | bytes[data - 1];
    // The chunk's data ends at data + 4 + length, and its last four bytes are the zlib sum. The
    // CRC is then computed again over type and data, so the sum inside the stream is the only
    // thing wrong.
    bytes[data + 4 + length - 1] ^= 0xff; // the sum's last byte
    const uint32_t crc = crc32(bytes.data() + data, length + 4);
    for (int k = 0; k < 4; ++k) bytes[data + 4 + length + size_t(k)] = uint8_t(crc >> (24 - 8 * k));
    EXPECT_EQ(pixelsOf(PngCodec::decode(bytes, "summed.png")), expected);
}

TEST(PngCodec, DataShortOfTheHeadersRowsIsRefused) {
    Picture picture{6, 8, 2, 2, {{1, 2, 3, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}}};
    const std::vector<uint8_t> good = encode(picture);
    ASSERT_EQ(PngCodec::decode(good, "good.png").height(), 2);
    Picture claimed = picture;
    claimed.height = 3;
    // Two more pixels make up the third row, 2 x 3 = 6.
    claimed.pixels.resize(6, {1, 2, 3, 255});
    const std::vector<uint8_t> claim = encode(claimed);
    // The signature and header of three rows, then the data of two.
    std::vector<uint8_t> shortData(claim.begin(), claim.begin() + 33);
    // 33 bytes are the signature of 8 and the IHDR chunk of 25: 12 for length, type and CRC and 13
    // of header. Both files agree on that size, so the rest of the good one can follow the other's
    // header with all CRCs intact.
    shortData.insert(shortData.end(), good.begin() + 33, good.end());
    try {
        PngCodec::decode(shortData, "short.png");
        ADD_FAILURE() << "a picture missing a row was accepted";
    } catch (const ResourceError& e) {
        EXPECT_EQ(e.source(), "short.png");
    }
}

TEST(PngCodec, PicturesDecodedSideBySideArriveWholeAndInOrder) {
    // Twelve pictures, each of its own size and colour, and a broken one among them. Every fourth is a JPEG large
    // enough for a memory mapping of its own, as a board's background is; it comes back as it decodes alone (its
    // codec is lossy).
    std::vector<Bitmap> pictures;
    std::vector<std::vector<uint8_t>> files;
    for (uint32_t i = 0; i < 12; ++i) {
        const bool large = i % 4 == 0;
        pictures.emplace_back(int32_t(large ? 320 + i : 40 + i), int32_t(large ? 240 : 30 + i % 4),
                              0xff000000u | i * 0x010305u);
        files.push_back(large ? JpegCodec::encode(pictures.back()) : PngCodec::encode(pictures.back()));
        // The expected picture becomes the one decoded alone, so the later comparison can ask for
        // exact equality.
        if (large) pictures.back() = JpegCodec::decode(files.back().data(), files.back().size(), "alone.jpg");
    }
    // 7 is not a multiple of 4, so this replaces one of the small PNG files.
    files[7] = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
    std::vector<ParallelDecode::Job> jobs;
    // Jobs hold pointers into files, so files must not grow or be moved while jobs is in use.
    for (size_t i = 0; i < files.size(); ++i) jobs.push_back({&files[i], "tile" + std::to_string(i) + ".png"});
    const auto decoder = [](const std::vector<uint8_t>& bytes, const std::string& source) {
        return ImageDecoder::decode(bytes, source);
    };
    // Results have to be the same for each thread argument, at the index of their job.
    for (unsigned threads : {1u, 4u, 0u}) {
        const auto results = ParallelDecode::decodeAll(jobs, decoder, threads);
        ASSERT_EQ(results.size(), files.size()) << threads << " threads";
        for (size_t i = 0; i < results.size(); ++i) {
            if (i == 7) {
                // The broken file's error arrives stored in its own result, and the loop goes on
                // to check that the neighbours still decoded. Rethrowing it gives access to the
                // source name the job was given.
                ASSERT_TRUE(results[i].fault) << threads << " threads";
                try {
                    std::rethrow_exception(results[i].fault);
                } catch (const ResourceError& e) {
                    EXPECT_EQ(e.source(), "tile7.png");
                }
                continue;
            }
            EXPECT_FALSE(results[i].fault) << i;
            EXPECT_EQ(results[i].picture.width(), pictures[i].width()) << i;
            EXPECT_EQ(pixelsOf(results[i].picture), pixelsOf(pictures[i])) << i << ", " << threads << " threads";
        }
    }
    EXPECT_TRUE(ParallelDecode::decodeAll({}, decoder).empty());
}

} // namespace
} // namespace zarrow::platform
