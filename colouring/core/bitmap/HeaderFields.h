#pragma once

#include <QByteArray>
#include <QtEndian>

// The file header that starts every bitmap, and the 40-byte info header after it.
inline constexpr qint64 FileHeaderBytes = 14;
inline constexpr quint32 InfoHeaderBytes = 40;
inline constexpr quint32 Uncompressed = 0;

// Bitmap headers store their fields little-endian at fixed byte offsets.
template <class T> T Field(const QByteArray& head, qint64 offset) {
    return qFromLittleEndian<T>(head.constData() + offset);
}

template <class T> void SetField(QByteArray& head, qint64 offset, T value) {
    qToLittleEndian(value, head.data() + offset);
}
