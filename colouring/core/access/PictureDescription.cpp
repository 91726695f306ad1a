#include "access/PictureDescription.h"

#include "access/ColorNames.h"

#include <QCoreApplication>

QString RegionCountText(int count) {
    //: How many regions a picture has, said by a screen reader: "12 ploch".
    return QCoreApplication::translate("PictureDescription", "%n ploch", nullptr, count);
}

QString PictureDescription(const QString& pictureName, int regionCount,
                           const std::optional<FocusedRegion>& focused) {
    if (pictureName.isEmpty())
        //: Said by a screen reader when no picture is open.
        return QCoreApplication::translate("PictureDescription", "žádný obrázek");
    //: The picture's name, then how many regions it has: "domek, 12 ploch".
    QString text = QCoreApplication::translate("PictureDescription", "%1, %2")
                       .arg(pictureName, RegionCountText(regionCount));
    if (focused)
        //: The region the focus mark is on: its number in reading order, of how many, and its
        //: colour's name: "domek, 12 ploch, vybraná plocha 3 z 12: bílá".
        text = QCoreApplication::translate("PictureDescription", "%1, vybraná plocha %2 z %3: %4")
                   .arg(text, QString::number(focused->Number), QString::number(regionCount),
                        ColorName(focused->Color));
    return text;
}
