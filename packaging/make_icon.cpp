// Draws the program's icon and writes it as PNG files of the given sizes:
//   zerkon_icon OUTDIR SIZE...   ->  OUTDIR/SIZExSIZE/apps/zerkon.png
// A blue rounded square with a white spanner across it and an orange
// bolt head: drawn with paths only (no fonts), the same at every size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>

namespace {

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);   // drawn on a 256 x 256 grid

    // Background.
    QLinearGradient bg(0, 0, 0, 256);
    bg.setColorAt(0, QColor(0x1f, 0x5f, 0xa8));
    bg.setColorAt(1, QColor(0x12, 0x3a, 0x6b));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // Spanner: a bar with an open ring at each end, turned 45 degrees.
    QPainterPath spanner;
    spanner.addRoundedRect(QRectF(-18, -60, 36, 120), 14, 14);
    for (const int y : {-86, 86}) {
        QPainterPath ring;
        ring.addEllipse(QPointF(0, y), 40, 40);
        QPainterPath mouth;
        mouth.setFillRule(Qt::WindingFill);
        mouth.addRect(QRectF(-15, y < 0 ? y - 48 : y + 8, 30, 40));
        mouth.addEllipse(QPointF(0, y), 16, 16);
        spanner = spanner.united(ring).subtracted(mouth);
    }
    QTransform t;
    t.translate(128, 128);
    t.rotate(45);
    p.setBrush(Qt::white);
    p.drawPath(t.map(spanner));

    // Bolt head at the centre.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        const double a = (60.0 * i + 30.0) * 3.14159265358979 / 180.0;
        hex << QPointF(128 + 30 * std::cos(a), 128 + 30 * std::sin(a));
    }
    p.setBrush(QColor(0xf2, 0x8c, 0x28));
    p.setPen(QPen(QColor(0x12, 0x3a, 0x6b), 6));
    p.drawPolygon(hex);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x3a, 0x6b));
    p.drawEllipse(QPointF(128, 128), 10, 10);
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zerkon_icon OUTDIR SIZE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size < 8 || size > 1024)
            return 2;
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(dir) || !drawIcon(size).save(dir + QStringLiteral("/zerkon.png")))
            return 1;
    }
    return 0;
}
