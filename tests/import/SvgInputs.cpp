/*
 * Builds pairs of SVG drawings meant to look the same: one leans on a single feature, the other
 * uses plain shapes or paths. The coordinates of both halves are worked out to fall on the same
 * places, so a change to one half needs its match in the other. Besides returning the pairs, it
 * leaves files in the given folder for one of the drawings to refer to, so that folder has to
 * exist beforehand.
 */
#include "SvgInputs.h"

#include "HostileSvgs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {

const QByteArray Font = "DejaVu Sans";
const QByteArray Ring =
    R"(<circle cx="300" cy="150" r="100" fill="none" stroke="#000" stroke-width="6"/>)";

// Gives each drawing the same 600 x 300 page with one unit per pixel, so both halves of a pair can
// be compared point by point. The xlink prefix is declared for the bodies that use it.
QByteArray Document(const QByteArray& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(width="600" height="300" viewBox="0 0 600 300">)" +
           body + "</svg>\n";
}

// The outline of text as Qt lays it out, as SVG path data: baseline left at x, y.
QByteArray TextPath(const QString& text, int pixelSize, double x, double y) {
    QFont font(QString::fromLatin1(Font));
    font.setPixelSize(pixelSize);
    QPainterPath path;
    path.addText(x, y, font, text);
    QByteArray data;
    // Qt stores a curve as three elements: a CurveTo with the first control point, then two data
    // elements with the second control point and the end. Only the first gets the letter C; the
    // others follow as bare points, which makes the six numbers that an SVG curve takes.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QByteArray point =
            QByteArray::number(e.x, 'f', 2) + ' ' + QByteArray::number(e.y, 'f', 2);
        if (e.isMoveTo())
            data += "M" + point + ' ';
        else if (e.isLineTo())
            data += "L" + point + ' ';
        else if (e.isCurveTo())
            data += "C" + point + ' ';
        else
            data += point + ' ';
    }
    return data;
}

QByteArray EllipsePng() {
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 8));
    // The ellipse's middle is at 240, 120 with radii 220 and 100. Placed at 60, 30 without
    // scaling, it lands at 300, 150, just where the plain ellipse of the embedded PNG pair is
    // drawn.
    painter.drawEllipse(QRectF(20, 20, 440, 200));
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "png");
    return png.data().toBase64();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

std::vector<SvgFeature> SvgFeatures(const QString& folder) {
    std::vector<SvgFeature> features;
    const auto add = [&](const char* name, const QByteArray& drawing, const QByteArray& plain) {
        features.push_back({name, drawing, plain});
    };

    add("flowed-text leftover",
        Document(Ring + R"(<flowRoot xml:space="preserve"><flowRegion>)"
                        R"(<rect x="40" y="40" width="520" height="220"/></flowRegion>)"
                        R"(<flowPara></flowPara></flowRoot>)"),
        Document(Ring));

    const QByteArray outline = R"(fill="none" stroke="#000" stroke-width="3")";
    add("outlined text",
        Document(R"(<text x="30" y="210" font-family=")" + Font + R"(" font-size="170" )" +
                 outline + ">A is</text>"),
        Document(R"(<path d=")" + TextPath(QStringLiteral("A is"), 170, 30, 210) + "\" " + outline +
                 "/>"));

    add("multi-line text",
        Document(R"(<text font-family=")" + Font +
                 R"(" font-size="100">)"
                 R"(<tspan x="30" y="120">is for</tspan>)"
                 R"(<tspan x="30" y="260">Cake</tspan></text>)"),
        Document(R"(<path d=")" + TextPath(QStringLiteral("is for"), 100, 30, 120) +
                 TextPath(QStringLiteral("Cake"), 100, 30, 260) + R"("/>)"));

    // Runs from 150 - 100 to 150 + 100, the top and bottom of Ring, and so cuts it into two
    // halves.
    const QByteArray divideRing =
        R"(<line x1="300" y1="50" x2="300" y2="250" stroke="#000" stroke-width="6"/>)";

    // CLASS is a mark that each half replaces with its own attributes. QByteArray::replace changes
    // the array it is called on, so each half works on a copy.
    const QByteArray shapes = R"(<rect CLASS x="40" y="40" width="520" height="220"/>)"
                              R"(<circle CLASS cx="300" cy="150" r="80"/>)";
    add("style sheet class",
        Document(R"(<style>.outline { fill: none; stroke: #000; stroke-width: 6 }</style>)" +
                 QByteArray(shapes).replace("CLASS", R"(class="outline")")),
        Document(
            QByteArray(shapes).replace("CLASS", R"(fill="none" stroke="#000" stroke-width="6")")));

    // Closes the open side of the clipped circle. The half circle ends at y = 30 and y = 270 on x
    // = 300, and this line runs past both, from 20 to 280, so the left half is a closed area in
    // both drawings.
    const QByteArray divide =
        R"(<line x1="300" y1="20" x2="300" y2="280" stroke="#000" stroke-width="6"/>)";
    add("clip path",
        Document(R"(<defs><clipPath id="left"><rect width="300" height="300"/></clipPath></defs>)"
                 R"(<circle cx="300" cy="150" r="120" fill="none" stroke="#000" stroke-width="6" )"
                 R"svg(clip-path="url(#left)"/>)svg" +
                 divide),
        Document(R"(<path d="M 300 30 A 120 120 0 0 0 300 270" fill="none" stroke="#000" )"
                 R"(stroke-width="6"/>)" +
                 divide));

    // Unpacked by the tool itself, within its limit, before librsvg sees it.
    add("compressed (.svgz)", Gzip(Document(Ring + divideRing)), Document(Ring + divideRing));

    // A negative size is no size: that text alone is not drawn.
    add("text with a negative font-size",
        Document(Ring + R"(<text x="30" y="210" font-size="-170">A is</text>)"), Document(Ring));

    add("embedded PNG",
        Document(R"(<image x="60" y="30" width="480" height="240" )"
                 R"(xlink:href="data:image/png;base64,)" +
                 EllipsePng() + R"("/>)"),
        Document(R"(<ellipse cx="300" cy="150" rx="220" ry="100" fill="none" stroke="#000" )"
                 R"(stroke-width="8"/>)"));

    // Other files of the user's: a black picture and a drawing. Read, either would cover the
    // page in ink.
    QImage black(60, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    black.save(QDir(folder).filePath(QStringLiteral("secret.png")));
    Write(QDir(folder).filePath(QStringLiteral("secret.svg")),
          Document(R"(<rect id="all" width="600" height="300"/>)"));
    // Encoded as a URL, so a folder name with spaces still gives a valid reference. The drawing
    // below names the picture once by this full address and once relative to itself, and the other
    // drawing by its full address.
    const QByteArray url = QUrl::fromLocalFile(QDir(folder).absolutePath()).toEncoded() + '/';
    const QByteArray whole = R"(x="0" y="0" width="600" height="300")";
    add("outside files",
        Document(Ring + R"(<image )" + whole + R"( href=")" + url + R"(secret.png"/>)" +
                 R"(<image )" + whole + R"( xlink:href="secret.png"/>)" + R"(<use xlink:href=")" +
                 url + R"(secret.svg#all"/>)"),
        Document(Ring));
    return features;
}
