/*
 * Encodes a QImage as a one-frame GIF in a QByteArray, using giflib with a callback instead of a
 * file. encodeGif converts the picture to RGB32 and tries exactPalette first. If a 257th colour
 * appears, it falls back to reducedPalette; both fill the same colours and indices vectors, one
 * index per pixel in row order. The palette is padded to a power-of-two colour map, then written
 * in order: screen descriptor, an optional transparency extension, image descriptor, then each
 * row. Every failure after opening goes through closeWith, so the giflib handle is always closed.
 */
#include "GifWriter.h"

#include <QHash>

#include <algorithm>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

// GifErrorString may return null for a code it does not know, hence the fallback text.
QString gifError(const char* step, int code) {
    const char* text = GifErrorString(code);
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QLatin1String(text ? text : "unknown error"));
}

// The exact colours of the picture, in order of first appearance.
bool exactPalette(const QImage& rgb, std::vector<QRgb>& colours,
                  std::vector<GifByteType>& indices) {
    // Maps each colour already seen to its palette index, so each pixel costs one hash lookup.
    QHash<QRgb, int> index;
    // The pixel count is computed in size_t so width times height cannot overflow int.
    indices.resize(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    std::size_t k = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to opaque so that colours compare the same way here, in
            // reducedPalette and against the transparent key in encodeGif.
            const QRgb c = line[x] | 0xFF000000u;
            auto it = index.find(c);
            if (it == index.end()) {
                // Gives up at the 257th distinct colour, leaving colours and indices partly
                // filled; reducedPalette clears the colours and rewrites every index.
                if (colours.size() == 256)
                    return false;
                it = index.insert(c, static_cast<int>(colours.size()));
                colours.push_back(c);
            }
            indices[k++] = static_cast<GifByteType>(it.value());
        }
    }
    return true;
}

// More than 256 colours: text drawn at scale 2 blends its few inks into many
// edge shades. The 256 commonest colours stay exact (every ink and
// background is among them) and each rarer shade becomes the nearest of them.
void reducedPalette(const QImage& rgb, std::vector<QRgb>& colours,
                    std::vector<GifByteType>& indices) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(-it.value(), it.key());
    // Counts are negated, so an ascending sort puts the commonest first. Equal counts fall back to
    // the QRgb value, so the palette does not depend on hash order: counts A:5, B:9, C:5 with A<C
    // give B, A, C.
    std::sort(byCount.begin(), byCount.end()); // commonest first; ties by colour
    colours.clear();
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        colours.push_back(byCount[i].second);
    // Squared RGB distance; the square root is unnecessary because distances are only compared.
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    // Caches the nearest entry per distinct colour, so the search over up to 256 entries runs once
    // per colour, not once per pixel.
    QHash<QRgb, GifByteType> nearest;
    indices.resize(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    std::size_t k = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                // The strict < keeps the earlier, commoner entry on ties; a colour that is itself
                // in the palette has distance 0 and maps to itself.
                std::size_t best = 0;
                for (std::size_t i = 1; i < colours.size(); ++i)
                    if (distance(c, colours[i]) < distance(c, colours[best]))
                        best = i;
                it = nearest.insert(c, static_cast<GifByteType>(best));
            }
            indices[k++] = it.value();
        }
    }
}

// giflib's output callback: the bytes go to the QByteArray of UserData.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    // Returning the full length tells giflib every byte was taken.
    return length;
}

} // namespace

QString encodeGif(const QImage& image, QByteArray& out, std::optional<QRgb> transparent) {
    out.clear();
    if (image.isNull())
        return QStringLiteral("empty picture");
    // RGB32 makes each scanline an array of QRgb, as both palette functions read it.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> colours;
    std::vector<GifByteType> indices;
    if (!exactPalette(rgb, colours, indices))
        reducedPalette(rgb, colours, indices);

    // The colour map must have a power-of-two size (at least 2 entries).
    int mapSize = 2;
    // Doubles from 2 until the colours fit: 5 colours give 2, 4, 8, so mapSize is 8; 1 colour
    // stays at 2. The extra entries remain black.
    while (mapSize < static_cast<int>(colours.size()))
        mapSize *= 2;
    std::vector<GifColorType> map(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        map[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])),
                              static_cast<GifByteType>(qGreen(colours[i])),
                              static_cast<GifByteType>(qBlue(colours[i]))};
    // The unique_ptr frees the map on every return path.
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colorMap(
        GifMakeMapObject(mapSize, map.data()), GifFreeMapObject);
    if (!colorMap)
        return QStringLiteral("GifMakeMapObject failed");

    // Not EGifOpenFileName: it creates the file readable by its owner only.
    int error = 0;
    // &out becomes gif->UserData, which appendBytes appends to.
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif)
        return gifError("EGifOpen", error);
    // An empty failure means success. A close error is reported only when nothing failed before,
    // so the first failure is the one returned.
    auto closeWith = [&](const QString& failure) {
        int closeError = 0;
        if (EGifCloseFile(gif, &closeError) != GIF_OK && failure.isEmpty())
            return gifError("EGifCloseFile", closeError);
        return failure;
    };

    // true selects GIF89, the version that has the graphics control extension written below.
    EGifSetGifVersion(gif, true);
    // Colour resolution 8, background index 0, and the single global colour map.
    if (EGifPutScreenDesc(gif, rgb.width(), rgb.height(), 8, 0, colorMap.get()) != GIF_OK)
        return closeWith(gifError("EGifPutScreenDesc", gif->Error));
    if (transparent) {
        // When the key colour is not in the palette, no pixel is marked transparent and no
        // extension is written.
        const auto it = std::find(colours.begin(), colours.end(), *transparent | 0xFF000000u);
        if (it != colours.end()) {
            GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0,
                                     static_cast<int>(it - colours.begin())};
            // A graphics control extension body is 4 bytes.
            GifByteType extension[4];
            const std::size_t length = EGifGCBToExtension(&gcb, extension);
            if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                                 extension) != GIF_OK)
                return closeWith(gifError("EGifPutExtension", gif->Error));
        }
    }
    // No local map is given, so the global one applies; rows are not interlaced.
    if (EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) != GIF_OK)
        return closeWith(gifError("EGifPutImageDesc", gif->Error));
    for (int y = 0; y < rgb.height(); ++y) {
        // Rows lie one after another in indices, so row y starts at y times the width.
        GifByteType* row =
            indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width());
        if (EGifPutLine(gif, row, rgb.width()) != GIF_OK)
            return closeWith(gifError("EGifPutLine", gif->Error));
    }
    return closeWith({});
}
