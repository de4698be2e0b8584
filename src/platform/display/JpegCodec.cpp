/*
 * Decodes and encodes JPEG through libjpeg, whose errors leave by longjmp and are turned into C++
 * exceptions at the setjmp point of each method. Both methods install the error handlers first,
 * set the jump point next and only then create the codec object, because creation can fail too.
 * Pixels pass between Bitmap and the library as straight RGBA rows. ImageDecoder picks between
 * this codec and PNG by signature.
 */
#include "platform/display/JpegCodec.h"

#include "platform/display/PngCodec.h"
#include "platform/display/ResourceError.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>

namespace zarrow::platform {

namespace {

// `base` must stay the first member: libjpeg hands back a pointer to it, which onError casts to
// the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this saves the message text while the codec
// object still exists and then jumps.
void onError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// Warnings and trace messages are dropped, neither printed nor treated as errors.
void quiet(j_common_ptr, int) {}

} // namespace

Bitmap JpegCodec::decode(const uint8_t* data, size_t size, const std::string& source) {
    if (!hasSignature(data, size)) throw ResourceError(source, "not a JPEG file");
    // Zeroed so that destroying it after a failed creation finds no memory manager to release.
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = quiet;
    // Everything that must be released after a jump lives outside this frame's automatic objects.
    std::vector<uint8_t>* rgba = new std::vector<uint8_t>();
    // Returns 0 when first passed and 1 after a jump from onError, which then releases everything
    // and throws.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete rgba;
        throw ResourceError(source, std::string("corrupt JPEG data: ") + errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // The size is checked before any pixel is decoded.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > uint32_t(Bitmap::MAX_SIDE) ||
        info.image_height > uint32_t(Bitmap::MAX_SIDE) || int64_t(info.image_width) * info.image_height > Bitmap::MAX_PIXELS) {
        const std::string size_text = std::to_string(info.image_width) + "x" + std::to_string(info.image_height);
        jpeg_destroy_decompress(&info);
        delete rgba;
        throw ResourceError(source, "JPEG size " + size_text + " is out of range");
    }
    // Must be set after the header is read, which picks a default, and before decompression
    // starts. It yields four bytes a pixel with alpha 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const uint32_t w = info.output_width, h = info.output_height;
    rgba->resize(size_t(w) * h * 4);
    // The library advances output_scanline as it delivers rows. With a width of 100, row 2 starts
    // at byte 800.
    while (info.output_scanline < h) {
        JSAMPROW row = rgba->data() + size_t(info.output_scanline) * w * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    Bitmap out = Bitmap::fromStraightRgba(rgba->data(), int32_t(w), int32_t(h));
    delete rgba;
    return out;
}

std::vector<uint8_t> JpegCodec::encode(const Bitmap& bitmap, int32_t quality) {
    if (bitmap.empty()) throw std::invalid_argument("cannot encode an empty bitmap");
    std::vector<uint8_t> rgba = bitmap.toStraightRgba();
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = quiet;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    // The library allocates the buffer with malloc and may replace it as it grows, hence the
    // pointers to both variables and the std::free below.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(bitmap.width());
    info.image_height = JDIMENSION(bitmap.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Defaults depend on in_color_space, so that comes first; they also reset the quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&info);
    // Out-of-range quality is held to the limits: 0 becomes 1 and 150 becomes 100.
    jpeg_set_quality(&info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgba.data() + size_t(info.next_scanline) * bitmap.width() * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the remaining bytes and sets the final buffer and length, so the copy has to wait
    // for it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + length);
    std::free(buffer);
    return out;
}

Bitmap ImageDecoder::decode(const std::vector<uint8_t>& bytes, const std::string& source) {
    if (JpegCodec::hasSignature(bytes.data(), bytes.size())) return JpegCodec::decode(bytes.data(), bytes.size(), source);
    // Whatever lacks the JPEG signature, empty input included, goes to the PNG decoder.
    return PngCodec::decode(bytes, source);
}

} // namespace zarrow::platform
