// The painted symbol's and the dial's setters in any order with any values, each painting
// into an image after every change, as the software scene graph would.
#include "coraveldial.h"
#include "fuzzinput.h"
#include "paintedsymbolitem.h"

#include <QImage>
#include <QPainter>

namespace {

void paintInto(QQuickPaintedItem *item)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->paint(&painter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    PaintedSymbolItem symbol;
    CoravelDial dial;
    while (!in.atEnd()) {
        switch (in.byte() % 12) {
        case 0:
            symbol.setSize(QSizeF(in.number(), in.number()));
            break;
        case 1:
            symbol.setColor(in.color());
            break;
        case 2:
            // Any value of the enumeration's type, not only the declared ones.
            symbol.setSymbolType(PaintedSymbolItem::SymbolType(int(in.word()) - 8));
            break;
        case 3:
            paintInto(&symbol);
            break;
        case 4:
            dial.setSize(QSizeF(in.number(), in.number()));
            break;
        case 5:
            dial.setAngle(in.number());
            break;
        case 6:
            dial.setGrooveThickness(in.number());
            break;
        case 7:
            dial.setNotchesVisible(in.flag());
            break;
        case 8:
            dial.setBackgroundColor(in.color());
            dial.setBackgroundBorderColor(in.color());
            break;
        case 9:
            dial.setFillColor(in.color());
            dial.setFillBorderColor(in.color());
            break;
        case 10:
            paintInto(&dial);
            break;
        case 11:
            symbol.setAntialiasing(in.flag());
            dial.setAntialiasing(in.flag());
            break;
        }
    }
    paintInto(&symbol);
    paintInto(&dial);
    return 0;
}
