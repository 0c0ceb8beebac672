/*
 * This file loads the Turkish Qt translation and registers Tahoma from font files after patching a
 * copy of their bytes. table finds a table through the file's directory. glyphOf maps a character
 * through a format 4 cmap subtable, and glyphData finds a glyph's bytes through loca. Each patch
 * returns its input unchanged when a table or glyph it needs is absent or too short. Patches write
 * only in place, so every offset stays valid.
 */
#include "ui/Look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

namespace Look {

bool installTranslations(QCoreApplication *app, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // Parented to the application, the translator lives as long as the application once installed.
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_tr"), dir)) {
        delete translator;
        std::fprintf(stderr, "zerkon: %s not found, standard dialogs and menus stay in English\n",
                     qPrintable(QDir(dir).filePath(QStringLiteral("qtbase_tr.qm"))));
        return false;
    }
    app->installTranslator(translator);
    return true;
}

namespace {

// Big-endian reads and writes inside a font file; out of range reads 0.
quint32 u32(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}
quint16 u16(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return quint16((p[0] << 8) | p[1]);
}
qint16 s16(const QByteArray &b, qsizetype at) { return qint16(u16(b, at)); }
void put16(QByteArray &b, qsizetype at, int v)
{
    // Callers write only inside tables or glyphs whose length they have checked.
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

struct Table {
    qsizetype offset = -1;
    qsizetype length = 0;
};

Table table(const QByteArray &f, const char *tag)
{
    // The table count is at offset 4 of the file header. The 16-byte records start at 12 and hold
    // tag, checksum, offset and length.
    const int n = u16(f, 4);
    for (int i = 0; i < n; ++i) {
        const qsizetype rec = 12 + 16 * qsizetype(i);
        if (f.mid(rec, 4) == QByteArray(tag, 4)) {
            const Table t{qsizetype(u32(f, rec + 8)), qsizetype(u32(f, rec + 12))};
            if (t.offset + t.length <= f.size())
                return t;
        }
    }
    return {};
}

// Glyph of a character through the Unicode BMP (format 4) character map; 0 when absent.
int glyphOf(const QByteArray &f, const Table &cmap, quint16 ch)
{
    const int n = u16(f, cmap.offset + 2);
    for (int i = 0; i < n; ++i) {
        const qsizetype rec = cmap.offset + 4 + 8 * qsizetype(i);
        const int platform = u16(f, rec), encoding = u16(f, rec + 2);
        if (!((platform == 3 && encoding == 1) || platform == 0))
            continue;
        const qsizetype sub = cmap.offset + u32(f, rec + 4);
        if (u16(f, sub) != 4)
            continue;
        // The stored value is twice the segment count. The four arrays follow one another, with a
        // two-byte pad after the end codes.
        const int segs = u16(f, sub + 6) / 2;
        const qsizetype ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                        ranges = deltas + 2 * segs;
        for (int s = 0; s < segs; ++s) {
            // Segments are sorted by end code. The first whose end reaches ch decides, and a ch
            // below its start is unmapped. For example, start 0x41, end 0x5A, delta 3 and range 0
            // map 0x49 to glyph 0x4C.
            if (u16(f, ends + 2 * s) < ch)
                continue;
            const quint16 start = u16(f, starts + 2 * s);
            if (start > ch)
                return 0;
            const quint16 delta = u16(f, deltas + 2 * s), range = u16(f, ranges + 2 * s);
            if (range == 0)
                return quint16(ch + delta);
            const quint16 g = u16(f, ranges + 2 * s + range + 2 * (ch - start));
            return g == 0 ? 0 : quint16(g + delta);
        }
    }
    return 0;
}

struct Glyph {
    qsizetype offset = -1;
    qsizetype length = 0;
};

Glyph glyphData(const QByteArray &f, const Table &glyf, const Table &loca, bool longOffsets, int index)
{
    // Short offsets are stored halved, hence the doubling. A glyph runs from its own offset to the
    // next glyph's offset.
    const qsizetype a = longOffsets ? u32(f, loca.offset + 4 * index) : 2 * qsizetype(u16(f, loca.offset + 2 * index));
    const qsizetype b = longOffsets ? u32(f, loca.offset + 4 * (index + 1))
                                    : 2 * qsizetype(u16(f, loca.offset + 2 * (index + 1)));
    if (b < a || glyf.offset + b > glyf.offset + glyf.length)
        return {};
    return {glyf.offset + a, b - a};
}

} // namespace

QByteArray useWindowsLineMetrics(const QByteArray &font)
{
    const Table os2 = table(font, "OS/2");
    constexpr int kUseTypoMetrics = 0x80;
    // Only the flags word at offset 62 of OS/2 changes. A font whose flag is already clear comes
    // back as the same array.
    if (os2.offset < 0 || os2.length < 64 || !(u16(font, os2.offset + 62) & kUseTypoMetrics))
        return font;
    QByteArray out = font;
    put16(out, os2.offset + 62, u16(font, os2.offset + 62) & ~kUseTypoMetrics);
    return out;
}

QByteArray strokesToEmbolden(const QByteArray &font)
{
    const Table os2 = table(font, "OS/2"), head = table(font, "head");
    if (os2.offset < 0 || os2.length < 64 || head.offset < 0 || head.length < 46)
        return font;
    constexpr int kMedium = 500, kBoldSelection = 0x20, kBoldMacStyle = 0x01;
    QByteArray out = font;
    // The bold file is registered with weight 500, with the bold bits of both the OS/2 and head
    // flags cleared.
    put16(out, os2.offset + 4, kMedium);
    put16(out, os2.offset + 62, u16(font, os2.offset + 62) & ~kBoldSelection);
    put16(out, head.offset + 44, u16(font, head.offset + 44) & ~kBoldMacStyle);
    return out;
}

QByteArray mendTahoma(const QByteArray &font)
{
    return mendDottedCapitalI(useWindowsLineMetrics(font));
}

QByteArray mendDottedCapitalI(const QByteArray &font)
{
    const Table head = table(font, "head"), loca = table(font, "loca"), glyf = table(font, "glyf"),
                cmap = table(font, "cmap");
    if (head.offset < 0 || loca.offset < 0 || glyf.offset < 0 || cmap.offset < 0)
        return font;
    // head offset 50 tells whether loca holds 32-bit offsets (1) or halved 16-bit ones.
    const bool longOffsets = s16(font, head.offset + 50) == 1;
    const int capitalI = glyphOf(font, cmap, 0x0049), dotted = glyphOf(font, cmap, 0x0130),
              dot = glyphOf(font, cmap, 0x02D9);
    if (capitalI == 0 || dotted == 0 || dot == 0)
        return font;
    const Glyph gi = glyphData(font, glyf, loca, longOffsets, capitalI);
    const Glyph gd = glyphData(font, glyf, loca, longOffsets, dotted);
    const Glyph ga = glyphData(font, glyf, loca, longOffsets, dot);
    // Only a dotted capital I drawn as outlines of its own is replaced, and
    // only when the composite fits where it stands (the glyph table keeps
    // its layout).
    constexpr qsizetype kComposite = 10 + 2 * 8;
    // The old glyph must be a simple one (a non-negative contour count) and long enough for a
    // 10-byte header and two 8-byte components.
    if (gi.length < 10 || ga.length < 10 || gd.length < kComposite || s16(font, gd.offset) < 0)
        return font;
    auto box = [&](const Glyph &g, int k) { return int(s16(font, g.offset + 2 + 2 * k)); };
    const int ixMin = box(gi, 0), iyMin = box(gi, 1), ixMax = box(gi, 2), iyMax = box(gi, 3);
    const int axMin = box(ga, 0), ayMin = box(ga, 1), axMax = box(ga, 2), ayMax = box(ga, 3);
    const int oldTop = box(gd, 3);
    // The dot centred over the letter, its top where the old glyph had it.
    const int dx = (ixMin + ixMax) / 2 - (axMin + axMax) / 2;
    const int dy = oldTop - ayMax;
    // A dot that would reach down to the letter's top would overlap it, so the font is kept
    // unchanged. For example, an old top of 1900 and a dot top of 1600 give dy 300. A dot bottom
    // of 1200 then lands at 1500, clear of a letter top of 1400.
    if (ayMin + dy <= iyMax)
        return font;

    QByteArray out = font;
    const qsizetype g = gd.offset;
    // A contour count of -1 marks the glyph as composite. The new box spans the letter and the
    // moved dot.
    put16(out, g, -1);   // composite
    put16(out, g + 2, std::min(ixMin, axMin + dx));
    put16(out, g + 4, iyMin);
    put16(out, g + 6, std::max(ixMax, axMax + dx));
    put16(out, g + 8, ayMax + dy);
    constexpr int kWords = 0x0001, kXY = 0x0002, kRound = 0x0004, kMore = 0x0020, kMetrics = 0x0200;
    put16(out, g + 10, kWords | kXY | kMore | kMetrics);
    put16(out, g + 12, capitalI);
    put16(out, g + 14, 0);
    put16(out, g + 16, 0);
    // The last component is the dot moved by dx and dy, rounded to the grid.
    put16(out, g + 18, kWords | kXY | kRound);
    put16(out, g + 20, dot);
    put16(out, g + 22, dx);
    put16(out, g + 24, dy);
    // Bytes of the old outline past the composite are zeroed. The glyph keeps its length, so loca
    // needs no change.
    for (qsizetype i = g + kComposite; i < g + gd.length; ++i)
        out[i] = 0;
    return out;
}

bool registerTahoma(const QString &folder)
{
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::hasFamily(tahoma))
        return true;
    const QString dir = folder.isEmpty() ? QStringLiteral("/usr/share/wine/fonts") : folder;
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(file)));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Both files get the line-metric and dotted-I patches; only the bold one is reweighted as
        // well. A file that cannot be opened is skipped.
        QByteArray font = mendTahoma(f.readAll());
        if (qstrcmp(file, "tahomabd.ttf") == 0)
            font = strokesToEmbolden(font);
        QFontDatabase::addApplicationFontFromData(font);
    }
    return QFontDatabase::hasFamily(tahoma);
}

} // namespace Look
