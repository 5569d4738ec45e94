// Paints the program's window icon as PNG files for the desktop's icon theme:
// <folder>/<N>x<N>/apps/kretos.png for every size N given; with --ico FILE also as one Windows
// icon file holding every size up to 256 (the program's icon in Explorer and the Start menu).
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <vector>

#include "profile_sketch.h"

namespace {

void putLe16(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void putLe32(QByteArray& out, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// An .ico file whose images are stored as PNG, which Windows reads from Vista on.
bool writeIco(const QString& path, const std::vector<int>& sizes) {
    std::vector<QByteArray> images;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!kretos::gui::programIconImage(size).save(&buffer, "PNG")) return false;
        images.push_back(png);
    }
    QByteArray ico;
    putLe16(ico, 0); // reserved
    putLe16(ico, 1); // an icon, not a cursor
    putLe16(ico, static_cast<int>(sizes.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int side = sizes[i] >= 256 ? 0 : sizes[i]; // 0 stands for 256
        ico.append(char(side));
        ico.append(char(side));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        putLe16(ico, 1);  // colour planes
        putLe16(ico, 32); // bits per pixel
        putLe32(ico, static_cast<quint32>(images[i].size()));
        putLe32(ico, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& png : images)
        ico.append(png);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    QString icoPath;
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--ico")) {
        icoPath = QString::fromLocal8Bit(argv[2]);
        first = 3;
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: kretos_make_icons [--ico <file>] <folder> <size>...\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[first]));
    std::vector<int> icoSizes;
    for (int i = first + 1; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "kretos_make_icons: bad size %s\n", argv[i]);
            return 2;
        }
        if (size <= 256) icoSizes.push_back(size);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(folder + QStringLiteral("/kretos.png"));
        if (!root.mkpath(folder) || !kretos::gui::programIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "kretos_make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!icoPath.isEmpty() && (icoSizes.empty() || !writeIco(icoPath, icoSizes))) {
        std::fprintf(stderr, "kretos_make_icons: cannot write %s\n", qPrintable(icoPath));
        return 1;
    }
    return 0;
}
