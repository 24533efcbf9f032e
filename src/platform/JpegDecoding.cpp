#include "platform/JpegDecoding.h"

#include "platform/Literals.h"

#include <QColorSpace>
#include <QTransform>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace platform {
namespace {

enum class Outcome { Decoded, Damaged, OutOfMemory, Stopped };

/// libjpeg's state with the way out of it. Standard layout, with `info` first, so that libjpeg's callbacks find the
/// rest from the pointer that they are given.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf leave{};
    const DecodeWatch* watch = nullptr;
    Outcome failure = Outcome::Damaged;
};

Decoder& decoderOf(j_common_ptr info)
{
    return *reinterpret_cast<Decoder*>(info); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

[[noreturn]] void leave(Decoder& decoder, Outcome failure)
{
    decoder.failure = failure;
    std::longjmp(decoder.leave, 1); // NOLINT(cert-err52-cpp): only libjpeg's C frames lie between.
}

[[noreturn]] void failed(j_common_ptr info)
{
    leave(decoderOf(info), info->err->msg_code == JERR_OUT_OF_MEMORY ? Outcome::OutOfMemory : Outcome::Damaged);
}

/// Warnings of damage that the decoder passes over, as any picture viewer does, are not printed.
void silent(j_common_ptr /*info*/) {}

void watched(j_common_ptr info)
{
    Decoder& decoder = decoderOf(info);
    const jpeg_progress_mgr& progress = decoder.progress;
    const double pass = progress.pass_limit > 0 ? double(progress.pass_counter) / double(progress.pass_limit) : 0;
    const double done = (progress.completed_passes + pass) / std::max(progress.total_passes, 1);
    if (!(*decoder.watch)(std::clamp(done, 0.0, 1.0)))
        leave(decoder, Outcome::Stopped);
}

QImage::Format formatOf(const jpeg_decompress_struct& info)
{
    return info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

/// Adobe's CMYK, as JPEG files hold it: the inks inverted.
void cmykToRgb(const JSAMPLE* cmyk, QRgb* rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int black = cmyk[3];
        rgb[x] = qRgb(black * cmyk[0] / 255, black * cmyk[1] / 255, black * cmyk[2] / 255);
    }
}

/// Everything that may leave through `decoder.leave`. Nothing here owns memory of its own but `picture`, which is made
/// before the rows are read and is kept by the caller.
Outcome readRows(Decoder& decoder, QByteArrayView bytes, QImage& picture)
{
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.leave) != 0) // NOLINT(cert-err52-cpp)
        return decoder.failure;
    jpeg_create_decompress(&info);
    info.progress = &decoder.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    if (cmyk)
        info.out_color_space = JCS_CMYK;
    else if (info.num_components != 1)
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_calc_output_dimensions(&info);
    picture = QImage(int(info.output_width), int(info.output_height), formatOf(info));
    if (picture.isNull())
        return Outcome::OutOfMemory;
    jpeg_start_decompress(&info);
    JSAMPARRAY inks =
        cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
             : nullptr;
    while (info.output_scanline < info.output_height) {
        uchar* line = picture.scanLine(int(info.output_scanline));
        JSAMPROW row = cmyk ? inks[0] : line;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmykToRgb(inks[0], reinterpret_cast<QRgb*>(line), info.output_width);
    }
    JOCTET* profile = nullptr;
    unsigned int profileSize = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileSize)) {
        picture.setColorSpace(QColorSpace::fromIccProfile(
            QByteArray::fromRawData(reinterpret_cast<const char*>(profile), int(profileSize))));
        std::free(profile); // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocates it so.
    }
    jpeg_finish_decompress(&info);
    return Outcome::Decoded;
}

/// As Qt's readers turn a picture: mirrored first, then a quarter turn clockwise.
QImage turned(QImage picture, QImageIOHandler::Transformations turn)
{
    picture = std::move(picture).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                          turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
}

} // namespace

Result<QImage> decodeJpeg(QByteArrayView bytes, QImageIOHandler::Transformations turn, const DecodeWatch& watch)
{
    const DecodeWatch goOn = [](double) { return true; };
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = failed;
    decoder.errors.output_message = silent;
    decoder.progress.progress_monitor = watched;
    decoder.watch = watch ? &watch : &goOn;
    QImage picture;
    const Outcome outcome = readRows(decoder, bytes, picture);
    jpeg_destroy_decompress(&decoder.info);
    switch (outcome) {
    case Outcome::Decoded:
        return turned(std::move(picture), turn);
    case Outcome::Damaged:
        return Failure{u"画像データが壊れています。"_s};
    case Outcome::OutOfMemory:
        return Failure{u"メモリが足りません。"_s};
    case Outcome::Stopped:
        break;
    }
    return Failure{kStoppedDecode.toString()};
}

} // namespace platform
