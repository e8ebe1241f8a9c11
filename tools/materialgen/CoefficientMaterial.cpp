// \係数: the coefficient screen's four data files, equation pictures and box
// faces, from the readable problem table in material/coefficient/.
#include "CoefficientProblems.h"
#include "Generators.h"
#include "MaterialWriter.h"
#include "coefficient/BoxFaceArt.h"
#include "coefficient/CoefficientData.h"
#include "coefficient/CoefficientGeometry.h"
#include "coefficient/CoefficientPaths.h"
#include "coefficient/DigitPadArt.h"
#include "coefficient/EquationArt.h"
#include "util/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

using coefficient::CoefficientData;
using coefficient::digitBoxHeight;
using coefficient::digitBoxWidth;
using coefficient::EquationLayout;
using coefficient::FaceStyle;
using coefficient::faceStyleName;
using coefficient::layoutEquation;
using coefficient::paintBoxFace;
using coefficient::paintEquation;
using util::kPMincho;
using util::uiFont;

namespace paths = coefficient::paths;

namespace {

// The 42 faces: empty plain and selected, and every digit in every style.
void writeBoxFaces(MaterialWriter& out) {
    // Each face is drawn at the digit box's size; the painter lambda copies style, digit and size
    // rather than referring to face's parameters.
    const QSize size(digitBoxWidth, digitBoxHeight);
    auto face = [&](FaceStyle style, int d) {
        out.picture(paths::boxFace(faceStyleName(style), d), size,
                    [=](QPainter& p) { paintBoxFace(p, QRectF(QPointF(0, 0), size), style, d); });
    };
    // Digit 0 is the empty box and is drawn only plain and selected; digits 1 to maxCoefficient
    // are drawn in all five styles, giving 2 + 5 × maxCoefficient faces.
    face(FaceStyle::Plain, 0);
    face(FaceStyle::Selected, 0);
    for (FaceStyle style : {FaceStyle::Plain, FaceStyle::Selected, FaceStyle::Entered,
                            FaceStyle::Correct, FaceStyle::Wrong})
        for (int d = 1; d <= CoefficientData::maxCoefficient; ++d)
            face(style, d);
}

// A title must fit the heading label it is shown in.
QString titleFault(const QString& title) {
    // Measured with the font the heading uses; an empty result means the title fits.
    const QFontMetrics metrics(uiFont(kPMincho, 14.25, true));
    const int room = coefficient::geometry::title.rect.width();
    const int width = metrics.horizontalAdvance(title);
    return width > room
               ? QStringLiteral("題名の幅 %1 px が欄の幅 %2 px を超えます").arg(width).arg(room)
               : QString();
}

// The equation picture must fit beside its place on the screen.
QString widthFault(const EquationLayout& layout) {
    const int room = coefficient::geometry::maxEquationWidth;
    return layout.size.width() > room
               ? QStringLiteral("式の絵が %1 px あり、幅 %2 px に収まりません")
                     .arg(layout.size.width())
                     .arg(room)
               : QString();
}

// Formulas go in screen form with full-width parentheses, and a closing "0" field ends each side:
// {"H2", "O2"} becomes "H2,O2,0".
QString sideFields(const QStringList& formulas) {
    QStringList fields;
    for (const QString& f : formulas)
        fields << screenFormula(f);
    fields << QStringLiteral("0");
    return fields.join(u',');
}

} // namespace

void generateCoefficientMaterial(MaterialWriter& out) {
    // Without the problem table nothing is generated at all, not even the box faces.
    const std::optional<QString> source = out.source(problemSourceName);
    if (!source)
        return;
    std::vector<Fault> faults;
    const std::vector<SourceProblem> problems = readProblemSource(*source, faults);
    // Set-level faults, the problem count and repeated titles, join the read faults before any
    // single problem is checked.
    for (const Fault& f : problemSetFaults(problems, CoefficientData::problemCount,
                                           meaningfulLines(*source).lastLine))
        faults.push_back(f);

    std::vector<EquationLayout> layouts;
    for (const SourceProblem& p : problems) {
        QStringList why = problemFaults(p);
        if (const QString t = titleFault(p.title); !t.isEmpty())
            why << t;
        // Layouts are made for every problem, faulty or not, and kept in problem order so the
        // writing loop picks them up by index.
        layouts.push_back(layoutEquation(p.left, p.right));
        if (const QString wide = widthFault(layouts.back()); !wide.isEmpty())
            why << wide;
        // Each fault of a problem is prefixed with its number and title and placed at its source
        // line.
        for (const QString& w : why)
            faults.push_back({problemSourceName, p.line,
                              QStringLiteral("第 %1 問（%2）: %3").arg(p.number).arg(p.title, w)});
    }
    // All faults are reported before giving up, so one run shows everything to correct.
    for (const Fault& f : faults)
        out.fail(f);
    if (!faults.empty())
        return; // no data files from problems that could not be asked

    QString positions, titles, answers, substances;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const SourceProblem& p = problems[i];
        const EquationLayout& layout = layouts[i];
        // A positions line starts with the box count, then x and y of each box: three boxes give
        // "3,x1,y1,x2,y2,x3,y3".
        QStringList fields{QString::number(layout.boxes.size())};
        for (const QRect& box : layout.boxes)
            fields << QString::number(box.x()) << QString::number(box.y());
        positions += fields.join(u',') + u'\n';
        titles += p.title + u'\n';
        QStringList coefficients;
        for (int c : p.coefficients)
            coefficients << QString::number(c);
        answers += coefficients.join(u',') + u'\n';
        // The substances line holds both sides, each ended by its own 0 field.
        substances += sideFields(p.left) + u',' + sideFields(p.right) + u'\n';
        out.picture(paths::equationPicture(p.number), layout.size,
                    [&layout](QPainter& painter) { paintEquation(painter, layout); });
    }
    out.dataFile(paths::positions(), positions);
    out.dataFile(paths::titles(), titles);
    out.dataFile(paths::answers(), answers);
    out.dataFile(paths::substances(), substances);
    // Box faces do not depend on the problems, but are written only when the problems passed.
    writeBoxFaces(out);
}
