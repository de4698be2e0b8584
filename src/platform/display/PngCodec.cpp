#include "platform/display/PngCodec.h"

#include "platform/display/ResourceError.h"

#include <libdeflate.h>
#include <png.h>

#include <bit>
#include <cstdlib>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace zarrow::platform {

namespace {
const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Source {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readSource(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// libpng reports faults through a long jump; the message waits here until the jump has left libpng.
struct Fault {
    char message[160] = "";
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* fault = static_cast<Fault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message ? message : "unknown fault");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Straight RGBA bytes, as libpng writes them into a row of packed pixels, premultiplied in place while the row is
// still in the cache. Opaque pixels are already what they pack to.
void premultiplyRow(uint32_t* row, uint32_t width) {
    for (uint32_t x = 0; x < width; ++x) {
        uint32_t p;
        if constexpr (std::endian::native == std::endian::little) {
            p = row[x];
        } else {
            const auto* b = reinterpret_cast<const uint8_t*>(row + x);
            p = Bitmap::pack(b[0], b[1], b[2], b[3]);
        }
        const uint32_t a = p >> 24;
        if (a == 255) {
            row[x] = p;
            continue;
        }
        row[x] = a == 0 ? 0 : Bitmap::premultiply(a << 24 | (p & 0xff) << 16 | (p & 0xff00) | (p >> 16 & 0xff));
    }
}

// The file our pictures are, 8-bit RGBA without interlacing, read in one go: the image data inflated whole by
// libdeflate (several times faster than zlib's stream on these pictures) into the picture's own buffer, each row
// unfiltered and moved up to its place, then premultiplied once the row below no longer needs it. Nothing for any
// other file, nor for anything odd in this one (a chunk's CRC, a filter, the data's length or check sum): libpng
// then decodes it, to the same pixels, or names the fault.
std::optional<Bitmap> readCommon(const uint8_t* data, size_t size, uint32_t width, uint32_t height) {
    std::vector<uint8_t> packed;
    const uint8_t* single = nullptr;
    size_t singleSize = 0, idats = 0;
    bool ended = false, lastWasData = false, rgba = false;
    for (size_t at = 8; !ended;) {
        if (size - at < 12) return std::nullopt;
        const uint32_t length = readBigEndian(data + at);
        if (length > size - at - 12) return std::nullopt;
        const uint8_t* type = data + at + 4;
        const uint8_t* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != readBigEndian(body + length)) return std::nullopt;
        const bool isData = std::memcmp(type, "IDAT", 4) == 0;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (at != 8 || length != 13 || body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 ||
                body[12] != 0) {
                return std::nullopt;
            }
            rgba = true;
        } else if (isData) {
            if (idats > 0 && !lastWasData) return std::nullopt;
            if (idats == 0) {
                single = body;
                singleSize = length;
            } else {
                if (idats == 1) packed.assign(single, single + singleSize);
                packed.insert(packed.end(), body, body + length);
            }
            ++idats;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if ((type[0] & 0x20) == 0 && std::memcmp(type, "PLTE", 4) != 0) {
            return std::nullopt; // a critical chunk of another kind
        }
        lastWasData = isData;
        at += size_t(length) + 12;
    }
    if (!rgba || idats == 0) return std::nullopt;
    const uint8_t* stream = idats == 1 ? single : packed.data();
    const size_t streamSize = idats == 1 ? singleSize : packed.size();
    const size_t stride = size_t(width) * 4, rawSize = size_t(height) * (stride + 1);
    std::vector<uint32_t> buffer((rawSize + 3) / 4);
    auto* raw = reinterpret_cast<uint8_t*>(buffer.data());
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return std::nullopt;
    size_t used = 0, made = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(inflater, stream, streamSize, raw, rawSize, &used, &made);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || used != streamSize || made != rawSize) return std::nullopt;

    // Row y lies at y * (stride + 1) + 1 after its filter byte and goes to y * stride: always before where it lay
    // and after the row above's place, so rows move up one by one without overwriting any row still to come.
    constexpr size_t bpp = 4;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = raw + size_t(y) * (stride + 1) + 1;
        const uint8_t* up = y > 0 ? raw + size_t(y - 1) * stride : nullptr;
        switch (row[-1]) {
        case 0:
            break;
        case 1:
            for (size_t i = bpp; i < stride; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
            break;
        case 2:
            if (up) {
                for (size_t i = 0; i < stride; ++i) row[i] = uint8_t(row[i] + up[i]);
            }
            break;
        case 3:
            for (size_t i = 0; i < stride; ++i) {
                const unsigned left = i >= bpp ? row[i - bpp] : 0, above = up ? up[i] : 0;
                row[i] = uint8_t(row[i] + ((left + above) >> 1));
            }
            break;
        case 4:
            for (size_t i = 0; i < stride; ++i) {
                const int a = i >= bpp ? row[i - bpp] : 0, b = up ? up[i] : 0, c = up && i >= bpp ? up[i - bpp] : 0;
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                row[i] = uint8_t(row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
            }
            break;
        default:
            return std::nullopt;
        }
        std::memmove(raw + size_t(y) * stride, row, stride);
        if (y > 0) premultiplyRow(buffer.data() + size_t(y - 1) * width, width);
    }
    premultiplyRow(buffer.data() + size_t(height - 1) * width, width);
    return Bitmap::fromPixels(int32_t(width), int32_t(height), std::move(buffer));
}

// Decodes into a picture of the header's size: every colour type as 8-bit RGBA (16-bit samples cut to their high
// byte, palettes and grey expanded, a transparent colour turned to alpha 0). No C++ object is made between the jump
// point and libpng's calls, so the long jump skips no destructor.
bool readPicture(const uint8_t* data, size_t size, Bitmap& out, Fault& fault) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, onError, onWarning);
    if (!png) {
        std::snprintf(fault.message, sizeof fault.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(fault.message, sizeof fault.message, "out of memory");
        return false;
    }
    Source source{data, size, 0};
    const uint32_t width = uint32_t(out.width()), height = uint32_t(out.height());
    uint32_t* pixels = out.data();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readSource);
    // Every chunk's CRC is still checked; the stream's own sum over the same bytes costs a tenth of the decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != height ||
        png_get_rowbytes(png, info) != size_t(width) * 4) {
        png_error(png, "the picture does not decode to its header's size");
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < height; ++y) {
            uint32_t* row = pixels + size_t(y) * width;
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            if (pass == passes - 1) premultiplyRow(row, width);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
} // namespace

