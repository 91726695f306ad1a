#pragma once

#include <QByteArray>
#include <QtEndian>

// Bitmap headers store their fields little-endian at fixed byte offsets.
template <class T> T Field(const QByteArray& head, qint64 offset) {
    return qFromLittleEndian<T>(head.constData() + offset);
}

template <class T> void SetField(QByteArray& head, qint64 offset, T value) {
    qToLittleEndian(value, head.data() + offset);
}
