#include "platform/pictures.h"

#include "core/colour.h"
#include "platform/colour.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quorvel {
namespace {

// A picture is designed on a grid of 16 x 16 units and drawn at any pixel size. Rectangles snap
// their edges to whole pixels and bars keep one thickness wherever they lie, so both stay sharp
// at 16 and 20 pixels; slanted and round shapes are antialiased.
struct TGrid {
    qreal K; // pixels per unit

    qreal Px(qreal u) const { return std::round(u * K); }
    // Thickness of lines `units` thick: at least one pixel, the same for every line.
    qreal Thickness(qreal units) const { return std::max<qreal>(1, std::floor(units * K + 0.49)); }
    qreal Frame() const { return Thickness(1); }

    QRectF Rect(qreal x, qreal y, qreal w, qreal h) const {
        return QRectF(QPointF(Px(x), Px(y)), QPointF(Px(x + w), Px(y + h)));
    }
    // A horizontal (w >= h) or vertical bar, one unit-rounded thickness whatever its position.
    QRectF Bar(qreal x, qreal y, qreal w, qreal h) const {
        if (w >= h) return QRectF(Px(x), Px(y), Px(x + w) - Px(x), Thickness(h));
        return QRectF(Px(x), Px(y), Thickness(w), Px(y + h) - Px(y));
    }
    QPointF P(qreal x, qreal y) const { return {x * K, y * K}; }
    QPolygonF Polygon(std::initializer_list<QPointF> units) const {
        QPolygonF polygon;
        for (const QPointF& u : units) polygon << P(u.x(), u.y());
        return polygon;
    }
};

// The same convex polygon with every edge moved inwards by d pixels.
QPolygonF Inset(const QPolygonF& convex, qreal d) {
    const int n = int(convex.size());
    qreal area = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = convex[i], b = convex[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    // With y growing downwards a positive area means clockwise on screen, where the inside lies
    // opposite to QLineF's normal.
    const qreal side = area > 0 ? -1 : 1;
    auto shifted = [&](int i) {
        QLineF edge(convex[i], convex[(i + 1) % n]);
        QLineF normal = edge.normalVector().unitVector();
        const QPointF offset = (normal.p2() - normal.p1()) * (d * side);
        return edge.translated(offset);
    };
    QPolygonF inner;
    for (int i = 0; i < n; ++i) {
        QPointF corner;
        shifted((i + n - 1) % n).intersects(shifted(i), &corner);
        inner << corner;
    }
    return inner;
}

// Outlined shapes are two fills, the outline colour under the inside colour, so that the
// outline is as sharp as the shape's edge.
QRectF FramedRect(QPainter& p, const QRectF& r, const QColor& frame, const QColor& fill,
                  qreal thickness) {
    p.fillRect(r, frame);
    const QRectF inner = r.adjusted(thickness, thickness, -thickness, -thickness);
    p.fillRect(inner, fill);
    return inner;
}

void FramedEllipse(QPainter& p, const QRectF& r, const QColor& frame, const QColor& fill,
                   qreal thickness) {
    p.setBrush(frame);
    p.drawEllipse(r);
    p.setBrush(fill);
    p.drawEllipse(r.adjusted(thickness, thickness, -thickness, -thickness));
}

void FramedPolygon(QPainter& p, const QPolygonF& outer, const QColor& frame, const QColor& fill,
                   qreal thickness) {
    p.setBrush(frame);
    p.drawPolygon(outer);
    p.setBrush(fill);
    p.drawPolygon(Inset(outer, thickness));
}

void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width,
            Qt::PenCapStyle cap) {
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
}

// Part i of n equal horizontal stripes of r, on whole pixels.
QRectF Stripe(const QRectF& r, int i, int n) {
    const qreal top = std::round(r.top() + r.height() * i / n);
    const qreal bottom = std::round(r.top() + r.height() * (i + 1) / n);
    return QRectF(r.left(), top, r.width(), bottom - top);
}

// A band about `thickness` wide across `length` pixels from `start`, centred on whole pixels.
std::pair<qreal, qreal> Centred(qreal start, qreal length, qreal thickness) {
    qreal t = std::max<qreal>(1, std::round(thickness));
    if (std::fmod(length - t, 2) != 0) t += 1;
    return {start + (length - t) / 2, t};
}

const QColor FolderEdge(0x6B, 0x4E, 0x00);
const QColor DarkGreen(0x0A, 0x5A, 0x0A);
const QColor Green(0x22, 0xC0, 0x22);
const QColor BrightRed(0xFF, 0x24, 0x24);
const QColor HelpBlue(0x10, 0x48, 0xC8);

// A question mark of blocks two units thick, designed in a 16-unit box and drawn into `box`
// (units), so that it stays as sharp as the rectangles around it.
void QuestionMark(QPainter& p, const TGrid& g, const QRectF& box, const QColor& colour) {
    static constexpr qreal blocks[][4] = {
        {5, 2, 6, 2}, {4, 3, 2, 2}, {10, 3, 2, 3}, {9, 5, 2, 2},
        {8, 6, 2, 2}, {7, 7, 2, 4}, {7, 12, 2, 2},
    };
    const qreal s = box.width() / 16;
    for (const auto& b : blocks) {
        p.fillRect(g.Rect(box.x() + b[0] * s, box.y() + b[1] * s, b[2] * s, b[3] * s), colour);
    }
}

void Cross(QPainter& p, const TGrid& g, qreal from, qreal to, qreal width, const QColor& c) {
    QPainterPath cross;
    cross.moveTo(g.P(from, from));
    cross.lineTo(g.P(to, to));
    cross.moveTo(g.P(to, from));
    cross.lineTo(g.P(from, to));
    Stroke(p, cross, c, width * g.K, Qt::FlatCap);
}

void DrawOpenFolder(QPainter& p, const TGrid& g) {
    FramedRect(p, g.Rect(1, 2, 6, 3), FolderEdge, QColor(0xE0, 0xA8, 0x00), g.Frame());
    FramedRect(p, g.Rect(1, 4, 13, 10), FolderEdge, QColor(0xE0, 0xA8, 0x00), g.Frame());
    FramedPolygon(p, g.Polygon({{4, 7}, {16, 7}, {13.5, 14}, {1, 14}}), FolderEdge,
                  QColor(0xFF, 0xD8, 0x5E), g.Frame());
}

void DrawFloppyDisk(QPainter& p, const TGrid& g) {
    FramedPolygon(p, g.Polygon({{1, 1}, {13, 1}, {15, 3}, {15, 15}, {1, 15}}),
                  QColor(0x0C, 0x1C, 0x50), QColor(0x2A, 0x50, 0xC0), g.Frame());
    FramedRect(p, g.Rect(4, 1, 8, 5), QColor(0x0C, 0x1C, 0x50), QColor(0xC8, 0xC8, 0xD0),
               g.Frame());
    p.fillRect(g.Rect(9, 2, 2, 3), QColor(0x30, 0x30, 0x40));
    p.fillRect(g.Rect(3, 8, 10, 6), QColor(0xF6, 0xF6, 0xF6));
    p.fillRect(g.Bar(4, 10, 8, 1), QColor(0x90, 0x90, 0xA0));
    p.fillRect(g.Bar(4, 12, 8, 1), QColor(0x90, 0x90, 0xA0));
}

void DrawEmptySquare(QPainter& p, const TGrid& g) {
    FramedRect(p, g.Rect(2, 2, 12, 12), QColor(0x50, 0x50, 0x50), QColor(0xC0, 0xC0, 0xC0),
               g.Frame());
}

void DrawGrid(QPainter& p, const TGrid& g) {
    p.fillRect(g.Rect(0, 0, 16, 16), Qt::white);
    p.fillRect(g.Rect(6, 6, 4, 4), Qt::black); // one living cell
    for (qreal at : {0, 5, 10, 15}) {
        p.fillRect(g.Bar(at, 0, 1, 16), QColor(0x40, 0x40, 0x40));
        p.fillRect(g.Bar(0, at, 16, 1), QColor(0x40, 0x40, 0x40));
    }
}

void DrawStart(QPainter& p, const TGrid& g) {
    FramedPolygon(p, g.Polygon({{4, 2}, {14, 8}, {4, 14}}), DarkGreen, Green, g.Frame());
}

void DrawStop(QPainter& p, const TGrid& g) {
    FramedRect(p, g.Rect(3, 3, 10, 10), DarkGreen, Green, g.Frame());
}

void DrawStep(QPainter& p, const TGrid& g) {
    FramedPolygon(p, g.Polygon({{2, 2}, {11, 8}, {2, 14}}), DarkGreen, Green, g.Frame());
    FramedRect(p, g.Rect(11, 2, 3, 12), DarkGreen, Green, g.Frame());
}

void DrawQuestionMark(QPainter& p, const TGrid& g) {
    QuestionMark(p, g, QRectF(0, 0, 16, 16), HelpBlue);
}

void DrawExit(QPainter& p, const TGrid& g) {
    p.fillRect(g.Rect(1, 1, 14, 14), Qt::black);
    Cross(p, g, 4, 12, 2.4, BrightRed);
}

void DrawChequerboard(QPainter& p, const TGrid& g) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool dark = (row + column) % 2 == 0;
            p.fillRect(g.Rect(column * 4, row * 4, 4, 4),
                       dark ? QColor(0x70, 0x70, 0x70) : QColor(0xC8, 0xC8, 0xC8));
        }
    }
}

