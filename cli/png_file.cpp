/*
 * Encodes a drawn board as PNG through Qt, entirely in memory.
 */
#include "cli/png_file.h"

#include "cli/tool_error.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace quorvel {

std::vector<unsigned char> EncodePng(const TBoardPicture& picture) {
    // QImage wraps the pixels without copying them, so `picture` must outlive it. Rows are 4 bytes
    // per pixel with no padding: width 100 means 400 bytes.
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                       picture.Height, picture.Width * 4, QImage::Format_RGB32);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw TToolError("Cannot encode the picture as PNG.");
    return {encoded.begin(), encoded.end()};
}

} // namespace quorvel
