#include "platform/display/PngCodec.h"

#include "platform/display/ResourceError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace zarrow::platform {

namespace {
const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
} // namespace

Bitmap PngCodec::decode(const uint8_t* data, size_t size, const std::string& source) {
    if (size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) throw ResourceError(source, "not a PNG file");
    // The header's size is checked before anything is decoded, so a forged header cannot ask for a huge picture.
    if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0) throw ResourceError(source, "truncated PNG header");
    uint32_t w = readBigEndian(data + 16), h = readBigEndian(data + 20);
    if (w == 0 || h == 0 || w > uint32_t(Bitmap::MAX_SIDE) || h > uint32_t(Bitmap::MAX_SIDE) ||
        int64_t(w) * h > Bitmap::MAX_PIXELS) {
        throw ResourceError(source, "PNG size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) throw ResourceError(source, std::string("cannot read PNG: ") + SDL_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_LoadPNG_RW(rw), SDL_FreeSurface);
    SDL_RWclose(rw);
    if (!loaded) throw ResourceError(source, std::string("corrupt PNG data: ") + IMG_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw ResourceError(source, std::string("cannot convert PNG pixels: ") + SDL_GetError());
    if (rgba->w != int(w) || rgba->h != int(h)) throw ResourceError(source, "PNG size does not match its header");
    std::vector<uint8_t> straight(size_t(w) * h * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    for (uint32_t y = 0; y < h; ++y) {
        std::memcpy(straight.data() + size_t(y) * w * 4, static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(w) * 4);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return Bitmap::fromStraightRgba(straight.data(), int32_t(w), int32_t(h));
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