void DrawGlobe(QPainter& p, const TGrid& g) {
    const QRectF ball = g.Rect(1, 1, 14, 14);
    FramedEllipse(p, ball, QColor(0x0B, 0x2A, 0x6B), QColor(0x34, 0x7E, 0xD8), g.Frame());
    QPainterPath inside;
    inside.addEllipse(ball.adjusted(g.Frame(), g.Frame(), -g.Frame(), -g.Frame()));
    p.setClipPath(inside);
    p.setBrush(QColor(0x2E, 0xA0, 0x3C));
    p.drawPolygon(g.Polygon({{2, 5}, {5, 3}, {8, 4}, {7.5, 7}, {5, 9.5}, {3, 8}}));
    p.drawPolygon(g.Polygon({{9, 9}, {12.5, 7.5}, {14.5, 10}, {11.5, 14}, {9.5, 12.5}}));
    QPainterPath lines;
    lines.addEllipse(QRectF(g.P(4.5, 1), g.P(11.5, 15)));
    lines.moveTo(g.P(8, 1));
    lines.lineTo(g.P(8, 15));
    lines.moveTo(g.P(1, 8));
    lines.lineTo(g.P(15, 8));
    Stroke(p, lines, QColor(0xDA, 0xEC, 0xFF), 0.8 * g.K, Qt::FlatCap);
    p.setClipping(false);
}

