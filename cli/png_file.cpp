#include "cli/png_file.h"

#include "cli/tool_error.h"

#include <QImage>
#include <QSaveFile>

namespace quorvel {

void WritePng(const std::filesystem::path& path, const TBoardPicture& picture) {
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                       picture.Height, picture.Width * 4, QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(path.string()));
    const auto fail = [&](const QString& reason) {
        throw TToolError("Cannot write file \"" + path.string() + "\". " + reason.toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    if (!image.save(&file, "PNG")) fail(file.errorString());
    if (!file.commit()) fail(file.errorString());
}

} // namespace quorvel
