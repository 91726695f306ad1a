#include "access/PictureDescription.h"

#include "access/ColorNames.h"

QString RegionCountText(int count) {
    if (count == 1)
        return QStringLiteral("1 plocha");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 plochy").arg(count);
    return QStringLiteral("%1 ploch").arg(count);
}

QString PictureDescription(const QString& pictureName, int regionCount,
                           const std::optional<FocusedRegion>& focused) {
    if (pictureName.isEmpty())
        return QStringLiteral("žádný obrázek");
    QString text = pictureName + QStringLiteral(", ") + RegionCountText(regionCount);
    if (focused)
        text += QStringLiteral(", vybraná plocha %1 z %2: %3")
                    .arg(focused->Number)
                    .arg(regionCount)
                    .arg(ColorName(focused->Color));
    return text;
}