// Flags share one frame; their cloth is the inside, on whole pixels.
QRectF FlagCloth(QPainter& p, const TGrid& g) {
    return FramedRect(p, g.Rect(0, 2, 16, 12), QColor(0x40, 0x40, 0x40), Qt::white, g.Frame());
}

void DrawFlagOfUnitedKingdom(QPainter& p, const TGrid& g) {
    const QRectF cloth = FlagCloth(p, g);
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(cloth, blue);
    p.setClipRect(cloth);
    QPainterPath diagonals;
    diagonals.moveTo(cloth.topLeft());
    diagonals.lineTo(cloth.bottomRight());
    diagonals.moveTo(cloth.topRight());
    diagonals.lineTo(cloth.bottomLeft());
    Stroke(p, diagonals, Qt::white, cloth.height() * 0.3, Qt::SquareCap);
    Stroke(p, diagonals, red, cloth.height() * 0.1, Qt::SquareCap);
    const qreal h = cloth.height();
    for (const auto& [colour, share] : {std::pair{QColor(Qt::white), 0.4}, std::pair{red, 0.2}}) {
        const auto [top, height] = Centred(cloth.top(), h, h * share);
        const auto [left, width] = Centred(cloth.left(), cloth.width(), h * share);
        p.fillRect(QRectF(cloth.left(), top, cloth.width(), height), colour);
        p.fillRect(QRectF(left, cloth.top(), width, h), colour);
    }
    p.setClipping(false);
}

void DrawFlagOfRussia(QPainter& p, const TGrid& g) {
    const QRectF cloth = FlagCloth(p, g);
    p.fillRect(Stripe(cloth, 0, 3), Qt::white);
    p.fillRect(Stripe(cloth, 1, 3), QColor(0x00, 0x39, 0xA6));
    p.fillRect(Stripe(cloth, 2, 3), QColor(0xD5, 0x2B, 0x1E));
}

void DrawFlagOfUkraine(QPainter& p, const TGrid& g) {
    const QRectF cloth = FlagCloth(p, g);
    p.fillRect(Stripe(cloth, 0, 2), QColor(0x00, 0x57, 0xB7));
    p.fillRect(Stripe(cloth, 1, 2), QColor(0xFF, 0xD7, 0x00));
}

void DrawClock(QPainter& p, const TGrid& g) {
    // 15 units across, so that the centre falls on the middle of a pixel column and row.
    FramedEllipse(p, g.Rect(1, 1, 15, 15), QColor(0x20, 0x20, 0x20), Qt::white, g.Frame());
    const QColor ink(0x20, 0x20, 0x20);
    for (const QRectF& tick :
         {g.Bar(8, 3, 1, 1), g.Bar(13, 8, 1, 1), g.Bar(8, 13, 1, 1), g.Bar(3, 8, 1, 1)}) {
        p.fillRect(tick, ink);
    }
    p.fillRect(g.Bar(8, 5, 1, 4), ink);                      // minute hand on 12
    p.fillRect(g.Bar(8, 8, 4, 1), QColor(0xC0, 0x10, 0x10)); // hour hand on 3
}

