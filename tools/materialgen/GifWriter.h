#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Encodes a picture as GIF bytes with giflib (Qt reads GIF but cannot write
// it). The bytes are made in memory, so the caller writes the file and
// decides its mode. A picture of at most 256 colours keeps them exactly; one
// of more keeps its 256 commonest and gives every other pixel the nearest. With `transparent` set,
// pixels of exactly that colour are marked transparent (GIF transparency is
// on or off, so antialiased edges keep the colour they were drawn on).
// Returns an empty string on success, else what went wrong.
QString encodeGif(const QImage& image, QByteArray& gif, std::optional<QRgb> transparent = {});
