// Paints the program's window icon as PNG files for the desktop's icon theme:
// <folder>/<N>x<N>/apps/kretos.png for every size N given.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "profile_sketch.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kretos_make_icons <folder> <size>...\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "kretos_make_icons: bad size %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(folder + QStringLiteral("/kretos.png"));
        if (!root.mkpath(folder) || !kretos::gui::programIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "kretos_make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