void DrawDefault(QPainter& p, const TGrid& g) {
    p.fillRect(g.Rect(0, 0, 16, 16), Qt::black);
    Cross(p, g, 6, 10, 1.7, BrightRed);
    p.setBrush(QColor(0x30, 0xE0, 0x30));
    p.drawPolygon(g.Polygon({{5, 1}, {11, 1}, {8, 4.5}}));    // from the top
    p.drawPolygon(g.Polygon({{15, 5}, {15, 11}, {11.5, 8}})); // from the right
    p.drawPolygon(g.Polygon({{5, 15}, {11, 15}, {8, 11.5}})); // from below
    p.drawPolygon(g.Polygon({{1, 5}, {1, 11}, {4.5, 8}}));    // from the left
}

void DrawContents(QPainter& p, const TGrid& g) {
    FramedRect(p, g.Rect(4, 3, 11, 12), QColor(0x50, 0x50, 0x50), Qt::white, g.Frame());
    FramedRect(p, g.Rect(2, 1, 11, 13), QColor(0x4A, 0x0A, 0x0A), QColor(0xB5, 0x20, 0x20),
               g.Frame());
    p.fillRect(g.Bar(4, 2, 1, 11), QColor(0x70, 0x10, 0x10)); // the spine's fold
    QuestionMark(p, g, QRectF(4.5, 3, 9, 9), QColor(0xFF, 0xE0, 0x40));
}

void DrawAbout(QPainter& p, const TGrid& g) {
    FramedEllipse(p, g.Rect(1, 1, 15, 15), QColor(0x00, 0x2A, 0x80), QColor(0x1E, 0x63, 0xD0),
                  g.Frame());
    p.fillRect(g.Rect(7, 4, 3, 2), Qt::white);  // the dot
    p.fillRect(g.Rect(7, 7, 3, 6), Qt::white);  // the stem
    p.fillRect(g.Rect(6, 7, 1, 1), Qt::white);  // its serif
    p.fillRect(g.Rect(6, 12, 5, 1), Qt::white); // its foot
}

using TDraw = void (*)(QPainter&, const TGrid&);

QPixmap Render(TDraw draw, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter, TGrid{size / 16.0});
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon Picture(TDraw draw) {
    QIcon icon;
    for (int size : {16, 20, 24, 32}) icon.addPixmap(Render(draw, size));
    return icon;
}

// A glider on a board of 3 x 3 cells of `cell` pixels with grid lines, as the program shows
// it: silver ground, grey lines, black cells, the cell just born in red. No antialiasing, so
// every pixel keeps one of those colours.
QPixmap Glider(int size, int cell, int gap, int origin) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int board = 3 * cell + 1;
    p.fillRect(origin, origin, board, board, ToQColour(clGray));
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int left = origin + column * cell + 1, top = origin + row * cell + 1;
            p.fillRect(left, top, cell - 1, cell - 1, ToQColour(clSilver));
        }
    }
    struct TLiving {
        int Column, Row;
        TColor Colour;
    };
    for (const TLiving& c : {TLiving{1, 0, clBlack}, TLiving{2, 1, clBlack}, TLiving{0, 2, clBlack},
                             TLiving{1, 2, clBlack}, TLiving{2, 2, clRed}}) {
        p.fillRect(origin + c.Column * cell + 1 + gap, origin + c.Row * cell + 1 + gap,
                   cell - 1 - 2 * gap, cell - 1 - 2 * gap, ToQColour(c.Colour));
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon OpenFolderPicture() {
    return Picture(DrawOpenFolder);
}
QIcon FloppyDiskPicture() {
    return Picture(DrawFloppyDisk);
}
QIcon EmptySquarePicture() {
    return Picture(DrawEmptySquare);
}
QIcon GridPicture() {
    return Picture(DrawGrid);
}
QIcon StartPicture() {
    return Picture(DrawStart);
}
QIcon StopPicture() {
    return Picture(DrawStop);
}
QIcon StepPicture() {
    return Picture(DrawStep);
}
QIcon QuestionMarkPicture() {
    return Picture(DrawQuestionMark);
}
QIcon ExitPicture() {
    return Picture(DrawExit);
}
QIcon ChequerboardPicture() {
    return Picture(DrawChequerboard);
}
QIcon GlobePicture() {
    return Picture(DrawGlobe);
}
QIcon FlagOfUnitedKingdomPicture() {
    return Picture(DrawFlagOfUnitedKingdom);
}
QIcon FlagOfRussiaPicture() {
    return Picture(DrawFlagOfRussia);
}
QIcon FlagOfUkrainePicture() {
    return Picture(DrawFlagOfUkraine);
}
QIcon ClockPicture() {
    return Picture(DrawClock);
}
QIcon DefaultPicture() {
    return Picture(DrawDefault);
}
QIcon ContentsPicture() {
    return Picture(DrawContents);
}
QIcon AboutPicture() {
    return Picture(DrawAbout);
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(Glider(16, 5, 0, 0));
    icon.addPixmap(Glider(32, 10, 1, 0));
    return icon;
}

} // namespace quorvel
