// Converts a PNG to a JPEG: png2jpg in.png out.jpg [quality]
// Build: g++ -fPIC png2jpg.cpp -o png2jpg $(pkg-config --cflags --libs Qt6Gui)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s in.png out.jpg [quality]\n", argv[0]);
        return 2;
    }
    QImage src(QString::fromLocal8Bit(argv[1]));
    if (src.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // flatten any transparency onto black
    QImage out(src.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, src);
    p.end();
    const int quality = argc > 3 ? std::atoi(argv[3]) : 82;
    if (!out.save(QString::fromLocal8Bit(argv[2]), "JPG", quality)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
