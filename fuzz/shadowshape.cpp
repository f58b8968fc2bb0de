// The shadowed rectangle's shape, mesh and software painting for any geometry and colours.
// The mesh must index only vertices it has and stay within what 16-bit indices can address.
#include "shadowshape.h"
#include "fuzzinput.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One input makes one shape. Reads past the end give 0, so empty data means NaN sizes, invalid
    // colours, corners of -1 and a ratio of 1.
    FuzzInput in(data, size);
    Tesra::ShadowedInput input;
    input.size = QSizeF(in.number(), in.number());
    input.radius = in.number();
    for (qreal &corner : input.corners)
        corner = in.flag() ? in.number() : -1;
    input.color = in.color();
    input.borderWidth = in.number();
    input.borderColor = in.color();
    input.shadowSize = in.number();
    input.shadowOffset = QPointF(in.number(), in.number());
    input.shadowColor = in.color();
    // Either any number, NaN and negatives included, or a whole ratio from 1 to 4: a byte of 6
    // gives 1 + 6 % 4 = 3.
    const qreal dpr = in.flag() ? in.number() : 1 + in.byte() % 4;

    const Tesra::ShadowedShape shape = Tesra::computeShape(input);
    const Tesra::ShadowedMesh mesh = Tesra::buildMesh(shape, dpr);
    // An index equal to the vertex count is already one too far. An empty mesh passes both checks.
    for (quint16 index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            std::fprintf(stderr, "shadow mesh: index %d of %d vertices\n", int(index), int(mesh.vertices.size()));
            std::abort();
        }
    }
    if (mesh.indices.size() % 3 != 0) {
        std::fprintf(stderr, "shadow mesh: %d indices are no whole triangles\n", int(mesh.indices.size()));
        std::abort();
    }

    // Takes the same shape and ratio as the mesh. The pixels are not compared; only a crash or
    // sanitizer finding counts here.
    const Tesra::ShadowedPainting painting = Tesra::preparePainting(shape, dpr);
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painting.paint(&painter);
    return 0;
}