PngCodec::Size PngCodec::size(const uint8_t* data, size_t size, const std::string& source) {
    if (size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) throw ResourceError(source, "not a PNG file");
    // The header's size is checked before anything is decoded, so a forged header cannot ask for a huge picture.
    if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0) throw ResourceError(source, "truncated PNG header");
    uint32_t w = readBigEndian(data + 16), h = readBigEndian(data + 20);
    if (w == 0 || h == 0 || w > uint32_t(Bitmap::MAX_SIDE) || h > uint32_t(Bitmap::MAX_SIDE) ||
        int64_t(w) * h > Bitmap::MAX_PIXELS) {
        throw ResourceError(source, "PNG size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
    }
    return Size{int32_t(w), int32_t(h)};
}

Bitmap PngCodec::decode(const uint8_t* data, size_t size, const std::string& source) {
    const Size header = PngCodec::size(data, size, source);
    const uint32_t w = uint32_t(header.width), h = uint32_t(header.height);
    if (auto common = readCommon(data, size, w, h)) return std::move(*common);
    Bitmap picture{int32_t(w), int32_t(h)};
    Fault fault;
    if (!readPicture(data, size, picture, fault)) throw ResourceError(source, std::string("corrupt PNG data: ") + fault.message);
    return picture;
}

Bitmap PngCodec::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceError(path, "cannot open file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes, path);
}

std::vector<uint8_t> PngCodec::encode(const Bitmap& bitmap) {
    if (bitmap.empty()) throw std::invalid_argument("cannot encode an empty bitmap");
    std::vector<uint8_t> rgba = bitmap.toStraightRgba();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(bitmap.width());
    image.height = uint32_t(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    }
    out.resize(size);
    return out;
}

void PngCodec::writeFile(const Bitmap& bitmap, const std::string& path) {
    std::vector<uint8_t> bytes = encode(bitmap);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw ResourceError(path, "cannot write file");
}

} // namespace zarrow::platform
